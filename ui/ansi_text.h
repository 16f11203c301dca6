#pragma once
// The one crossing between the byte strings of the core (system code page) and Qt's texts.
#include <QString>
#include <string>

namespace routemill {

inline QString FromAnsi(const std::string& text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToAnsi(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace routemill
