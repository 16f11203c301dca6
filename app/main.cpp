// The program entry: the form and its start-up sequence; the window system only when something
// must be shown (a message, an error, the window).
#include <clocale>
#include <string>
#include <vector>

#include "app/face_loader.h"
#include "app/program.h"
#include "platform/executable_path.h"

int main(int argc, char* argv[]) {
  using namespace routemill;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::setlocale(LC_CTYPE, "");  // the code page is the user's character set

  const std::string executable_path = ExecutablePath();
  TFaceLoader face(FaceModulePath(executable_path), argc > 0 ? argv[0] : "routemill");
  return RunProgram(face, {executable_path, arguments});
}
