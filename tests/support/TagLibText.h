#pragma once

#include <QString>
#include <taglib/tstring.h>

// TagLib's text as a QString.
inline QString FromTagLib(const TagLib::String& s) {
  return QString::fromStdWString(s.toWString());
}
