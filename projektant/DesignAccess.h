// The design model as the window shows it: the filter types in the order of
// the type menu and their names, the design a new window starts with, and
// the ways added or removed when the number of ways changes.
#pragma once

#include <QString>

#include <array>

#include "design/model.h"
#include "design/parts.h"

namespace kordax::projektant {

const std::array<design::FilterType, 4>& PassChoices();
QString PassLabel(design::FilterType type);  // translated
bool IsBandPass(design::FilterType type);

// The E series in the order of the series menu: E6, E12, E24, E48, E96.
const std::array<design::ESeries, 5>& SeriesChoices();

// A two-way design: 4th-order Linkwitz-Riley at 2.5 kHz into 8 Ω resistors.
design::Design NewDesign();

// The design with n ways (1 to 3): ways are taken away from the middle
// (the tweeter stays the tweeter) or added there (a mid-range band-pass
// between the woofer's and the tweeter's corners).
design::Design WithWayCount(const design::Design& design, int n);

}  // namespace kordax::projektant
