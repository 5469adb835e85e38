#include "help/HelpWindow.h"

#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <optional>

namespace {
// Where the help window last left the screen (its frame's top-left and its size), for every
// window made later: the one window is remade for another owner or another help file.
std::optional<QRect>& lastPlace() {
  static std::optional<QRect> place;
  return place;
}
}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setupUi(this);
  // An open help window must not keep the program alive once the main window is closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  Splitter->setStretchFactor(1, 1);
  Splitter->setSizes({340, 580});
  connect(BackButton, &QPushButton::clicked, Page, &QTextBrowser::backward);
  connect(ForwardButton, &QPushButton::clicked, Page, &QTextBrowser::forward);
  connect(Page, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
  connect(Page, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window; its parts leave Esc to it.
  if (event->key() == Qt::Key_Escape)
    close();
  else
    QWidget::keyPressEvent(event);
}

void HelpWindow::setOwner(QWidget* owner) {
  // Reparenting hides the window and forgets its place; showing it again puts it back.
  setParent(owner, windowFlags());
}

void HelpWindow::showEvent(QShowEvent* event) {
  // Before the window reaches the screen: where it was last, else centred on the screen.
  if (!event->spontaneous()) {
    if (lastPlace()) {
      resize(lastPlace()->size());
      // By its frame: a window made afresh or given another owner does not know its frame
      // until the window manager has put one round it, so move() alone would place the
      // inside there and the frame a title bar's height off. The move keeps the widget's
      // own idea of its place in step, so that showing it does not undo the frame's.
      move(lastPlace()->topLeft());
      windowHandle()->setFramePosition(lastPlace()->topLeft());
    } else if (const QScreen* s = screen()) {
      move(s->availableGeometry().center() - frameGeometry().center() + pos());
    }
  }
  QWidget::showEvent(event);
}

void HelpWindow::hideEvent(QHideEvent* event) {
  // Closed, or taken off the screen for another owner (not minimised).
  if (!event->spontaneous()) rememberPlace();
  QWidget::hideEvent(event);
}

void HelpWindow::rememberPlace() {
  // The frame as the window manager has it now, not as this widget last heard of it.
  lastPlace() = QRect(windowHandle()->framePosition(), size());
}

HelpWindow::~HelpWindow() {
  if (isVisible()) rememberPlace();
}

bool HelpWindow::open(const QString& qchFile) {
  if (!collectionDir_.isValid() || !QFileInfo(qchFile).isFile()) return false;
  const QString ns = QHelpEngineCore::namespaceName(qchFile);
  if (ns.isEmpty()) return false;

  engine_ = new QHelpEngine(collectionDir_.filePath(QStringLiteral("velkor.qhc")), this);
  // Qt 6 opens a collection read-only unless told otherwise; registering writes to it.
  engine_->setReadOnly(false);
  if (!engine_->setupData() || !engine_->registerDocumentation(qchFile)) return false;

  const QList<QUrl> pages = engine_->files(ns, QStringList(), QStringLiteral("html"));
  if (pages.isEmpty()) return false;
  homePage_ = pages.first();
  for (const QUrl& page : pages)
    if (page.fileName() == QLatin1String("index.html")) homePage_ = page;
  helpFile_ = qchFile;
  Page->setEngine(engine_);

  QHelpContentWidget* contents = engine_->contentWidget();
  ContentsLayout->addWidget(contents);
  connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
    contents->expandToDepth(0);
    syncContents(Page->source());
  });
  // The signal comes before the browser's source() has the new page: its argument has it.
  connect(Page, &QTextBrowser::sourceChanged, this, &HelpWindow::syncContents);

  QHelpIndexWidget* index = engine_->indexWidget();
  IndexLayout->addWidget(index);
  connect(index, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& document) { showPage(document.url); });
  connect(index, &QHelpIndexWidget::documentsActivated, this,
          [this](const QList<QHelpLink>& documents) {
            if (!documents.isEmpty()) showPage(documents.first().url);
          });
  connect(IndexFilter, &QLineEdit::textChanged, this,
          [this](const QString& text) { filterIndex(text, false); });
  connect(IndexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
  // The index is built on a worker thread after the setup; a request that came before waits.
  connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this, [this] {
    indexReady_ = true;
    if (!pendingKeyword_.isNull()) filterIndex(pendingKeyword_, pendingOpen_);
    pendingKeyword_ = QString();
  });
  return true;
}

void HelpWindow::showPage(const QUrl& url) {
  QUrl found = engine_->findFile(url);
  if (!found.isValid()) return;
  found.setFragment(url.fragment());
  Page->setSource(found);
}

void HelpWindow::syncContents(const QUrl& page) {
  QHelpContentWidget* contents = engine_->contentWidget();
  const QModelIndex at = contents->indexOf(page);
  if (at.isValid()) contents->setCurrentIndex(at);
}

void HelpWindow::showContents() {
  Tabs->setCurrentWidget(ContentsTab);
  if (Page->source().isEmpty()) showPage(homePage_);
}

void HelpWindow::showIndex(const QString& keyword) {
  Tabs->setCurrentWidget(IndexTab);
  {
    const QSignalBlocker quiet(IndexFilter);
    IndexFilter->setText(keyword);
  }
  filterIndex(keyword, true);
  if (Page->source().isEmpty()) showPage(homePage_);
}

void HelpWindow::filterIndex(const QString& keyword, bool openEntry) {
  QHelpIndexModel* model = engine_->indexModel();
  if (!indexReady_ || model->isCreatingIndex()) {
    pendingKeyword_ = keyword.isNull() ? QStringLiteral("") : keyword;
    pendingOpen_ = openEntry;
    return;
  }
  QHelpIndexWidget* index = engine_->indexWidget();
  index->filterIndices(keyword);
  if (openEntry && index->currentIndex().isValid()) index->activateCurrentItem();
}

void HelpWindow::showIdentifier(const QString& id) {
  const QList<QHelpLink> links = engine_->documentsForIdentifier(id);
  if (links.isEmpty()) {
    showContents();
    return;
  }
  Tabs->setCurrentWidget(ContentsTab);
  showPage(links.first().url);
}

void HelpWindow::showTopic(const QString& page) {
  Tabs->setCurrentWidget(ContentsTab);
  showPage(homePage_.resolved(QUrl(page)));
}
