#pragma once
// Qt is started only when something must be shown: a run that converts at once and ends creates
// no application object, no widget and no font.
#include <memory>

class QApplication;

namespace routemill {

class TQtToolkit {
 public:
  // program_name: argv[0]. The command line itself is not handed to Qt: its own options
  // ("-style", "-reverse", ...) are not acted on; the display is chosen through the environment.
  explicit TQtToolkit(const char* program_name);
  ~TQtToolkit();
  TQtToolkit(const TQtToolkit&) = delete;
  TQtToolkit& operator=(const TQtToolkit&) = delete;

  // Starts Qt on the first call; the application object lives as long as this object.
  QApplication& Start();
  bool Started() const { return application_ != nullptr; }

 private:
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QApplication> application_;
};

}  // namespace routemill
