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
#include <QtTest/QTest>

#include "base/AppPaths.h"
#include "base/HelpRequest.h"
#include "help/AboutForm.h"
#include "help/HelpWindow.h"
#include "help/HtmlHelp.h"
#include "help/HtmlHelpViewer.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/TestFiles.h"
#include "support/UrlRecorder.h"

namespace {

QString builtHelpFile() { return AppPaths::exeDir() + QStringLiteral("/velkor.qch"); }

// The page the contents tree of window has selected.
QUrl selectedContent(HelpWindow& window) {
  auto* tree = window.findChild<QHelpContentWidget*>();
  if (!tree || !tree->currentIndex().isValid()) return {};
  auto* model = qobject_cast<QHelpContentModel*>(tree->model());
  QHelpContentItem* item = model ? model->contentItemAt(tree->currentIndex()) : nullptr;
  return item ? item->url() : QUrl();
}

// The help window now on screen, or null.
HelpWindow* shownHelpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible()) return help;
  return nullptr;
}

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFileInfo::exists(builtHelpFile())) << "velkor.qch is built beside the tests";
    setApplicationHelpFile(builtHelpFile());
    ASSERT_TRUE(installHtmlHelp());
  }
  void TearDown() override { viewer.softShutDown(); }

  DialogRecorder dialogs;
  THtmlHelpViewer viewer;
};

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
    EXPECT_EQ(window->currentPage().fileName(), QLatin1String(c.page)) << c.context;
    // The contents tree follows the page shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return selectedContent(*window).fileName() == c.page; }))
        << c.context;
  }
  // One window serves every request.
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    windows += qobject_cast<HelpWindow*>(w) != nullptr;
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Help, TopicAndKeywordRequests) {
  viewer.displayTopic(QStringLiteral("naming.html#clean"));
  HelpWindow* window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->currentPage().fileName(), QStringLiteral("naming.html"));
  EXPECT_EQ(window->currentPage().fragment(), QStringLiteral("clean"));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return selectedContent(*window).fileName() == "naming.html"; }));
  viewer.displayTopic(QStringLiteral("about.html"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return selectedContent(*window).fileName() == "about.html"; }));

  // The index is built on a worker thread: the request is answered once it is there.
  viewer.showHelp(QStringLiteral("Пароль прокси"));
  ASSERT_EQ(shownHelpWindow(), window);
  auto* tabs = child<QTabWidget>(*window, "Tabs");
  EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("IndexTab"));
  EXPECT_EQ(child<QLineEdit>(*window, "IndexFilter")->text(), QStringLiteral("Пароль прокси"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->currentPage().fileName() == "cddb.html"; }));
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return index->model()->rowCount() > 20; }));
  const int all = index->model()->rowCount();

  child<QLineEdit>(*window, "IndexFilter")->setText(QStringLiteral("прокси"));
  const int shown = index->model()->rowCount();
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, all);
  for (int row = 0; row < shown; ++row)
    EXPECT_TRUE(index->model()->index(row, 0).data().toString().contains(QStringLiteral("прокси"),
                                                                         Qt::CaseInsensitive));
}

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

TEST_F(Help, AHelpWindowOpenedFromAModalDialogBelongsToIt) {
  QDialog dialog;
  dialog.setModal(true);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  showHelpContext(6004);
  HelpWindow* window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), &dialog);
  EXPECT_TRUE(window->isWindow());
  viewer.softShutDown();
  EXPECT_EQ(shownHelpWindow(), nullptr);
}

TEST_F(Help, TheWindowOpensCentredThenWhereItWasLastAndEscClosesIt) {
  showHelpContext(6000);
  HelpWindow* window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 2);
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
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(shownHelpWindow(), nullptr);
  }
  // The dialog took its window with it; F1 makes a new one in the same place.
  showHelpContext(6000);
  window = shownHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->pos(), QPoint(120, 90));
}

// Every link of the help file leads to a page and anchor that exist: keywords and the
// contents tree from the compiled file, links between pages from the pages themselves.
TEST(HelpFile, EveryLinkLandsOnAnExistingPageAndAnchor) {
  QTemporaryDir dir;
  QHelpEngine engine(dir.filePath(QStringLiteral("check.qhc")));
  engine.setReadOnly(false);
  ASSERT_TRUE(engine.setupData());
  ASSERT_TRUE(engine.registerDocumentation(builtHelpFile())) << engine.error().toStdString();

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
    ASSERT_EQ(links.size(), 1) << context;
    expectLands(links.first().url, QString::number(context));
  }

  ASSERT_TRUE(QTest::qWaitFor([&] { return engine.indexModel()->rowCount() > 0; }, 10000));
  const QStringList keywords = engine.indexModel()->stringList();
  EXPECT_GT(keywords.size(), 40);
  for (const QString& keyword : keywords)
    for (const QHelpLink& link : engine.documentsForKeyword(keyword))
      expectLands(link.url, keyword);

  static const QRegularExpression kHref(QStringLiteral("href=\"([^\":]+)\""));
  const QList<QUrl> pages =
      engine.files(QStringLiteral("velkor.help"), QStringList(), QStringLiteral("html"));
  EXPECT_GE(pages.size(), 9);
  for (const QUrl& page : pages) {
    const QString html = QString::fromUtf8(engine.fileData(page));
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>"))) << page.toString().toStdString();
    for (const auto& match : kHref.globalMatch(html)) {
      const QUrl target = page.resolved(QUrl(match.captured(1)));
      if (target.fileName().endsWith(QLatin1String(".css"))) continue;
      expectLands(target, page.fileName());
    }
  }
}

TEST(About, LinksLightUpUnderThePointerAndOpenTheirWholeText) {
  setApplicationHelpFile(builtHelpFile());
  TAbout about;
  about.show();
  auto* lame = child<QLabel>(about, "LameLink");
  ASSERT_NE(lame, nullptr);
  const QColor windowText = about.palette().color(QPalette::WindowText);
  const QColor hot = about.palette().color(QPalette::Link);
  ASSERT_NE(windowText, hot);
  EXPECT_EQ(lame->palette().color(QPalette::WindowText), windowText);
  EXPECT_TRUE(lame->font().underline());
  EXPECT_EQ(lame->cursor().shape(), Qt::PointingHandCursor);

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
  for (const char* scheme : {"https", "file", "mailto"})
    QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
  QTest::mouseClick(lame, Qt::LeftButton);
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
  QTest::mouseClick(child<QLabel>(about, "AuthorLink"), Qt::LeftButton);
  EXPECT_EQ(help->currentPage().fileName(), QStringLiteral("about.html"));
  EXPECT_TRUE(recorder.opened.size() == 1);
  THtmlHelpViewer().softShutDown();
}

TEST(About, CreditsNameTheLibrariesAndTheLicence) {
  TAbout about;
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
  const QString all = texts.join(QLatin1Char('\n'));
  for (const char* needed : {"LAME", "libcdio", "SDL2", "GPL-3.0-or-later"})
    EXPECT_TRUE(all.contains(QLatin1String(needed))) << needed;
  EXPECT_FALSE(all.contains(QStringLiteral("BASS")));
  EXPECT_FALSE(all.contains(QStringLiteral("mailto:")));
}

}  // namespace
