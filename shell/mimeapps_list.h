#pragma once
// Edits of the user's mimeapps.list that leave every other line as it was.
#include <string>
#include <string_view>

namespace routemill {

// The text with "<mime_type>=<desktop_id>;" as the type's entry in [Default Applications]; the
// group is added when missing.
std::string WithDefaultApplication(std::string_view text, std::string_view mime_type,
                                   std::string_view desktop_id);

// The text with desktop_id taken out of the type's entry in [Default Applications]; an entry
// left empty goes as a whole.
std::string WithoutDefaultApplication(std::string_view text, std::string_view mime_type,
                                      std::string_view desktop_id);

}  // namespace routemill
