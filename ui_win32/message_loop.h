#pragma once
// The program's message loop on the Win32 face.
namespace routemill {

class TAboutBox;
class TSDIAppWindow;

// Dispatches messages, with the dialog keys of both windows, until the program is asked to end.
void RunMessageLoop(TSDIAppWindow& window, TAboutBox& about_box);

// Handles the messages that are waiting, as a modal box does while it is open. A request to end
// the program among them is kept for the message loop.
void ProcessWaitingMessages();

}  // namespace routemill
