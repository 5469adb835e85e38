#include "help/AboutForm.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QUrl>

#include "base/DialogFrame.h"
#include "help/HtmlHelp.h"
#include "help/HtmlHelpViewer.h"

TAbout::TAbout(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
  setupUi(this);
  // The local pages are named by their titles; a file path says nothing to a user.
  ProgramLink->setText(tr("Справка Velkor!"));
  ProgramLink->setProperty("topic", QStringLiteral("index.html"));
  AuthorLink->setText(tr("О программе и лицензии"));
  AuthorLink->setProperty("topic", QStringLiteral("about.html"));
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
  // The program has no web page and no mailbox of its own: its links lead to pages of its help,
  // shown in its help window, or without the help file as the plain pages installed beside
  // it. A web link opens its whole text. A link the system cannot open is not reported.
  const QString topic = label->property("topic").toString();
  if (!topic.isEmpty()) {
    if (!HtmlHelpA(this, applicationHelpFile() + QStringLiteral(" ::/") + topic, HH_DISPLAY_TOPIC))
      QDesktopServices::openUrl(QUrl::fromLocalFile(localHelpPage(topic)));
    return;
  }
  QDesktopServices::openUrl(QUrl(label->text()));
}

void TAbout::OkButtonClick() { accept(); }
