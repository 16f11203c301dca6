/*
 * Reports no per-user settings folder on Windows: the result is always empty.
 */
#include "platform/settings_folder.h"

namespace routemill {

std::optional<std::string> UserSettingsFolder() { return std::nullopt; }

}  // namespace routemill
