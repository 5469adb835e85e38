#pragma once

#include <QString>
#include <taglib/tstring.h>

// TagLib's text as a QString.
inline QString fromTagLib(const TagLib::String& s) {
  return QString::fromStdWString(s.toWString());
}
