#pragma once
// Edits of the user's mimeapps.list that leave every other line as it was.
#include <string>
#include <string_view>

namespace routemill {

// The text with desktop_id first in the type's entry in [Default Applications], the applications
// it named before following in their order; the entry, and the group, are added when missing.
// Line ends stay as they were; a new line takes those of the file.
std::string WithDefaultApplication(std::string_view text, std::string_view mime_type,
                                   std::string_view desktop_id);

// The text with desktop_id taken out of the type's entry in [Default Applications]; an entry
// left empty goes as a whole.
std::string WithoutDefaultApplication(std::string_view text, std::string_view mime_type,
                                      std::string_view desktop_id);

}  // namespace routemill
