// Fuzzes the designer's value parser and formatter.
//
// Input: byte 0 chooses the unit (its value mod 7), the rest is the text typed.
// ParseValue either gives a finite value or throws ValueError, never anything
// else; a value it gives, written by FormatValue with 9 digits, reads back as
// itself to those digits.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "design/units.h"

namespace {

using kordax::design::Unit;

[[noreturn]] void Fail(const char* what, std::string_view text, double x,
                       const std::string& shown) {
    std::fprintf(stderr, "fuzz_units: %s\n  text \"%.*s\"\n  value %.17g\n  written \"%s\"\n", what,
                 static_cast<int>(text.size()), text.data(), x, shown.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    constexpr Unit kUnits[] = {Unit::None,  Unit::Ohm,   Unit::Henry,  Unit::Farad,
                               Unit::Hertz, Unit::Metre, Unit::Decibel};
    const Unit unit = kUnits[data[0] % 7];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    double x = 0;
    try {
        x = kordax::design::ParseValue(text, unit);
    } catch (const kordax::design::ValueError& e) {
        if (std::string_view(e.what()).empty() || e.what()[0] != '\'')
            Fail("a message that does not start with the text", text, 0, e.what());
        return 0;
    }
    if (!std::isfinite(x)) Fail("a value that is not finite", text, x, "");
    const std::string shown = kordax::design::FormatValue(x, unit, 9);
    double back = 0;
    try {
        back = kordax::design::ParseValue(shown, unit);
    } catch (const kordax::design::ValueError&) {
        Fail("the written value does not read back", text, x, shown);
    }
    // Nine significant digits (a value below the double's normal range has fewer).
    if (std::fabs(back - x) > std::fabs(x) * 1e-8 && std::fabs(x) >= 1e-300)
        Fail("the written value reads back as another", text, x, shown);
    return 0;
}
