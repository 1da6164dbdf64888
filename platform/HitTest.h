// What lies under a point of the screen, as the application hint sees it.
//
// The windows keep the layering of the window system they were designed for.
// Panels, edit boxes, buttons, notebooks and their pages are windows of their
// own; pictures and labels are drawn onto their parent's window, so they lie
// below every child window of it. A top-level window includes its frame, its
// title bar and its menu bar. Its client coordinates start below the menu bar,
// negative above it, and a picture whose top is negative keeps those rows in
// its bounds: over the menu bar the pointer can be over a picture.
//
// The walk: the innermost window under the point that belongs to the program
// (a frame, title bar or menu bar counting as its top-level window); then,
// among that window's pictures and labels from the last created to the first,
// the first that is shown and whose bounds hold the point in the window's
// client coordinates; if none does, the window itself.
#pragma once

#include <QPoint>
#include <span>

class QWidget;

namespace kordax::gui {

class Form;

// A control drawn onto its parent's window (a picture or a label, but not a
// panel) rather than a window of its own.
bool IsGraphicControl(const QWidget* control);

// The one of `forms` whose window (frame, title bar and menu bar included)
// lies topmost under `global`; nullptr where another program's window, the
// desktop or no window at all is there.
Form* TopLevelAt(QPoint global, std::span<Form* const> forms);

// The control of `form` under `global`, by the walk above; `form` itself where
// nothing inside it is there.
QWidget* ControlAt(Form* form, QPoint global);

}  // namespace kordax::gui
