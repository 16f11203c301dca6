/*
 * Builds the texts of the launcher and the MIME package as strings and leaves writing them to the
 * caller. The Exec value passes two layers of escaping, first the quoting of the argument and then
 * the escapes of the file's string type, because a reader undoes them in the opposite order.
 */
#include "shell/desktop_entry.h"

#include <string_view>

namespace routemill {
namespace {

// The escapes of the entry file's string type, applied to the whole value.
std::string EscapedStringValue(std::string_view value) {
  std::string out;
  for (const char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string QuotedExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted.push_back('\\');
    // A single percent sign would start a field code such as %f.
    if (c == '%') quoted.push_back('%');
    quoted.push_back(c);
  }
  return quoted + '"';
}

std::string DesktopExecValue(const std::string& executable_path, bool automatic) {
  // The path /opt/a$b is quoted as "/opt/a\$b" and stands in the file as "/opt/a\\$b". The %f is
  // added after the quoting, or its percent sign would be doubled and the desktop would pass no
  // file.
  return EscapedStringValue(QuotedExecArgument(executable_path) + (automatic ? " auto %f" : " %f"));
}

std::string DesktopEntryText(const std::string& executable_path, bool automatic) {
  return std::string(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Routemill\n"
             "Comment=Routemills\n"
             "Exec=") +
         DesktopExecValue(executable_path, automatic) +
         "\n"
         "Icon=" +
         kDesktopIconName + "\n" + "MimeType=" + kTrackMimeType + ";\n" +
         "NoDisplay=true\n"
         "Terminal=false\n";
}

// The constants enter the XML unescaped, so they must stay free of quotes, ampersands and angle
// brackets.
std::string MimePackageText() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kTrackMimeType +
         "\">\n"
         "    <comment>Routemills</comment>\n"
         "    <glob pattern=\"*.trk\"/>\n"
         "    <icon name=\"" +
         kTrackIconName +
         "\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

}  // namespace routemill
