#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

// The page pane of the help window: reads qthelp:// pages and their pictures and style from
// the help file; links to the web open in the system's browser.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpBrowser(QWidget* parent = nullptr);
  void setEngine(const QHelpEngineCore* engine) { engine_ = engine; }

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  const QHelpEngineCore* engine_ = nullptr;  // owned by the help window
};
