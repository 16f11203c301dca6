#pragma once
// The program's course on either face: the form and its start-up sequence, then the main window
// and its event loop unless an automatic conversion has already ended the program. The test seam
// (app/test_seam.h) takes the dialogs' place when the environment asks for it.
#include "app/face.h"
#include "form/sdi_app_form.h"

namespace routemill {

// Where the program gets its face from: at once (Win32) or when first needed (the Qt module).
class TFaceSource {
 public:
  virtual ~TFaceSource() = default;
  // The face, made or loaded on the first call.
  virtual TFace& Face() = 0;
  virtual bool Loaded() const = 0;
};

// Returns the program's exit status.
int RunProgram(TFaceSource& faces, const TStartupEnvironment& environment);

}  // namespace routemill
