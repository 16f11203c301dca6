#pragma once
// The Win32 face: the system's dialogs of Windows and the Win32 main window with its message
// loop. Linked into the Windows program, so it is there from the start.
#include <memory>

#include "app/program.h"

namespace routemill {

// show_command: how the program was asked to show its window (wWinMain's last argument).
std::unique_ptr<TFace> MakeWin32Face(int show_command);

// A face that exists from the start.
class TReadyFace : public TFaceSource {
 public:
  explicit TReadyFace(std::unique_ptr<TFace> face) : face_(std::move(face)) {}
  TFace& Face() override { return *face_; }
  bool Loaded() const override { return true; }

 private:
  std::unique_ptr<TFace> face_;
};

}  // namespace routemill
