// Engineering values as people type them: "4.7u", "4.7uF", "0.56mH", "3k",
// "8ohm", "1.2kHz", "2.5m", "-6dB".
//
// A value is a decimal number (sign, digits, point, exponent), then an
// optional SI prefix and an optional unit, with at most one blank between the
// number and the rest. Prefixes: p n u µ μ m k M G, and "meg" for mega as
// SPICE writes it; they are case-sensitive, since m and M differ. The unit
// must be the one the quantity takes ("4.7uH" is refused where a capacitance
// is wanted); its name is not case-sensitive (F f, H h, ohm Ohm Ω, Hz hz,
// dB db), except the metre, which is m alone. When the text after the number
// is the unit by itself it is read as the unit: "2.5m" is 2.5 metres where a
// length is wanted and 2.5 milli of anything else. Blanks around the whole
// text are ignored.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kordax::design {

enum class Unit { None, Ohm, Henry, Farad, Hertz, Metre, Decibel };

// The error of a value that cannot be read; what() names the text and says
// what is wrong, e.g. "'4.7x': unknown unit 'x' (a capacitance takes F)".
class ValueError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The value in SI units (ohm, henry, farad, hertz, metre; decibels as such).
// Throws ValueError. A value that is not finite is refused.
double ParseValue(std::string_view text, Unit unit);

// The unit's symbol ("ohm", "H", "F", "Hz", "m", "dB"; "" for None) and the
// quantity's name for messages ("a resistance", ...).
const char* Symbol(Unit unit);
const char* Quantity(Unit unit);

// The value with `digits` significant digits and the prefix that puts the
// mantissa in [1, 1000): FormatValue(4.7e-6, Unit::Farad) == "4.7 uF",
// FormatValue(3102.4, Unit::Hertz, 4) == "3.102 kHz". Trailing zeros are
// dropped; zero is "0 F"; decibels and plain numbers take no prefix. As
// parts are labelled, a resistance below 1 ohm is written in ohms ("0.4817
// ohm") and a capacitance of a millifarad or more in microfarads ("1658 uF").
std::string FormatValue(double value, Unit unit, int digits = 4);

}  // namespace kordax::design
