// The fixed look of the program: the system colours and the fonts.
//
// The windows are designed against a handful of system colours (button face,
// window, menu, ...) and three font names. Both are given fixed values here,
// once, so the program looks the same under every desktop theme.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringView>

namespace kordax::gui {

namespace colors {
inline constexpr QRgb kButtonFace = 0xFFC0C0C0;       // faces of panels, buttons, forms
inline constexpr QRgb kButtonHighlight = 0xFFFFFFFF;  // light edge of a raised bevel
inline constexpr QRgb kButtonShadow = 0xFF808080;     // dark edge of a raised bevel
inline constexpr QRgb kButtonText = 0xFF000000;
inline constexpr QRgb kWindow = 0xFFFFFFFF;  // background of windows that ask for it
inline constexpr QRgb kWindowText = 0xFF000000;
inline constexpr QRgb kMenu = 0xFFFFFFFF;  // also the background of the edit boxes
inline constexpr QRgb kMenuText = 0xFF000000;
inline constexpr QRgb kHighlight = 0xFF000080;  // selected text
inline constexpr QRgb kHighlightText = 0xFFFFFFFF;
inline constexpr QRgb kToolTip = 0xFFFFFFE1;
}  // namespace colors

// A colour named in a window definition: "buttonFace", "buttonHighlight",
// "buttonShadow", "buttonText", "window", "windowText", "menu", "menuText",
// or a plain "#rrggbb" / SVG colour name ("black", "red", ...). Unknown
// names give an invalid colour.
QColor NamedColor(QStringView name);

// The application palette built from the colours above.
QPalette Palette();

// Makes the substitute fonts known to Qt. Call once after the QApplication
// exists and before any window is created. On a screen scaled by a device
// pixel ratio other than 1 the bitmap look-alikes are left out, and their
// designed names fall back to the outline sans serif.
void InstallFonts();

// The installed family that stands in for a designed font name:
//   "Arial"         -> "Liberation Sans" (same metrics)
//   "System"        -> the "System" bitmap font of fonts-wine (13-pixel characters)
//   "MS Sans Serif" -> the "MS Sans Serif" bitmap font of fonts-wine (11-pixel characters)
// A bitmap substitute that is not installed gives Liberation Sans.
// Any other name is returned unchanged.
QString SubstituteFamily(QStringView designed);

// A font as a window definition gives it: name, height (negative: character
// height in pixels, which is Qt's pixel size for outline fonts; a bitmap
// substitute is asked for at the pixel size of its strike) and bold.
QFont DesignFont(QStringView name, int height, bool bold = false);

}  // namespace kordax::gui
