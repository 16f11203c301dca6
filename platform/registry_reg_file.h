#pragma once
// The text form of the POSIX registry store: a REGEDIT4 file in the system's code page, as the
// Windows registry editor exports and imports it.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/registry_tree.h"

namespace routemill {

// The keys and values of a REGEDIT4 file (the version 5 header is read as 8-bit text too); an
// empty text is an empty registry. A line it cannot take over exactly (a comment, another root,
// a deletion entry, an unknown line or data form) is kept verbatim in the key it stands in, or in
// the root when it stands in no key the store holds, and reading goes on. Raises
// ERegistryException naming the file and line 1 only for a text without the header.
RegistryKeyNode ParseRegFile(std::string_view text, const std::string& file_name);

// The error of a file whose line cannot be read:
// Die Registrierungsdatei "<file>" ist in Zeile <line> fehlerhaft
ERegistryException RegFileLineError(const std::string& file_name, std::size_t line);

// The REGEDIT4 text of the tree: every key, also one without values, with CR LF line ends; the
// root's kept lines right after the header, a key's after its values.
std::string FormatRegFile(const RegistryKeyNode& root);

}  // namespace routemill
