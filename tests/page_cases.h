// The calculator pages' cases, one table for every front end: the line
// functions (tests/calc), kordax-calc (tests/cli) and the calculator windows
// (tests/windows) each run all of them. A case is the page, the input texts
// exactly as typed, in the order the page reads them, and what the page
// shows: its result line, or the text of the fault's message box.
//
// Adding a case is one line. In an expected line "#" stands for any digit
// (the long exponent and fixed forms, whose last digits say nothing here).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kordax::cases {

inline const std::string kDivZero = "Floating point division by zero.";
inline const std::string kInvalid = "Invalid floating point operation.";
inline const std::string kOverflow = "Floating point overflow.";

struct PageCase {
    std::string_view calculator;  // "bas", "visoki", "srednji", "kalem"
    int order;                    // 6 or 12; 0 for the coil
    std::vector<std::string> inputs;
    std::string expected;  // the line, or one of the three fault texts above

    bool IsFault() const {
        return expected == kDivZero || expected == kInvalid || expected == kOverflow;
    }
};

// got equals pattern, where each "#" of the pattern matches any digit.
inline bool MatchesLine(std::string_view got, std::string_view pattern) {
    if (got.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const bool digit = got[i] >= '0' && got[i] <= '9';
        if (pattern[i] == '#' ? !digit : got[i] != pattern[i]) return false;
    }
    return true;
}

inline const std::vector<PageCase>& PageCases() {
    const std::string b252(252, ' '), b253(253, ' '), b254(254, ' '), b255(255, ' ');
    static const std::vector<PageCase> cases = {
        // Low-pass, first order: L = 159 Z / Fp.
        {"bas", 6, {"500", "4"}, " L = 1.27 mH"},
        {"bas", 6, {"5e2", "4"}, " L = 1.27 mH"},
        {"bas", 6, {"   500", "4"}, " L = 1.27 mH"},
        {"bas", 6, {"  500", "  4"}, " L = 1.27 mH"},
        {"bas", 6, {"+500", "4"}, " L = 1.27 mH"},
        {"bas", 6, {"5088", "4"}, " L = 0.13 mH"},  // exactly 0.125
        {"bas", 6, {"-500", "4"}, " L = -1.27 mH"},
        {"bas", 6, {"1000000", "-4"}, " L = -0.00 mH"},
        {"bas", 6, {"-500", "0"}, " L = 0.00 mH"},  // the quotient -0 becomes 0
        {"bas", 6, {"500", "0"}, " L = 0.00 mH"},
        {"bas", 6, {"500", ""}, " L = 0.00 mH"},
        {"bas", 6, {"500", "   "}, " L = 0.00 mH"},
        {"bas", 6, {"500", "4 "}, " L = 0.00 mH"},
        {"bas", 6, {"500", "4,0"}, " L = 0.00 mH"},
        {"bas", 6, {"1e38", "-1e-5"}, " L = 0.00 mH"},  // below 2^-128: 0 without sign
        // From 10^36 on the exponent form, with a blank for the sign: two after "=".
        {"bas", 6, {"1e-35", "4"}, " L =  6.3################E+0037 mH"},
        {"bas", 6, {"500 ", "4"}, kDivZero},
        {"bas", 6, {"500 Hz", "4"}, kDivZero},
        {"bas", 6, {"", "4"}, kDivZero},
        {"bas", 6, {"0", "4"}, kDivZero},
        {"bas", 6, {"50\u20ac", "4"}, kDivZero},  // a character beyond Latin-1 is no digit
        {"bas", 6, {"0", "0"}, kInvalid},
        {"bas", 6, {"", ""}, kInvalid},
        {"bas", 6, {"1e-38", "4"}, kOverflow},  // L about 6.4e40
        {"bas", 6, {"1e39", "4"}, kOverflow},   // the frequency itself
        // Both inputs are read before L is computed.
        {"bas", 6, {"1e39", "0"}, kOverflow},
        {"bas", 6, {"0", "1e39"}, kOverflow},
        // Only the first 255 characters of a field are read: 255 read whole ...
        {"bas", 6, {b252 + "500", "4"}, " L = 1.27 mH"},
        // ... of 256 the last "0" is not, so Fp = 50; what lies beyond cannot
        // spoil the number; 255 blanks leave nothing.
        {"bas", 6, {b253 + "500", "4"}, " L = 12.72 mH"},
        {"bas", 6, {b252 + "500xyz", "4"}, " L = 1.27 mH"},
        {"bas", 6, {"500", b254 + "4" + "junk"}, " L = 1.27 mH"},
        {"bas", 6, {b255 + "500", "4"}, kDivZero},

        // Low-pass, second order: L = 225 Z / Fp, then C = 112000 / (Fp Z).
        {"bas", 12, {"500", "4"}, " L = 1.80 mH     C = 56.00 uF"},
        {"bas", 12, {"-500", "4"}, " L = -1.80 mH     C = -56.00 uF"},
        {"bas", 12, {"1000", "8"}, " L = 1.80 mH     C = 14.00 uF"},
        {"bas", 12, {"1000000", "8"}, " L = 0.00 mH     C = 0.01 uF"},
        {"bas", 12, {"0", "4"}, kDivZero},    // at L
        {"bas", 12, {"0", "0"}, kInvalid},    // at L: 0 / 0 comes before C's 112000 / 0
        {"bas", 12, {"500", "0"}, kDivZero},  // at C, after L = 0
        {"bas", 12, {"", "4"}, kDivZero},
        {"bas", 12, {"1e-38", "4"}, kOverflow},
        {"bas", 12, {"1e39", "4"}, kOverflow},

        // High-pass, first order: C = 159000 / (Fp Z).
        {"visoki", 6, {"5000", "4"}, " C = 7.95 uF"},
        {"visoki", 6, {"3000", "8"}, " C = 6.63 uF"},  // exactly 6.625 rounds up
        {"visoki", 6, {"2.5e3", "4"}, " C = 15.90 uF"},
        {"visoki", 6, {"-5000", "4"}, " C = -7.95 uF"},
        {"visoki", 6, {"   5000", "4"}, " C = 7.95 uF"},
        {"visoki", 6, {"+5e3", "4"}, " C = 7.95 uF"},
        {"visoki", 6, {"1e-16", "1e-16"}, " C =  1.59###############E+0037 uF"},
        {"visoki", 6, {"5000", "0"}, kDivZero},
        {"visoki", 6, {"0", "4"}, kDivZero},
        {"visoki", 6, {"0", "0"}, kDivZero},  // the dividend is the constant: never invalid
        {"visoki", 6, {"5000 ", "4"}, kDivZero},
        {"visoki", 6, {"5000 Hz", "4"}, kDivZero},
        {"visoki", 6, {"", "4"}, kDivZero},
        {"visoki", 6, {"5000", "0,5"}, kDivZero},
        {"visoki", 6, {"1e-20", "1e-20"}, kOverflow},
        {"visoki", 6, {"1e39", "4"}, kOverflow},

        // High-pass, second order: C = 112000 / (Fp Z) first, then L = 225 Z / Fp.
        {"visoki", 12, {"5000", "4"}, " L = 0.18 mH               C = 5.60 uF"},
        {"visoki", 12, {"3000", "8"}, " L = 0.60 mH               C = 4.67 uF"},
        {"visoki", 12, {"2000", "8"}, " L = 0.90 mH               C = 7.00 uF"},
        {"visoki", 12, {"-5000", "4"}, " L = -0.18 mH               C = -5.60 uF"},
        // L below the smallest value loses its sign, C keeps it.
        {"visoki", 12, {"1e38", "-1e-5"}, " L = 0.00 mH               C = -0.00 uF"},
        {"visoki", 12, {"5000", "0"}, kDivZero},
        {"visoki", 12, {"0", "0"}, kDivZero},  // C first: 112000 / 0, not L's 0 / 0
        {"visoki", 12, {"0", "4"}, kDivZero},
        {"visoki", 12, {"", ""}, kDivZero},
        {"visoki", 12, {"1e-20", "1e-20"}, kOverflow},
        {"visoki", 12, {"4", "1e39"}, kOverflow},

        // Band-pass, first order: L = 40 Z / Fp1, then C = 159000 / (Fp1 Z).
        {"srednji", 6, {"500", "4"}, " L = 0.32 mH     C = 79.50 uF"},
        {"srednji", 6, {"  500", "4"}, " L = 0.32 mH     C = 79.50 uF"},
        {"srednji", 6, {"   500", "4"}, " L = 0.32 mH     C = 79.50 uF"},
        {"srednji", 6, {"5e2", "4"}, " L = 0.32 mH     C = 79.50 uF"},
        {"srednji", 6, {"1000", "8"}, " L = 0.32 mH     C = 19.88 uF"},  // exactly 19.875
        {"srednji", 6, {"300", "8"}, " L = 1.07 mH     C = 66.25 uF"},
        {"srednji", 6, {"500", "-4"}, " L = -0.32 mH     C = -79.50 uF"},
        {"srednji", 6, {"500", "-0.01"}, " L = -0.00 mH     C = -31800.00 uF"},
        {"srednji", 6, {"1e30", "1e-30"}, " L = 0.00 mH     C = 159000.00 uF"},
        // L about 4e34 in the fixed form, C about 1.59e38 in the exponent form.
        {"srednji",
         6,
         {"1e-33", "1"},
         " L = 4##################################.## mH     C =  1.59###############E+0038 uF"},
        {"srednji", 6, {"0", "4"}, kDivZero},
        {"srednji", 6, {"0", "0"}, kInvalid},
        {"srednji", 6, {"500", "0"}, kDivZero},  // at C, after L = 0
        {"srednji", 6, {"500", ""}, kDivZero},
        {"srednji", 6, {"500 ", "4"}, kDivZero},
        {"srednji", 6, {"0,5", "4"}, kDivZero},
        {"srednji", 6, {"", "4"}, kDivZero},
        {"srednji", 6, {"1e-37", "4"}, kOverflow},  // L about 1.6e39
        {"srednji", 6, {"1e39", "4"}, kOverflow},

        // Band-pass, second order: L1, L2 (225 Z / Fp), then C1, C2 (112000 / (Fp Z)).
        {"srednji",
         12,
         {"500", "5000", "4"},
         "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF"},
        {"srednji",
         12,
         {"  500", "5e3", "4"},
         "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF"},
        {"srednji",
         12,
         {"300", "3000", "8"},
         "    L1 = 6.00 mH    L2 = 0.60 mH    C1 = 46.67 uF    C2 = 4.67 uF"},
        // The corners swapped are taken as typed.
        {"srednji",
         12,
         {"5000", "500", "4"},
         "    L1 = 0.18 mH    L2 = 1.80 mH    C1 = 5.60 uF    C2 = 56.00 uF"},
        {"srednji", 12, {"500", "", "4"}, kDivZero},    // at L2, although L1 could be computed
        {"srednji", 12, {"0", "5000", "4"}, kDivZero},  // at L1
        {"srednji", 12, {"0", "5000", "0"}, kInvalid},  // at L1
        // L1 comes before L2: L1's division by zero, not L2's overflow (9e40).
        {"srednji", 12, {"0", "1e-38", "4"}, kDivZero},
        {"srednji", 12, {"500", "0", "4"}, kDivZero},      // at L2
        {"srednji", 12, {"500", "0", "0"}, kInvalid},      // at L2
        {"srednji", 12, {"500", "5000", "0"}, kDivZero},   // at C1, after L1 = L2 = 0
        {"srednji", 12, {"500 ", "5000", "4"}, kDivZero},  // at L1
        {"srednji", 12, {"0", "1e39", "4"}, kOverflow},    // reading Fp2 comes before L1
        {"srednji", 12, {"1e39", "0", "0"}, kOverflow},    // Fp1 is read first
        {"srednji", 12, {"500", "5000", "1e39"}, kOverflow},

        // The coil: L = 7.86 N^2 d0^2 / (9 l + 3 d0 + 10 h) * 10^-6, in mH.
        {"kalem", 0, {"220", "35", "25", "10"}, "1.0838mH"},
        {"kalem", 0, {"  220", "3.5e1", "+25", "10"}, "1.0838mH"},
        {"kalem", 0, {"100", "20", "10", "5"}, "0.1572mH"},  // the quotient exactly 157200
        {"kalem", 0, {"400", "50", "40", "15"}, "4.7636mH"},
        {"kalem", 0, {"220", "35", "0", "0"}, "4.4383mH"},
        {"kalem", 0, {"0", "35", "25", "10"}, "0.0000mH"},
        {"kalem", 0, {"-220", "35", "25", "10"}, "1.0838mH"},
        {"kalem", 0, {"220", "35", "25", "-10"}, "2.0262mH"},
        {"kalem", 0, {"220", "35", "25", "10 "}, "1.4122mH"},  // h counts as 0
        {"kalem", 0, {"220", "35", "25", std::string(300, ' ') + "10"}, "1.4122mH"},
        {"kalem", 0, {"220", "35,5", "25", "10"}, "0.0000mH"},  // d0 counts as 0
        {"kalem", 0, {"5", "1", "1", "1"}, "0.0000mH"},
        {"kalem", 0, {"1e18", "1", "0", "0"}, "26#############################.####mH"},
        {"kalem", 0, {"", "", "", ""}, kInvalid},
        {"kalem", 0, {"0", "30", "-10", "0"}, kInvalid},
        {"kalem", 0, {"220", "30", "-10", "0"}, kDivZero},
        // The quotient (about 2.62e38) is stored as a value before it is scaled.
        {"kalem", 0, {"1e19", "1", "0", "0"}, kOverflow},
        {"kalem", 0, {"220", "1e39", "25", "10"}, kOverflow},
        {"kalem", 0, {"220", "35", "1e39", "10"}, kOverflow},
        {"kalem", 0, {"1e39", "", "", ""}, kOverflow},  // N is read first
    };
    return cases;
}

// "bas 6 \"500\" \"4\"", for failure messages; long texts by their length.
inline std::string Describe(const PageCase& c) {
    std::string s(c.calculator);
    if (c.order != 0) s += " " + std::to_string(c.order);
    for (const std::string& in : c.inputs)
        s +=
            in.size() <= 20 ? " \"" + in + "\"" : " <" + std::to_string(in.size()) + " characters>";
    return s;
}

}  // namespace kordax::cases
