#include "help/HtmlHelp.h"

#include <QHelpEngineCore>
#include <QPointer>
#include <QTemporaryDir>

#include "help/HelpWindow.h"

namespace {
QPointer<HelpWindow>& helpWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

void closeAll() {
  // The window may be deleted later by its owner's death; QPointer notices.
  delete helpWindow().data();
}

// The window for this help file, made afresh when another file is asked for.
HelpWindow* windowFor(QWidget* owner, const QString& file) {
  QPointer<HelpWindow>& window = helpWindow();
  if (window && window->helpFile() != file) closeAll();
  if (!window) {
    auto* fresh = new HelpWindow(owner);
    if (!fresh->open(file)) {
      delete fresh;
      return nullptr;
    }
    window = fresh;
  } else if (owner && owner != window && window->parentWidget() != owner) {
    // Over a modal dialog only the dialog's own windows take input.
    window->setOwner(owner);
  }
  return window;
}
}  // namespace

HelpWindow* HtmlHelpA(QWidget* owner, const QString& file, unsigned command, const QVariant& data) {
  if (command == HH_CLOSE_ALL) {
    closeAll();
    return nullptr;
  }
  QString helpFile = file;
  QString topic;
  if (command == HH_DISPLAY_TOPIC) {
    const qsizetype at = file.indexOf(QStringLiteral("::/"));
    if (at >= 0) {
      helpFile = file.left(at).trimmed();
      topic = file.mid(at + 3);
    }
  }
  HelpWindow* window = windowFor(owner, helpFile);
  if (!window) return nullptr;
  switch (command) {
    case HH_DISPLAY_TOPIC:
      window->showTopic(topic);
      break;
    case HH_DISPLAY_TOC:
      window->showContents();
      break;
    case HH_DISPLAY_INDEX:
      window->showIndex(data.toString());
      break;
    case HH_HELP_CONTEXT:
      window->showIdentifier(QString::number(data.toInt()));
      break;
    default:
      return nullptr;
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

bool htmlHelpAvailable() {
  QTemporaryDir dir;
  if (!dir.isValid()) return false;
  QHelpEngineCore engine(dir.filePath(QStringLiteral("probe.qhc")));
  engine.setReadOnly(false);
  return engine.setupData();
}
