#pragma once

#include <taglib/tstring.h>
#include <QString>

// TagLib's text as a QString.
inline QString fromTagLib(const TagLib::String& s) {
  return QString::fromStdWString(s.toWString());
}
