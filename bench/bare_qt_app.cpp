// The least a Qt Widgets program does: start, show one window, end from its event loop. The
// start-up benchmark measures the program against it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(329, 441);
  window.show();
  QTimer::singleShot(0, &application, &QCoreApplication::quit);
  QApplication::exec();
  return 0;
}
