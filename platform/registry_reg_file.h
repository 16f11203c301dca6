#pragma once
// The text form of the POSIX registry store: a REGEDIT4 file in the system's code page, as the
// Windows registry editor exports and imports it.
#include <string>
#include <string_view>

#include "platform/registry_tree.h"

namespace routemill {

// The keys and values of a REGEDIT4 file (the version 5 header is read as 8-bit text too); an
// empty text is an empty registry. Raises ERegistryException naming the file and line for
// anything it cannot take over exactly: another root, deletion entries, unknown lines or data.
RegistryKeyNode ParseRegFile(std::string_view text, const std::string& file_name);

// The REGEDIT4 text of the tree: every key, also one without values, with CR LF line ends.
std::string FormatRegFile(const RegistryKeyNode& root);

}  // namespace routemill
