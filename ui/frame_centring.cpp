#include "ui/frame_centring.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace routemill {
namespace {

bool HasFrame(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

void Centre(QWidget& window, TCentreArea area) {
  const QScreen* screen = window.screen();
  QRect frame = window.frameGeometry();
  frame.moveCenter(
      (area == TCentreArea::WorkArea ? screen->availableGeometry() : screen->geometry()).center());
  window.move(frame.topLeft());  // before the window is shown: its position includes the frame
  if (QWindow* handle = window.windowHandle(); handle && handle->isVisible())
    handle->setFramePosition(frame.topLeft());
}

// Looks for the window's frame for a short while after the window is shown (a window manager
// sends the frame's size a little after mapping the window) and centres the window again when it
// appears.
class TFrameWatch : public QObject {
 public:
  TFrameWatch(QWidget& window, TCentreArea area) : QObject(&window), window_(window), area_(area) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &TFrameWatch::Look);
    timer_.start();
  }

 private:
  void Look() {
    const bool framed = window_.isVisible() && HasFrame(window_);
    if (framed) Centre(window_, area_);
    if (framed || ++looks_ == kMaxLooks) {
      timer_.stop();
      deleteLater();
    }
  }

  static constexpr int kMaxLooks = 50;  // one second
  QWidget& window_;
  TCentreArea area_;
  QTimer timer_;
  int looks_ = 0;
};

}  // namespace

void CentreWhenFramed(QWidget& window, TCentreArea area) {
  window.winId();  // creates the platform window, which may already know its frame
  Centre(window, area);
  if (!HasFrame(window)) new TFrameWatch(window, area);
}

}  // namespace routemill
