#pragma once
// The Qt controls of a window design (form/window_design.h): made, placed, put in tab order and
// grown to fit their captions. Each control carries its designer name as its object name.
#include <QWidget>

#include "form/window_design.h"

namespace routemill {

// Makes every component of the design as a child of the window (or of its designed parent), in
// the design's stacking order, at its designed place and size, with its caption.
void CreateDesignedControls(QWidget& window, const TWindowDesign& design);

// Links the controls in the design's tab order.
void SetDesignedTabOrder(QWidget& window, const TWindowDesign& design);

// A control whose caption does not fit its designed size in the font it has now grows to fit it
// (FittedBounds); one that fits keeps its designed place and size.
void FitCaptions(QWidget& window, const TWindowDesign& design);

// The control of a designer name; nullptr when there is none.
QWidget* DesignedControl(const QWidget& window, const char* name);

}  // namespace routemill
