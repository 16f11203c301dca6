/*
 * Supplies one shared style that gives check boxes a 13-pixel box and a 4-pixel caption gap and
 * passes other metrics to the base style.
 */
#include "ui/check_box_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace routemill {
namespace {

class TCheckBoxStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
        return 13;
      case PM_CheckBoxLabelSpacing:
        return 4;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

}  // namespace

QStyle* CheckBoxStyle() {
  // The pointer turns null when the application object deletes the style, so a later call builds a
  // new one.
  static QPointer<QStyle> style;
  if (!style) {
    style = new TCheckBoxStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace routemill
