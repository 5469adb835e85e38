/*
 * Puts the help window, the help files behind it and the about box through their paces inside a
 * running Qt application. The fixture tests name a help file, send a request by context number,
 * topic or keyword, and then look at the top-level window the request leaves on screen. The
 * HelpFile tests need no window: they open a help file in a private collection and check its
 * links, contents tree and index, also against the other language. The help file setting and the
 * installed translation belong to the whole application, so tests set what they depend on first.
 * Contents and index fill in the background, so checks on them poll with qWaitFor.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEnterEvent>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <functional>

#include "base/AppPaths.h"
#include "base/HelpRequest.h"
#include "base/Translations.h"
#include "help/AboutForm.h"
#include "help/HelpWindow.h"
#include "help/HtmlHelp.h"
#include "help/HtmlHelpViewer.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"
#include "support/UrlRecorder.h"

namespace {

// The help file built beside the tests for a language: Russian is the program's own.
QString builtHelpFile(const QString& language = testLanguage()) {
  // The Russian file has no suffix: "ru" gives /velkor.qch, while "en" gives /velkor_en.qch.
  return AppPaths::exeDir() +
         (language == QLatin1String("ru")
              ? QStringLiteral("/velkor.qch")
              : QStringLiteral("/velkor_") + language + QStringLiteral(".qch"));
}

// What the tests of this run type or look up in the index, in its language.
QString indexWord(const char* russian, const char* english) {
  // Both literals are read as UTF-8, without which the Cyrillic one would turn into garbage.
  return testLanguage() == QLatin1String("ru") ? QString::fromUtf8(russian)
                                               : QString::fromUtf8(english);
}

// Installs a language for one scope, and the tests' own language again after it.
struct InstalledLanguage {
  explicit InstalledLanguage(const char* language) {
    installTranslations(*qApp, QLatin1String(language));
  }
  // Goes back to testLanguage(), not to whatever was installed before, so nesting two of these
  // would not bring the outer language back.
  ~InstalledLanguage() { installTranslations(*qApp, testLanguage()); }
};

// A help file registered in a private collection, for looking into it.
struct OpenedHelpFile {
  // Builds the collection file inside dir, so a run neither reads nor changes a collection that
  // exists elsewhere.
  explicit OpenedHelpFile(const QString& file) : engine(dir.filePath(QStringLiteral("check.qhc"))) {
    // Registering writes into the collection file, so read-only mode has to be off before
    // setupData() runs.
    engine.setReadOnly(false);
    // If the setup fails, registration is not tried and registered stays false. Tests assert on it
    // before they use the engine.
    registered = engine.setupData() && engine.registerDocumentation(file);
  }
  QList<QUrl> pages() {
    // One file is registered, so value(0) is its namespace; with none registered value() gives an
    // empty string instead of reading past the end. The empty attribute list means no filtering,
    // and "html" leaves out style sheets and images.
    return engine.files(engine.registeredDocumentations().value(0), QStringList(),
                        QStringLiteral("html"));
  }
  // Must stay declared before engine: the engine's constructor argument is a path in this folder,
  // and destruction in reverse order ends the engine before the folder is deleted.
  QTemporaryDir dir;
  QHelpEngine engine;
  bool registered = false;
};

// The page the contents tree of window has selected.
QUrl selectedContent(HelpWindow& window) {
  auto* tree = window.findChild<QHelpContentWidget*>();
  // Nothing selected yet gives an empty URL, whose file name matches no page, so a caller polling
  // with qWaitFor just keeps waiting.
  if (!tree || !tree->currentIndex().isValid()) return {};
  auto* model = qobject_cast<QHelpContentModel*>(tree->model());
  QHelpContentItem* item = model ? model->contentItemAt(tree->currentIndex()) : nullptr;
  return item ? item->url() : QUrl();
}

// The help window now on screen, or null.
HelpWindow* shownHelpWindow() {
  // topLevelWidgets() also lists hidden windows. The visibility test keeps a window that was
  // closed but not yet destroyed from counting as shown.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible()) return help;
  return nullptr;
}

// Fixture that starts each test with the built help file and the viewer installed, and ends it
// with softShutDown() so that no help window carries over into the next.
class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, so the tests do not go on to fail one by one for
    // want of the file. TearDown still runs.
    ASSERT_TRUE(QFileInfo::exists(builtHelpFile())) << "velkor.qch is built beside the tests";
    // Set anew for each test, because the setting outlives a test and some of them leave it on a
    // file that is missing.
    setApplicationHelpFile(builtHelpFile());
    ASSERT_TRUE(installHtmlHelp());
  }
  void TearDown() override { viewer.softShutDown(); }

  // Records message boxes, so that tests can check that a help request raised none. Declared
  // before viewer, it is destroyed after it.
  DialogRecorder dialogs;
  THtmlHelpViewer viewer;
};

// The requests follow one another without closing the window in between, so from the second row on
// each case also checks that an open window moves to the new page.
TEST_F(Help, EveryContextNumberOpensItsPage) {
  const struct {
    int context;
    const char* page;
  } cases[] = {{6000, "main.html"},        {6001, "cddb.html"},    {6002, "player.html"},
               {6003, "waveprocess.html"}, {6004, "encoder.html"}, {6005, "compat.html"},
               {6006, "naming.html"},      {6007, "offset.html"},  {6008, "discchoice.html"}};
  for (const auto& c : cases) {
    showHelpContext(c.context);
    HelpWindow* window = shownHelpWindow();
    ASSERT_NE(window, nullptr) << c.context;
    EXPECT_EQ(window->currentPage().scheme(), QStringLiteral("qthelp"));
    // Compares the last part of the path alone, so the namespace and folder inside the help file
    // do not matter here.
    EXPECT_EQ(window->currentPage().fileName(), QLatin1String(c.page)) << c.context;
    // The contents tree follows the page shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return selectedContent(*window).fileName() == c.page; }))
        << c.context;
  }
  // One window serves every request.
  int windows = 0;
  // Hidden windows count here too, unlike in shownHelpWindow(), so a second window left over but
  // out of sight would fail the test. Each comparison adds 0 or 1.
  for (QWidget* w : QApplication::topLevelWidgets())
    windows += qobject_cast<HelpWindow*>(w) != nullptr;
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Sends the three kinds of viewer request one after another to the same window: a topic, an index
// keyword and the table of contents.
TEST_F(Help, TopicAndKeywordRequests) {
  // The part after # has to arrive as the URL's fragment: file name "naming.html", fragment
  // "clean".
  viewer.displayTopic(QStringLiteral("naming.html#clean"));
  HelpWindow* window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->currentPage().fileName(), QStringLiteral("naming.html"));
  EXPECT_EQ(window->currentPage().fragment(), QStringLiteral("clean"));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return selectedContent(*window).fileName() == "naming.html"; }));
  // Asked for while naming.html is open, so the tree selection has to move and not just be set
  // once.
  viewer.displayTopic(QStringLiteral("about.html"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return selectedContent(*window).fileName() == "about.html"; }));

  // The index is built on a worker thread: the request is answered once it is there.
  const QString keyword = indexWord("Пароль прокси", "Proxy password");
  viewer.showHelp(keyword);
  // The same pointer as before: a keyword request reuses the open window. The tab and the filter
  // text below are checked without waiting, so showHelp() must set them before it returns; the
  // page alone may come later.
  ASSERT_EQ(shownHelpWindow(), window);
  auto* tabs = child<QTabWidget>(*window, "Tabs");
  EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("IndexTab"));
  EXPECT_EQ(child<QLineEdit>(*window, "IndexFilter")->text(), keyword);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->currentPage().fileName() == "cddb.html"; }));
  // The keyword leads to a place within the page, not just to its top.
  EXPECT_EQ(window->currentPage().fragment(), QStringLiteral("proxy"));

  viewer.showTableOfContents();
  EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("ContentsTab"));
}

TEST_F(Help, TheIndexFiltersByWhatIsTyped) {
  viewer.showTableOfContents();
  HelpWindow* window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  auto* index = window->findChild<QHelpIndexWidget*>();
  ASSERT_NE(index, nullptr);
  // Waits until the index has filled. A count taken too early would make the comparison with the
  // filtered count meaningless.
  ASSERT_TRUE(QTest::qWaitFor([&] { return index->model()->rowCount() > 20; }));
  const int all = index->model()->rowCount();

  const QString typed = indexWord("прокси", "proxy");
  child<QLineEdit>(*window, "IndexFilter")->setText(typed);
  // Read straight after setText(), so the filter has to take effect while the text changes, not on
  // a later timer.
  const int shown = index->model()->rowCount();
  EXPECT_GT(shown, 0);
  // The filter must leave some rows and drop some. Without both bounds an empty list, or a filter
  // that does nothing, could slip through the loop below.
  EXPECT_LT(shown, all);
  for (int row = 0; row < shown; ++row)
    EXPECT_TRUE(
        index->model()->index(row, 0).data().toString().contains(typed, Qt::CaseInsensitive));
}

// Tries two bad settings, a path where no file exists and a file that is there but holds no help
// data. Every kind of request must then end without a window, a message or an error box.
TEST_F(Help, NoHelpFileMeansNothingHappens) {
  QTemporaryDir dir;
  const QString notHelp = dir.filePath(QStringLiteral("velkor.qch"));
  ASSERT_TRUE(writeFileBytes(notHelp, "not a help file"));
  for (const QString& file : {dir.filePath(QStringLiteral("missing.qch")), notHelp}) {
    setApplicationHelpFile(file);
    showHelpContext(6000);
    viewer.displayTopic(QStringLiteral("main.html"));
    viewer.showHelp(QStringLiteral("MP3"));
    viewer.showTableOfContents();
    EXPECT_EQ(shownHelpWindow(), nullptr) << file.toStdString();
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

// A modal dialog blocks input to windows that are not its own children, so help asked for from one
// has to be owned by it to be usable.
TEST_F(Help, AHelpWindowOpenedFromAModalDialogBelongsToIt) {
  QDialog dialog;
  dialog.setModal(true);
  dialog.show();
  // The rest of the test hangs on this: the dialog must really be the active modal widget when the
  // request comes.
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  showHelpContext(6004);
  HelpWindow* window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), &dialog);
  // Having a parent must not turn the window into a widget embedded in the dialog.
  EXPECT_TRUE(window->isWindow());
  // The window is shut down while its owner is still alive, so it is the viewer and not the
  // dialog's destructor that takes it off the screen.
  viewer.softShutDown();
  EXPECT_EQ(shownHelpWindow(), nullptr);
}

TEST_F(Help, TheWindowOpensCentredThenWhereItWasLastAndEscClosesIt) {
  showHelpContext(6000);
  HelpWindow* window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  const QRect screen = window->screen()->availableGeometry();
  // Halving sizes in whole pixels can shift a centre by a pixel each way, hence a distance of up
  // to 2.
  EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 2);
  // A place away from the centre, so that a remembered position cannot be mistaken for a newly
  // centred window.
  window->move(120, 90);
  {
    // Opened from a dialog's "?", the window changes owner and keeps its place.
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    showHelpContext(6004);
    window = shownHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &dialog);
    EXPECT_EQ(window->pos(), QPoint(120, 90));
    // The key goes to the help window, not to the dialog. Closing it this way must not lose the
    // position checked after the block.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(shownHelpWindow(), nullptr);
  }
  // The dialog took its window with it; F1 makes a new one in the same place.
  showHelpContext(6000);
  // Looked up again, since the earlier pointer belonged to the dialog and died with it.
  window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->pos(), QPoint(120, 90));
}

// F1 and "?" open the help of the language the program speaks, at the same place in either;
// without a help file the about box opens that language's plain pages.
TEST_F(Help, TheHelpSpeaksTheLanguageInstalled) {
  // Each row gives a language, the help file expected for it, the folder of its plain pages and
  // the title of one page in that language.
  const struct {
    const char* language;
    const char* file;
    const char* pages;
    const char* title;
  } cases[] = {{"ru", "velkor.qch", "/help/", "Окно «Выбор диска»"},
               {"en", "velkor_en.qch", "/help/en/", "The “Choose disc” window"}};
  QTemporaryDir dir;
  for (const auto& c : cases) {
    // Lives for one pass of the loop, so the tests' own language is back before the next row
    // installs its own.
    const InstalledLanguage installed(c.language);
    setApplicationHelpFile({});
    showHelpContext(6008);
    HelpWindow* window = shownHelpWindow();
    ASSERT_NE(window, nullptr) << c.language;
    EXPECT_EQ(QFileInfo(window->helpFile()).fileName(), QLatin1String(c.file));
    EXPECT_EQ(window->currentPage().fileName(), QStringLiteral("discchoice.html"));
    // Page names are the same in both languages, so it is the title that proves which text is
    // shown.
    EXPECT_EQ(child<QTextBrowser>(*window, "Page")->documentTitle(), QString::fromUtf8(c.title));
    viewer.displayTopic(QStringLiteral("main.html#report"));
    EXPECT_EQ(window->currentPage().fileName(), QStringLiteral("main.html"));
    EXPECT_EQ(window->currentPage().fragment(), QStringLiteral("report"));
    // Closes the window before the second half, so that the last check of the pass tells whether
    // the about box opened one.
    viewer.softShutDown();

    setApplicationHelpFile(dir.filePath(QStringLiteral("missing.qch")));
    UrlRecorder recorder;
    // Takes over file links while the handler is set: they land in the recorder and no browser
    // starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    {
      TAbout about;
      about.show();
      QTest::mouseClick(child<QLabel>(about, "ProgramLink"), Qt::LeftButton);
    }
    // Unset while recorder still exists, so later file links do not go to an object that has gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // For "en" this is /help/en/index.html below the program's folder, for "ru" /help/index.html.
    const QString page = AppPaths::exeDir() + QLatin1String(c.pages) + QStringLiteral("index.html");
    EXPECT_EQ(recorder.opened, QStringList{QUrl::fromLocalFile(page).toString()});
    EXPECT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
    // The page alone is not enough: its style sheet has to lie in the same folder.
    EXPECT_TRUE(QFileInfo(QFileInfo(page).dir().filePath(QStringLiteral("style.css"))).isFile());
    EXPECT_EQ(shownHelpWindow(), nullptr);
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Every link of the help file leads to a page and anchor that exist: keywords and the
// contents tree from the compiled file, links between pages from the pages themselves.
TEST(HelpFile, EveryLinkLandsOnAnExistingPageAndAnchor) {
  OpenedHelpFile help(builtHelpFile());
  ASSERT_TRUE(help.registered) << help.engine.error().toStdString();
  QHelpEngine& engine = help.engine;

  // Checks one link: the page must have content, and a fragment must occur in it as an id in
  // double quotes. A link ending in #proxy needs id="proxy" somewhere in the page. These are
  // EXPECTs, so one run lists every broken link with the place it came from.
  auto expectLands = [&](const QUrl& url, const QString& from) {
    const QByteArray page = engine.fileData(url);
    EXPECT_FALSE(page.isEmpty()) << url.toString().toStdString() << " from " << from.toStdString();
    if (!url.fragment().isEmpty()) {
      EXPECT_TRUE(page.contains("id=\"" + url.fragment().toUtf8() + '"'))
          << url.toString().toStdString() << " from " << from.toStdString();
    }
  };

  for (int context = 6000; context <= 6008; ++context) {
    const QList<QHelpLink> links = engine.documentsForIdentifier(QString::number(context));
    // None would mean a lost context number, two an ambiguous one. Asserted because first() needs
    // an entry.
    ASSERT_EQ(links.size(), 1) << context;
    expectLands(links.first().url, QString::number(context));
  }

  // The index is built in the background; ten seconds leave room for a slow machine.
  ASSERT_TRUE(QTest::qWaitFor([&] { return engine.indexModel()->rowCount() > 0; }, 10000));
  const QStringList keywords = engine.indexModel()->stringList();
  // Guards the loop below, which would pass without checking anything if the index were empty.
  EXPECT_GT(keywords.size(), 40);
  for (const QString& keyword : keywords)
    for (const QHelpLink& link : engine.documentsForKeyword(keyword))
      expectLands(link.url, keyword);

  // The class shuts out colons, so links with a scheme such as https: are passed over, while
  // "naming.html#clean" is captured whole.
  static const QRegularExpression kHref(QStringLiteral("href=\"([^\":]+)\""));
  const QList<QUrl> pages = help.pages();
  EXPECT_GE(pages.size(), 9);
  for (const QUrl& page : pages) {
    const QString html = QString::fromUtf8(engine.fileData(page));
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>"))) << page.toString().toStdString();
    for (const auto& match : kHref.globalMatch(html)) {
      // Relative links are resolved against their page, so a bare "#clean" in naming.html becomes
      // that same page with the fragment.
      const QUrl target = page.resolved(QUrl(match.captured(1)));
      // Style sheets are also pulled in through href but are no pages to land on.
      if (target.fileName().endsWith(QLatin1String(".css"))) continue;
      expectLands(target, page.fileName());
    }
  }
}

// A list as the failure of a comparison shows it: one item a line.
std::string lines(const QStringList& list) { return list.join(QLatin1Char('\n')).toStdString(); }

// Where a page, anchor or keyword id leads in a help file: its path and fragment.
QString place(const QUrl& url) { return url.path() + QLatin1Char('#') + url.fragment(); }

// The contents tree of a help file, one line per entry: its depth and where it leads. Titles
// are gathered into titles.
QStringList contentsTree(QHelpEngine& engine, QStringList& titles) {
  QHelpContentModel* model = engine.contentModel();
  // Both conditions are needed: a model that has not started yet is not creating anything either,
  // but it has no rows.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !model->isCreatingContents() && model->rowCount() > 0; },
                              10000));
  QStringList tree;
  // A std::function because the lambda calls itself for the children.
  const std::function<void(QHelpContentItem*, int)> walk = [&](QHelpContentItem* item, int depth) {
    // An entry at depth 1 reads "1 path#anchor", or "1 path#" without an anchor. Since children
    // follow their parent, equal lists mean trees of equal shape.
    tree << QString::number(depth) + QLatin1Char(' ') + place(item->url());
    titles << item->title();
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
  };
  for (int row = 0; row < model->rowCount(); ++row)
    walk(model->contentItemAt(model->index(row, 0)), 0);
  return tree;
}

// Every keyword's places in the index, and the keywords themselves into words.
QStringList keywordPlaces(QHelpEngine& engine, QStringList& words) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return engine.indexModel()->rowCount() > 0; }, 10000));
  QStringList places;
  // Replaces what words held, whereas contentsTree() appends to its titles.
  words = engine.indexModel()->stringList();
  for (const QString& keyword : words)
    for (const QHelpLink& link : engine.documentsForKeyword(keyword)) places << place(link.url);
  // Keywords sort differently in each language, so the places are put in an order of their own.
  // Duplicates go because several keywords may lead to one place.
  places.sort();
  places.removeDuplicates();
  return places;
}

// The English help is the Russian one in English: the same pages with the same anchors, the
// same contents tree and index places and the same context numbers, and no Russian left.
TEST(HelpFile, TheEnglishHelpMirrorsTheRussian) {
  OpenedHelpFile ru(builtHelpFile(QStringLiteral("ru"))), en(builtHelpFile(QStringLiteral("en")));
  ASSERT_TRUE(ru.registered && en.registered);
  static const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));
  static const QRegularExpression kAnchor(QStringLiteral("id=\"([^\"]+)\""));
  // Takes just the path of each URL, because the host is the help file's namespace and differs
  // between the two files.
  auto paths = [](const QList<QUrl>& urls) {
    QStringList list;
    for (const QUrl& url : urls) list << url.path();
    list.sort();
    return list;
  };
  // The ids are left in page order, so an anchor that moved past another counts as a difference.
  auto anchors = [](const QString& html) {
    QStringList ids;
    for (const auto& match : kAnchor.globalMatch(html)) ids << match.captured(1);
    return ids;
  };

  // Asserted, because the loop below expects every Russian page to have an English one at the same
  // path.
  ASSERT_EQ(lines(paths(en.pages())), lines(paths(ru.pages())));
  for (QUrl page : ru.pages()) {
    const QString russian = QString::fromUtf8(ru.engine.fileData(page));
    // In a qthelp URL the host is the namespace. Swapping it turns the Russian page's address into
    // that of the English page at the same path, which is why page is a copy.
    page.setHost(en.engine.registeredDocumentations().value(0));
    const QString html = QString::fromUtf8(en.engine.fileData(page));
    const std::string name = page.path().toStdString();
    EXPECT_EQ(lines(anchors(html)), lines(anchors(russian))) << name;
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"en\">"))) << name;
    const QRegularExpressionMatch left = kCyrillic.match(html);
    // On failure quotes 80 characters starting 40 before the first Cyrillic letter, enough to find
    // the sentence.
    EXPECT_FALSE(left.hasMatch()) << name << ": "
                                  << html.mid(left.capturedStart() - 40, 80).toStdString();
  }
  for (int context = 6000; context <= 6008; ++context) {
    const QString id = QString::number(context);
    QStringList ruPlaces, enPlaces;
    for (const QHelpLink& link : ru.engine.documentsForIdentifier(id)) ruPlaces << place(link.url);
    for (const QHelpLink& link : en.engine.documentsForIdentifier(id)) enPlaces << place(link.url);
    EXPECT_EQ(lines(enPlaces), lines(ruPlaces)) << context;
  }

  QStringList ruTitles, enTitles, ruWords, enWords;
  EXPECT_EQ(lines(contentsTree(en.engine, enTitles)), lines(contentsTree(ru.engine, ruTitles)));
  EXPECT_EQ(lines(keywordPlaces(en.engine, enWords)), lines(keywordPlaces(ru.engine, ruWords)));
  // Filled by the comparisons above, so this must come after them. Just the English texts are
  // searched.
  for (const QString& text : enTitles + enWords)
    EXPECT_FALSE(kCyrillic.match(text).hasMatch()) << text.toStdString();
}

TEST(About, LinksLightUpUnderThePointerAndOpenTheirWholeText) {
  setApplicationHelpFile(builtHelpFile());
  TAbout about;
  about.show();
  auto* lame = child<QLabel>(about, "LameLink");
  ASSERT_NE(lame, nullptr);
  const QColor windowText = about.palette().color(QPalette::WindowText);
  const QColor hot = about.palette().color(QPalette::Link);
  // With equal colours the hover checks below could not tell one state from the other.
  ASSERT_NE(windowText, hot);
  EXPECT_EQ(lame->palette().color(QPalette::WindowText), windowText);
  EXPECT_TRUE(lame->font().underline());
  EXPECT_EQ(lame->cursor().shape(), Qt::PointingHandCursor);

  // The events are sent by hand, so the result does not depend on where the real pointer is.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(lame, &enter);
  EXPECT_EQ(lame->palette().color(QPalette::WindowText), hot);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(lame, &leave);
  EXPECT_EQ(lame->palette().color(QPalette::WindowText), windowText);

  // Events of anything but a label change nothing.
  about.LinkMouseEnter(&about);
  EXPECT_EQ(about.palette().color(QPalette::WindowText), windowText);

  UrlRecorder recorder;
  // Catches the three schemes, so a link handed to the system is recorded and no browser or mail
  // program starts.
  for (const char* scheme : {"https", "file", "mailto"})
    QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
  QTest::mouseClick(lame, Qt::LeftButton);
  // The sender is the form and not a label, so this call must open nothing: the recorder ends up
  // with the LAME link alone.
  about.Label13Click(&about);
  auto* program = child<QLabel>(about, "ProgramLink");
  QTest::mouseClick(program, Qt::LeftButton);
  for (const char* scheme : {"https", "file", "mailto"})
    QDesktopServices::unsetUrlHandler(QLatin1String(scheme));

  // Web links go to the system; the program's own links open its pages in its help window.
  EXPECT_EQ(recorder.opened, QStringList{QStringLiteral("https://lame.sourceforge.io/")});
  HelpWindow* help = shownHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->currentPage().fileName(), QStringLiteral("index.html"));
  // The window from the program link is still open, and the same one has to show the author's
  // page.
  QTest::mouseClick(child<QLabel>(about, "AuthorLink"), Qt::LeftButton);
  EXPECT_EQ(help->currentPage().fileName(), QStringLiteral("about.html"));
  EXPECT_TRUE(recorder.opened.size() == 1);
  // No fixture closes the window in this test. A temporary viewer can do it, so the shutdown is
  // not tied to the object that opened the window.
  THtmlHelpViewer().softShutDown();
}

TEST(About, CreditsNameTheLibrariesAndTheLicence) {
  TAbout about;
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
  // Joined with line breaks, so that the end of one label and the start of the next cannot form a
  // name by accident.
  const QString all = texts.join(QLatin1Char('\n'));
  for (const char* needed : {"LAME", "libcdio", "SDL2", "GPL-3.0-or-later"})
    EXPECT_TRUE(all.contains(QLatin1String(needed))) << needed;
  EXPECT_FALSE(all.contains(QStringLiteral("BASS")));
  EXPECT_FALSE(all.contains(QStringLiteral("mailto:")));
}

}  // namespace
