#pragma once
// Delivery of touches to the widgets of the loaded scenes.
//
// A touch at a point goes to the topmost raycast target whose rectangle holds the point (see the
// drawing order in ui_canvas.h); graphics under a canvas group that lets touches through are skipped,
// so an input-blocking cover in front of a button keeps the touch from it. The touch then clicks the
// first button on that graphic's object or above it, if that button is interactable; otherwise it is
// swallowed.
#include "platform/ui_graphic.h"

namespace nw {

class Button;

namespace UI {
// The topmost graphic that catches a touch at `point`, or nullptr.
Graphic* RaycastAt(ScreenPoint point);
// Touches the screen at `point`; the button that ran its click list, or nullptr.
Button* TapAt(ScreenPoint point);
// Touches the centre of the button's rectangle; true when that touch clicked this button.
bool Tap(Button& button);
} // namespace UI

} // namespace nw
