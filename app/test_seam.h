#pragma once
// A seam for running the program unattended from tests. It is off unless the environment holds
// ROUTEMILL_TEST_LOG=<file>; then
//  - every message, question, error box and file or colour dialog is written to that file as one
//    line ("message: <text>", "question: <caption>: <text>", "error: <text>",
//    "open-dialog: <file>", "save-dialog: <file>", "colour-dialog") and answered at once: file and
//    colour dialogs are cancelled, the question is answered No, or Yes when ROUTEMILL_TEST_ANSWER
//    is "yes";
//  - each request to end the program is logged as "end-requested";
//  - after the start-up sequence, right before the window is displayed (or the program ends at
//    once after an automatic conversion), "window-shown" is logged followed by one
//    "field <name>=<value>" line per field of the window;
//  - with ROUTEMILL_TEST_EXIT=1 the program then ends as the "Exit" button ends it.
#include <functional>
#include <memory>

namespace routemill {

class TFormEvents;
class TSDIAppForm;
class TUserDialogs;

class TTestSeam {
 public:
  virtual ~TTestSeam() = default;
  virtual TUserDialogs& Dialogs() = 0;
  // Events for the form: end requests are logged, then every event goes on to next (if any).
  virtual TFormEvents& Events(TFormEvents* next) = 0;
  // Called once the start-up sequence has run, before the window is displayed.
  virtual void AfterStartUp(TSDIAppForm& form) = 0;
};

// The seam when the environment asks for it, else nothing. process_events handles the waiting
// events of the window system, if one is running.
std::unique_ptr<TTestSeam> TestSeamFromEnvironment(std::function<void()> process_events);

}  // namespace routemill
