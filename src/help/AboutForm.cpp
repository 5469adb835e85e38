#include "help/AboutForm.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QUrl>

#include "base/AppPaths.h"

namespace {
// The program has no web page and no mailbox of its own: its links lead to the help pages
// installed with it (help/*.html beside the executable or in the data folder).
QString localPage(const QString& page) {
  const QString relative = QStringLiteral("help/") + page;
  QString path = AppPaths::findDataFile(relative);
  if (path.isEmpty()) path = AppPaths::exeDir() + QLatin1Char('/') + relative;
  return QUrl::fromLocalFile(path).toString();
}
}  // namespace

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setupUi(this);
  // The local pages are named by their titles; a file path says nothing to a user.
  ProgramLink->setText(QStringLiteral("Справка Velkor!"));
  ProgramLink->setProperty("url", localPage(QStringLiteral("index.html")));
  AuthorLink->setText(QStringLiteral("О программе и лицензии"));
  AuthorLink->setProperty("url", localPage(QStringLiteral("about.html")));
  LameLink->setText(QStringLiteral("https://lame.sourceforge.io/"));
  CdioLink->setText(QStringLiteral("https://www.gnu.org/software/libcdio/"));
  SdlLink->setText(QStringLiteral("https://www.libsdl.org/"));
  for (QLabel* link : {ProgramLink, AuthorLink, LameLink, CdioLink, SdlLink}) {
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->installEventFilter(this);
    setLinkColour(link, QPalette::WindowText);
  }
  connect(OkButton, &QPushButton::clicked, this, &TAbout::OkButtonClick);
}

bool TAbout::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      LinkMouseEnter(watched);
      break;
    case QEvent::Leave:
      LinkMouseLeave(watched);
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Label13Click(watched);
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void TAbout::setLinkColour(QObject* sender, QPalette::ColorRole role) {
  auto* label = qobject_cast<QLabel*>(sender);
  if (!label) return;
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, palette().color(role));
  label->setPalette(colours);
}

// The link colour stands in for the system's hot-track colour.
void TAbout::LinkMouseEnter(QObject* sender) { setLinkColour(sender, QPalette::Link); }

void TAbout::LinkMouseLeave(QObject* sender) { setLinkColour(sender, QPalette::WindowText); }

void TAbout::Label13Click(QObject* sender) {
  auto* label = qobject_cast<QLabel*>(sender);
  if (!label) return;
  // A web link opens its whole text, a local page the address behind its title. A link the
  // system cannot open is not reported.
  const QString url = label->property("url").toString();
  QDesktopServices::openUrl(QUrl(url.isEmpty() ? label->text() : url));
}

void TAbout::OkButtonClick() { accept(); }
