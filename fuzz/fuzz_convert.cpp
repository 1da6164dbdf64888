// Fuzzes StrToReal and RealToStr.
//
// Input: byte 0 is the width (0..255), byte 1 the number of decimals (its value
// mod 19), the rest is the text typed into a field (its first 255 characters).
// The text is read with StrToReal (an overflow is a legal outcome), and the
// value is formatted; the checks below hold for every text and value.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/convert.h"
#include "calc/faults.h"
#include "calc/real.h"

namespace {

void Check(bool ok, const char* what, std::string_view text, double x, int width, int decimals,
           const std::string& shown) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_convert: %s\n  text \"%.*s\"\n  value %.17g (%a)\n", what,
                 static_cast<int>(text.size()), text.data(), x, x);
    std::fprintf(stderr, "  RealToStr(x, %d, %d) = \"%s\"\n", width, decimals, shown.c_str());
    std::abort();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every value is 0 or a 40-bit significand with a magnitude in [2^-128, 2^127).
bool IsReal(double x) {
    if (x == 0) return !std::signbit(x);
    const double m = std::fabs(x);
    if (m < std::ldexp(1.0, -128) || m >= std::ldexp(1.0, 127)) return false;
    int e = 0;
    const double f = std::frexp(m, &e);       // f in [0.5, 1)
    const double scaled = std::ldexp(f, 40);  // an integer when 40 bits suffice
    return scaled == std::floor(scaled);
}

// Characters a number can be made of; a text with any other cannot be one.
bool MayBeNumber(std::string_view text) {
    return text.find_first_not_of(" +-.0123456789eE$abcdefABCDEF") == std::string_view::npos;
}

// "  -12" style integers of at most 18 digits: StrToReal must give exactly the
// rounding of the integer, since 18 digits accumulate without any rounding.
bool IsShortInteger(std::string_view text, std::string_view* digits) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    const std::string_view rest = text.substr(i);
    if (rest.empty() || rest.size() > 18) return false;
    for (char c : rest)
        if (!IsDigit(c)) return false;
    *digits = text;
    return true;
}

void Format(std::string_view text, double x, int width, int decimals) {
    const kordax::Real r = kordax::StrToReal(text);  // same value again: no state
    const std::string shown = kordax::RealToStr(r, width, decimals);
    auto check = [&](bool ok, const char* what) {
        Check(ok, what, text, x, width, decimals, shown);
    };

    char buffer[kordax::kMaxText];
    const std::size_t n = kordax::RealToStr(r, width, decimals, buffer);
    check(std::string_view(buffer, n) == shown, "buffer overload differs");
    check(shown.size() >= static_cast<std::size_t>(width), "shorter than the width");
    check(shown.size() <= kordax::kMaxText, "longer than kMaxText");

    // Padding is blanks only, and only up to the width.
    const std::size_t body_at = shown.find_first_not_of(' ');
    check(body_at != std::string::npos, "only blanks");
    std::string_view body = std::string_view(shown).substr(body_at);
    const bool negative = body[0] == '-';
    check(negative == (x < 0), "sign differs");
    if (negative) body.remove_prefix(1);

    if (std::fabs(x) >= 1e36) {
        // " d.ddddddddddddddddE+dddd" or "-d.dddd...": always 26 characters.
        check(shown.size() == std::max<std::size_t>(26, static_cast<std::size_t>(width)),
              "exponent form is not 26 characters");
        check(body.size() == 25 && IsDigit(body[0]) && body[0] != '0' && body[1] == '.' &&
                  body.substr(19, 2) == "E+" && body.substr(21, 2) == "00",
              "malformed exponent form");
        for (std::size_t i : {0, 2, 3, 10, 18, 21, 22, 23, 24}) check(IsDigit(body[i]), "digit");
        const long double back = std::strtold(shown.c_str(), nullptr);
        check(std::fabs(back - x) <= std::fabs(x) * 1e-16L, "exponent form is far from value");
        return;
    }

    // Fixed form: digits, and "." with exactly `decimals` digits when decimals > 0.
    check(shown.size() == body.size() + body_at + negative, "blanks inside the text");
    if (shown.size() > static_cast<std::size_t>(width))
        check(body_at == 0, "padded beyond the width");
    const std::size_t point = body.find('.');
    if (decimals == 0) {
        check(point == std::string_view::npos, "point without decimals");
    } else {
        check(point != std::string_view::npos && body.size() - point - 1 == std::size_t(decimals),
              "wrong number of decimals");
    }
    const std::string_view integer = body.substr(0, point);
    check(!integer.empty() && (integer.size() == 1 || integer[0] != '0'), "integer part");
    for (char c : body) check(IsDigit(c) || c == '.', "character outside the fixed form");

    // The text rounds the value to the last decimal: within half a unit of that
    // place, give or take what 18 significant digits cannot hold.
    const long double back = std::strtold(shown.c_str(), nullptr);
    const long double half = 0.5L * std::pow(10.0L, -decimals);
    check(std::fabs(back - x) <= half * (1 + 1e-15L) + std::fabs(x) * 1e-17L,
          "fixed form is more than half a unit off");
    // And reading the text back gives a value just as close.
    if (shown.size() <= kordax::kMaxText) {
        const double again = kordax::StrToReal(shown).value();
        check(std::fabs(again - x) <= half * (1 + 1e-15L) + std::fabs(x) * 1e-11L,
              "the text reads back far from the value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int width = data[0];
    const int decimals = data[1] % 19;
    std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    text = text.substr(0, kordax::kMaxText);

    kordax::Real r;
    try {
        r = kordax::StrToReal(text);
    } catch (const kordax::EOverflow&) {
        return 0;  // a number too large for a value
    }
    const double x = r.value();
    Check(IsReal(x), "StrToReal gave no value", text, x, width, decimals, "");
    if (x != 0)
        Check(MayBeNumber(text), "non-zero from a text that is no number", text, x, 0, 0, "");

    std::string_view digits;
    if (IsShortInteger(text, &digits)) {
        const std::string copy(digits);
        const kordax::Real exact =
            kordax::Real::Round(kordax::Ext(std::strtold(copy.c_str(), nullptr)));
        Check(exact == r, "an integer of 18 digits is not rounded once", text, x, 0, 0, "");
    }

    Format(text, x, width, decimals);
    return 0;
}
