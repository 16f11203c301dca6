#pragma once
// The one crossing between the byte strings of the core (the system's code page) and Qt's texts.
// It is lossless: a byte that is not valid in the code page travels inside the QString as a lone
// surrogate and comes back as the same byte.
#include <QString>
#include <string>

#include "platform/codepage.h"

namespace routemill {

inline QString FromAnsi(const std::string& text) {
  return QString::fromStdU16String(AnsiToUtf16(text));
}

inline std::string ToAnsi(const QString& text) { return Utf16ToAnsi(text.toStdU16String()); }

}  // namespace routemill
