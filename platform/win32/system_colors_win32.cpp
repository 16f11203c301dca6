/*
 * Looks up a Windows system colour; an index outside COLOR_SCROLLBAR to COLOR_MENUBAR gives 0.
 */
#include <windows.h>

#include "platform/system_colors.h"

namespace routemill {

std::uint32_t SystemColor(int index) {
  if (index < COLOR_SCROLLBAR || index > COLOR_MENUBAR) return 0;
  return ::GetSysColor(index);
}

}  // namespace routemill
