#pragma once
// The one place where errors of a command are caught: every handler of the window and the
// start-up sequence run through it, so no exception reaches Qt's event loop.
#include <functional>

namespace routemill {

class TUserDialogs;

// Runs the command; an error abandons it and its message is shown in the error box.
void RunGuarded(TUserDialogs& dialogs, const std::function<void()>& command);

}  // namespace routemill
