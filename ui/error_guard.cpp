/*
 * Runs a command and turns what it throws into an error box; exceptions not derived from
 * std::exception get a fixed text.
 */
#include "ui/error_guard.h"

#include <exception>

#include "ui/ansi_text.h"
#include "ui/user_dialogs.h"

namespace routemill {

void RunGuarded(TUserDialogs& dialogs, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    dialogs.ShowError(FromAnsi(error.what()));
  } catch (...) {
    dialogs.ShowError(QStringLiteral("Unbekannter Fehler"));
  }
}

}  // namespace routemill
