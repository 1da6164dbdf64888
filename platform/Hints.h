// Hints of controls: "short|long".
//
// A control's hint is kept in its dynamic property "hint" (set from the window
// definition), never in Qt's toolTip or statusTip. The text before the first
// "|" is the short hint (the tooltip), the text after it the long hint (the
// main window's instruction panel); a hint without "|" is both. Whether a
// control shows tooltips is its "showHint" property; a control that does not
// set it takes its parent's, and a window that does not set it shows none.
#pragma once

#include <QString>

#include "calc/limits.h"

class QObject;
class QWidget;

namespace kordax::gui {

inline constexpr qsizetype kMaxHint = kordax::kMaxText;  // longest long hint

QString HintOf(const QObject* control);
void SetHint(QObject* control, const QString& hint);

QString ShortHint(const QString& hint);  // "a|b" -> "a",  "ab" -> "ab"
QString LongHint(const QString& hint);   // "a|b" -> "b",  "ab" -> "ab" (first 255 characters)

// The nearest control, starting with `control` and going up its parents, whose
// hint is not empty; nullptr if there is none.
QWidget* HintedAncestor(QWidget* control);

// The tooltip flag of a control, inherited from its parents.
bool ShowsHint(const QWidget* control);

// The tooltip to show over `control`, empty for none: the short hint of its
// nearest hinted ancestor, where the control's tooltip flag is on.
QString TooltipFor(QWidget* control);

}  // namespace kordax::gui
