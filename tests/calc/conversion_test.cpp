// Rounding to a Real, StrToReal, RealToStr and the powers of ten, in the
// format this build computes in.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <boost/multiprecision/cpp_int.hpp>

#include "calc/convert.h"
#include "calc/ext_core.h"
#include "calc/faults.h"
#include "calc/real.h"

namespace kordax {
namespace {

Ext Pow2(int e) {
    using std::ldexp;
    return ldexp(Ext(1), e);
}

// The value of a text, or nullopt when it throws EOverflow.
std::optional<double> Parse(const std::string& s) {
    try {
        return StrToReal(s).value();
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

// ---------------------------------------------------------------- Round

TEST(RoundTest, SmallestMagnitudeAndBelow) {
    EXPECT_EQ(Real::Round(Pow2(-128)).value(), std::ldexp(1.0, -128));
    EXPECT_EQ(Real::Round(-Pow2(-128)).value(), -std::ldexp(1.0, -128));
    // The largest double-extended number below 2^-128 is not rounded up to it.
    const Ext below = Pow2(-128) - Pow2(-128 - 64);
    ASSERT_LT(below, Pow2(-128));
    EXPECT_EQ(Real::Round(below).value(), 0.0);
    EXPECT_EQ(Real::Round(Pow2(-129)).value(), 0.0);
    EXPECT_EQ(Real::Round(Pow2(-16000)).value(), 0.0);
}

TEST(RoundTest, NoNegativeZero) {
    for (const Ext& x : {-Pow2(-129), -(Pow2(-128) - Pow2(-192)), Ext(0), -Ext(0)}) {
        const Real r = Real::Round(x);
        EXPECT_EQ(r.value(), 0.0);
        EXPECT_FALSE(std::signbit(r.value()));
        EXPECT_EQ(r, Real());
    }
}

TEST(RoundTest, FortyFirstBitDecidesAwayFromZero) {
    struct Case {
        Ext x;
        double expected;
    };
    const Case cases[] = {
        // Exactly half way between 1 and 1 + 2^-39: away from zero, not to even.
        {Ext(1) + Pow2(-40), 1 + std::ldexp(1.0, -39)},
        {-(Ext(1) + Pow2(-40)), -(1 + std::ldexp(1.0, -39))},
        // Half way between 1 + 2^-39 and 1 + 2^-38: up as well.
        {Ext(1) + Pow2(-39) + Pow2(-40), 1 + std::ldexp(1.0, -38)},
        // Just below half way: down, whatever the bits after the 41st.
        {Ext(1) + Pow2(-40) - Pow2(-63), 1.0},
        {Ext(1) + Pow2(-41) + Pow2(-42) + Pow2(-63), 1.0},
        // All 40 bits 1 and the 41st too: the carry raises the exponent.
        {Ext(2) - Pow2(-40), 2.0},
        {-(Ext(2) - Pow2(-40)), -2.0},
        {Pow2(100) * (Ext(2) - Pow2(-40)), std::ldexp(1.0, 101)},
        // Exactly 40 bits: unchanged.
        {Ext(2) - Pow2(-39), 2 - std::ldexp(1.0, -39)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Real::Round(c.x).value(), c.expected);
    }
}

TEST(RoundTest, OverflowAtTwoTo127) {
    const Ext limit = Pow2(127) - Pow2(86);  // rounds up to 2^127
    const Ext below = limit - Pow2(63);      // the number just below it
    EXPECT_THROW(Real::Round(limit), EOverflow);
    EXPECT_THROW(Real::Round(-limit), EOverflow);
    EXPECT_THROW(Real::Round(Pow2(127)), EOverflow);
    EXPECT_THROW(Real::Round(Pow2(16000)), EOverflow);
    EXPECT_EQ(Real::Round(below).value(), std::ldexp(1.0, 127) - std::ldexp(1.0, 87));
    EXPECT_EQ(Real::Round(-below).value(), -(std::ldexp(1.0, 127) - std::ldexp(1.0, 87)));
}

TEST(RoundTest, InfinityOverflowsAndNaNIsInvalid) {
    const Ext inf = Ext(1) / Ext(0);  // outside Divide: the format's own infinity
    EXPECT_THROW(Real::Round(inf), EOverflow);
    EXPECT_THROW(Real::Round(inf - inf), EInvalidOp);
}

// ---------------------------------------------------------------- Divide

TEST(DivideTest, FaultsAndQuotient) {
    EXPECT_THROW(Divide(Ext(1), Ext(0)), EZeroDivide);
    EXPECT_THROW(Divide(Ext(-1), -Ext(0)), EZeroDivide);
    EXPECT_THROW(Divide(Ext(0), Ext(0)), EInvalidOp);
    EXPECT_THROW(Divide(-Ext(0), Ext(0)), EInvalidOp);
    EXPECT_EQ(Divide(Ext(636), Ext(500)), Ext(636) / Ext(500));
    EXPECT_EQ(Divide(Ext(0), Ext(5)), Ext(0));
}

TEST(FaultTest, Messages) {
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

// ---------------------------------------------------------------- constants

// sig * 2^(exp - 63) is the double-extended number nearest to num / den, and
// above it: |sig * 2^(exp-63) - num/den| < half a unit in the last place.
void ExpectNearestAbove(detail::ExtBits b, const boost::multiprecision::cpp_int& num,
                        const boost::multiprecision::cpp_int& den) {
    using boost::multiprecision::cpp_int;
    ASSERT_TRUE(b.sig >> 63) << "not normalized";
    // Compare sig * 2^s * den with num * 2^t, s and t chosen to keep both whole.
    const int shift = b.exp - 63;
    cpp_int lhs = cpp_int(b.sig) * den * 2;  // twice, to compare against half an ulp
    cpp_int rhs = num * 2;
    cpp_int ulp = den;  // 2 * (1/2 ulp) * den, scaled like lhs
    if (shift >= 0) {
        lhs <<= shift;
        ulp <<= shift;
    } else {
        rhs <<= -shift;
    }
    const cpp_int diff = lhs - rhs;
    EXPECT_GE(diff, 0) << "below the decimal number";
    EXPECT_LT(diff, ulp) << "not the nearest";
}

TEST(ConstantsTest, PowersOfTenAreNearest) {
    using boost::multiprecision::cpp_int;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const cpp_int p = boost::multiprecision::pow(cpp_int(10), 8 << k);
        const detail::ExtBits b = detail::kTenPow[k];
        // Nearest, above or below: check both neighbours' distances.
        const int shift = b.exp - 63;
        cpp_int v = cpp_int(b.sig);
        cpp_int target = p;
        if (shift >= 0) {
            v <<= shift;
        } else {
            target <<= -shift;
        }
        cpp_int diff = v > target ? cpp_int(v - target) : cpp_int(target - v);
        const cpp_int halfUlp = shift >= 1 ? cpp_int(cpp_int(1) << (shift - 1)) : cpp_int(0);
        if (shift >= 1) {
            EXPECT_LE(diff, halfUlp);
        } else {
            EXPECT_EQ(diff, 0);
        }
    }
    // T0 and T1 are exact.
    EXPECT_EQ(detail::FromBits<Ext>(detail::kTenPow[0]), Ext(100000000));
    EXPECT_EQ(detail::FromBits<Ext>(detail::kTenPow[1]), Ext(std::uint64_t{10000000000000000}));
}

TEST(ConstantsTest, CoilConstantsAreNearestAndAbove) {
    ExpectNearestAbove(detail::kCoilFactor, 786, 100);
    ExpectNearestAbove(detail::kMicro, 1, 1000000);
}

#if KORDAX_HAVE_X87_LONG_DOUBLE
// glibc's strtold rounds correctly to the x87 format.
TEST(ConstantsTest, PatternsMatchStrtold) {
    const char* const tens[] = {"1e8",   "1e16",  "1e32",   "1e64",   "1e128",
                                "1e256", "1e512", "1e1024", "1e2048", "1e4096"};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(detail::FromBits<long double>(detail::kTenPow[k]), std::strtold(tens[k], nullptr))
            << tens[k];
    }
    EXPECT_EQ(detail::FromBits<long double>(detail::kCoilFactor), std::strtold("7.86", nullptr));
    EXPECT_EQ(detail::FromBits<long double>(detail::kMicro), std::strtold("1e-6", nullptr));
}
#endif

// ---------------------------------------------------------------- powers of ten

TEST(PowersOfTenTest, Bounds) {
    const Ext t9 = detail::FromBits<Ext>(detail::kTenPow[9]);
    EXPECT_EQ(ScaleByPowerOfTen(Ext(1), 0), Ext(1));
    EXPECT_EQ(ScaleByPowerOfTen(Ext(3), 1), Ext(30));
    EXPECT_EQ(ScaleByPowerOfTen(Ext(3), -1), Ext(3) / Ext(10));
    EXPECT_EQ(ScaleByPowerOfTen(Ext(1), 27), Ext(1000000000000000000ull) * Ext(1000000000));
    // 4096 takes T9 inside P; one more takes the T9 step first.
    EXPECT_EQ(ScaleByPowerOfTen(Ext(1), 4096), t9);
    EXPECT_EQ(ScaleByPowerOfTen(Ext(1), -4096), Ext(1) / t9);
    EXPECT_EQ(ScaleByPowerOfTen(Ext(7), 4097), (Ext(7) * t9) * Ext(10));
    EXPECT_EQ(ScaleByPowerOfTen(Ext(7), -4097), (Ext(7) / t9) / Ext(10));
    // 10^4998 is beyond the format, 10^-4998 below its smallest numbers.
    using std::isinf;
    EXPECT_TRUE(isinf(ScaleByPowerOfTen(Ext(1), 4998)));
    EXPECT_EQ(ScaleByPowerOfTen(Ext(1), -4998), Ext(0));
    // 10^4932 and 10^-4931 are inside it (within a few units in the last place).
    using std::fabs;
    const Ext big = ScaleByPowerOfTen(Ext(1), 4932);
    EXPECT_FALSE(isinf(big));
    EXPECT_LT(fabs(ScaleByPowerOfTen(big, -4932) - Ext(1)), Pow2(-58));
    const Ext small = ScaleByPowerOfTen(Ext(1), -4931);
    EXPECT_LT(fabs(ScaleByPowerOfTen(small, 4931) - Ext(1)), Pow2(-58));
}

// ---------------------------------------------------------------- StrToReal

struct TextCase {
    std::string text;
    std::optional<double> value;  // nullopt: EOverflow
};

void CheckTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        const std::optional<double> got = Parse(c.text);
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.value);
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.value));
        }
    }
}

// The Real nearest to a decimal number whose value the format holds closely
// enough: the double that strtod gives, rounded to 40 bits.
double Nearest40(double x) {
    return Real::Round(Ext(x)).value();
}

TEST(StrToRealTest, Syntax) {
    CheckTexts({
        {"", 0},
        {"   ", 0},
        {"  12", 12},
        {"12 ", 0},
        {"\t12", 0},
        {"+12", 12},
        {"-12", -12},
        {"--12", 0},
        {"+-12", 0},
        {"+", 0},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"-0", 0},
        {"-0.000", 0},
        {"5.", 5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1,5", 0},
        {"1.5.", 0},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"1e-3", Nearest40(1e-3)},
        {"5.e2", 500},
        {".5e1", 5},
        {"1e", 0},
        {"1e+", 0},
        {"1e-", 0},
        {"e3", 0},
        {".e3", 0},
        {"0x10", 0},
        {"500Hz", 0},
        {"1e3 ", 0},
        {"1 e3", 0},
        {"1e 3", 0},
        {"000123", 123},
        {"1e0003", 1000},
    });
}

TEST(StrToRealTest, HexExponent) {
    CheckTexts({
        {"1e$A", 10000000000},
        {"1e$a", 10000000000},
        {"1e$0a", 10000000000},
        {"1e+$A", 10000000000},
        {"1E-$1f", Nearest40(1e-31)},
        {"1e$", 0},
        {"1e$G", 0},
        {"1e$A ", 0},
        {"1e-$", 0},
        {"1$A", 0},
        {"$A", 0},
    });
}

TEST(StrToRealTest, ExponentBounds) {
    // The exponent itself must lie within -4998..4998: the same number 10^4930
    // overflows when written with the exponent 4998, and is malformed with
    // 4999.
    const std::string tiny67 = "0." + std::string(67, '0') + "1";  // 10^-68
    const std::string tiny68 = "0." + std::string(68, '0') + "1";  // 10^-69
    CheckTexts({
        {tiny67 + "e4998", std::nullopt},
        {tiny68 + "e4999", 0},
        {tiny67 + "e$1386", std::nullopt},
        {tiny68 + "e$1387", 0},
        {"1e4999", 0},
        {"1e-4999", 0},
        {"1e99999999999999999999", 0},
        {"1e4998", 0},   // beyond the format: malformed
        {"1e4933", 0},   // the same
        {"1e-4998", 0},  // below a Real
        {"1e4932", std::nullopt},
        {"1000e4929", std::nullopt},
        {"0.001e4935", std::nullopt},
    });
}

TEST(StrToRealTest, RangeOfReal) {
    CheckTexts({
        {"1.7014e38", Nearest40(1.7014e38)},
        {"1.7015e38", std::nullopt},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        {"3e-39", Nearest40(3e-39)},
        {"2.9e-39", 0},
        {"-2.9e-39", 0},
        {"1e-40", 0},
    });
    EXPECT_NEAR(Parse("1.7014e38").value(), 1.7014000000000468e38, 1e23);
    EXPECT_NEAR(Parse("3e-39").value(), 2.9999999999996433e-39, 1e-53);
    // The largest Real and the first text beyond it.
    const double largest = std::ldexp(1.0, 127) - std::ldexp(1.0, 87);
    EXPECT_EQ(Parse("1.7014118346031e38").value(), largest);
    EXPECT_EQ(Parse("1.7014118346039e38").value(), largest);
    EXPECT_EQ(Parse("1.70141183460392e38"), std::nullopt);
}

TEST(StrToRealTest, DigitsAccumulateInTheFormat) {
    // Beyond 2^64 the mantissa is no longer exact: 20 and more digits go
    // through the rounded x * 10 + d steps, and the result is still the Real
    // nearest to the number for these.
    CheckTexts({
        {"12345678901234567890", 12345678901232533504.0},
        {"18446744073709551615", 18446744073709551616.0},
        {"184467440737095516150e-1", 18446744073709551616.0},
        {"0.000000000000000000000000000000000000001234567890123456789", 0},
        {"00000000000000000000000000000000000000000000000000000000000000000001", 1},
    });
    // 255 characters of digits: 10^254 is beyond a Real, so it overflows.
    EXPECT_EQ(Parse(std::string(255, '9')), std::nullopt);
    // Text beyond the first 255 characters is not looked at.
    EXPECT_EQ(Parse(std::string(255, ' ') + "5").value(), 0.0);
    EXPECT_EQ(Parse(std::string(250, ' ') + "12345x").value(), 12345.0);
}

// ---------------------------------------------------------------- RealToStr

struct FormatCase {
    Real x;
    int width;
    int decimals;
    std::string text;
};

TEST(RealToStrTest, Table) {
    const Real largest = Real::Round(Pow2(127) - Pow2(87));
    const FormatCase cases[] = {
        {Real(), 2, 2, "0.00"},
        {Real(), 2, 4, "0.0000"},
        {Real::Round(Ext(0.125)), 2, 2, "0.13"},
        {Real::Round(Ext(0.375)), 2, 2, "0.38"},
        {StrToReal("0.005"), 2, 2, "0.01"},
        {StrToReal("1.275"), 2, 2, "1.27"},
        {StrToReal("0.0004"), 2, 2, "0.00"},
        {StrToReal("-0.001"), 2, 2, "-0.00"},
        {StrToReal("-0.001"), 2, 4, "-0.0010"},
        {StrToReal("9.996"), 2, 2, "10.00"},
        {StrToReal("99.999"), 2, 2, "100.00"},
        {Real::Round(Ext(1e15)), 2, 2, "1000000000000000.00"},
        {StrToReal("12345678901234567890"), 2, 2, "12345678901232533500.00"},
        {StrToReal("1e36"), 2, 2, "999999999999966543000000000000000000.00"},
        {StrToReal("1.5e36"), 2, 2, " 1.50000000000055428E+0036"},
        {StrToReal("-1.5e36"), 2, 2, "-1.50000000000055428E+0036"},
        {StrToReal("1.7e38"), 2, 4, " 1.70000000000001566E+0038"},
        {largest, 2, 2, " 1.70141183460314489E+0038"},
        {Real::Round(Pow2(-128)), 2, 4, "0.0000"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RealToStr(c.x, c.width, c.decimals), c.text);
    }
}

TEST(RealToStrTest, WidthDecimalsAndCarries) {
    const FormatCase cases[] = {
        {StrToReal("5"), 8, 2, "    5.00"},
        {StrToReal("-5"), 8, 0, "      -5"},
        {StrToReal("12345"), 3, 0, "12345"},
        {StrToReal("12.5"), 0, 0, "13"},
        {StrToReal("0.5"), 0, 0, "1"},
        {StrToReal("0.4"), 0, 0, "0"},
        {StrToReal("-0.4"), 0, 0, "-0"},
        {StrToReal("-0.5"), 0, 0, "-1"},
        {Real::Round(Ext(0.0625)), 2, 1, "0.1"},  // cut before the first digit, which is >= 5
        {StrToReal("0.0049"), 2, 2, "0.00"},      // k = 0, first digit below 5
        {StrToReal("999.9996"), 2, 3, "1000.000"},
        {StrToReal("0.25"), 2, 18, "0.250000000000000000"},
        {StrToReal("1e-20"), 2, 18, "0.000000000000000000"},
        {Real::Round(Pow2(-59)), 2, 18, "0.000000000000000002"},  // 1.73e-18
        // The exponent form ignores the decimals and keeps its 26 characters.
        {StrToReal("1.5e36"), 2, 0, " 1.50000000000055428E+0036"},
        {StrToReal("1.5e36"), 30, 18, "     1.50000000000055428E+0036"},
        {StrToReal("-1.5e36"), 27, 4, " -1.50000000000055428E+0036"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RealToStr(c.x, c.width, c.decimals), c.text);
    }
    // The widest width pads to 255 characters; the buffer form gives the same.
    const std::string wide = RealToStr(StrToReal("1"), 255, 2);
    EXPECT_EQ(wide, std::string(251, ' ') + "1.00");
    char buf[kMaxText];
    ASSERT_EQ(RealToStr(StrToReal("1"), 255, 2, buf), 255u);
    EXPECT_EQ(std::string(buf, 255), wide);
    // Out-of-range widths and decimals are clamped, never a fault.
    EXPECT_EQ(RealToStr(StrToReal("1"), -5, -1), "1");
    EXPECT_EQ(RealToStr(StrToReal("1"), 999, 2).size(), 255u);
    EXPECT_EQ(RealToStr(StrToReal("1"), 0, 40), "1.000000000000000000");
}

TEST(RealToStrTest, EveryBinaryExponent) {
    // 2^b for every Real exponent: the fixed form shows the exact digits of 2^b
    // as far as 18 significant digits go, the exponent form from 10^36 on.
    for (int b = -128; b <= 126; ++b) {
        SCOPED_TRACE(b);
        const double v = std::ldexp(1.0, b);
        const std::string text = RealToStr(Real::Round(Pow2(b)), 0, 18);
        if (v >= 1e36) {
            ASSERT_EQ(text.size(), 26u);
            EXPECT_EQ(text[0], ' ');
            EXPECT_NEAR(std::strtod(text.c_str(), nullptr) / v, 1.0, 1e-17);
        } else {
            // strtod of the text is within half the last printed digit plus
            // the error of 18 significant digits of 2^b.
            const long double back = std::strtold(text.c_str(), nullptr);
            EXPECT_LE(std::fabs(back - v), 0.5e-18L + v * 1e-17L) << text;
        }
    }
}

}  // namespace
}  // namespace kordax
