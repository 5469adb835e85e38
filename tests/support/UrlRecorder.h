#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Records what is handed to the system's URL handler (QDesktopServices::setUrlHandler with
// slot "open"), in place of the desktop's programs.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QStringList opened;
 public slots:
  void open(const QUrl& url) { opened << url.toString(); }
};
