/*
 * Shows help pages in the pane itself and hands links of other schemes to the system.
 */
#include "help/HelpBrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // A relative link such as "#part" has no scheme; it is resolved against the current page.
    if (url.scheme() == QLatin1String("qthelp") || url.isRelative())
      setSource(source().resolved(url));
    else
      QDesktopServices::openUrl(url);
  });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (engine_ && name.scheme() == QLatin1String("qthelp")) return engine_->fileData(name);
  return QTextBrowser::loadResource(type, name);
}
