// Straightforward versions of the conversions, written for clarity rather than
// speed: the mantissa is accumulated digit by digit in the format, every power
// of ten is multiplied together anew, rounding to a Real goes through
// frexp/floor/ldexp, and digits are handled as std::string. The tests compare
// the library's fast code with these on many random inputs.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "calc/convert.h"
#include "calc/ext_core.h"

namespace kordax::reference {

// The outcome of StrToReal: the value, or nullopt for EOverflow.
using Parsed = std::optional<double>;

template <class F>
F TenTo(int k) {  // T_k
    return detail::FromBits<F>(detail::kTenPow[k]);
}

// P for 0 <= n <= 4096: 10^(n mod 8), then times T_k for each set bit k of n div 8.
template <class F>
F PowerOfTen(int n) {
    F p = 1;
    for (int i = 0; i < n % 8; ++i) p = p * F(10);
    const int q = n / 8;
    for (int k = 0; k < 10; ++k) {
        if (q & (1 << k)) p = p * TenTo<F>(k);
    }
    return p;
}

template <class F>
F Scale(F x, int n) {
    if (n > 4096) {
        x = x * TenTo<F>(9);
        n -= 4096;
    } else if (n < -4096) {
        x = x / TenTo<F>(9);
        n += 4096;
    }
    if (n > 0) return x * PowerOfTen<F>(n);
    if (n < 0) return x / PowerOfTen<F>(-n);
    return x;
}

// Rounding to a Real; nullopt for overflow.
template <class F>
Parsed Round(const F& x) {
    using std::fabs;
    using std::floor;
    using std::frexp;
    using std::ldexp;
    using std::signbit;
    const F a = fabs(x);
    if (a < ldexp(F(1), -128)) return 0.0;
    int e;
    const F m = frexp(a, &e);  // a = m * 2^e, 0.5 <= m < 1
    const F s = ldexp(m, 40);  // the 40 bits before the point, the rest after it
    F q = floor(s);
    if (s - q >= F(0.5)) q = q + F(1);
    const F r = ldexp(q, e - 40);
    if (r >= ldexp(F(1), 127)) return std::nullopt;
    const double d = static_cast<double>(r);
    return signbit(x) ? -d : d;
}

template <class F>
Parsed StrToReal(std::string s) {
    if (s.size() > 255) s.resize(255);
    // Split the text into its parts; any part out of place leaves text over.
    static const std::string kDigits = "0123456789";
    static const std::string kHex = "0123456789ABCDEFabcdef";
    std::size_t at = s.find_first_not_of(' ');
    if (at == std::string::npos) return 0.0;
    auto span = [&](const std::string& set) {
        const std::size_t from = at;
        at = std::min(s.find_first_not_of(set, at), s.size());
        return s.substr(from, at - from);
    };
    auto next = [&](const char* chars) {
        if (at < s.size() && std::strchr(chars, s[at]) != nullptr) return s[at++];
        return '\0';
    };
    const bool negative = next("+-") == '-';
    const std::string whole = span(kDigits);
    const bool point = next(".") != '\0';
    const std::string fraction = point ? span(kDigits) : "";
    if (whole.empty() && !point) return 0.0;
    long exponent = 0;
    if (next("eE") != '\0') {
        const bool expNegative = next("+-") == '-';
        const bool hex = next("$") != '\0';
        const std::string digits = span(hex ? kHex : kDigits);
        if (digits.empty()) return 0.0;
        exponent = std::strtol(digits.c_str(), nullptr, hex ? 16 : 10);
        if (exponent > 4998) return 0.0;  // strtol saturates at LONG_MAX
        if (expNegative) exponent = -exponent;
    }
    if (at != s.size()) return 0.0;
    F x = 0;
    for (char c : whole + fraction) {
        x = x * F(10);
        x = x + F(c - '0');
    }
    x = Scale(x, static_cast<int>(exponent - static_cast<long>(fraction.size())));
    using std::isinf;
    using std::isnan;
    if (isinf(x) || isnan(x)) return 0.0;
    if (negative) x = -x;
    return Round(x);
}

// Whole number nearest to y >= 0, ties to even.
template <class F>
F Nearest(const F& y) {
    using std::floor;
    using std::fmod;
    const F f = floor(y);
    const F rest = y - f;
    if (rest > F(0.5) || (rest == F(0.5) && fmod(f, F(2)) == F(1))) return f + F(1);
    return f;
}

template <class F>
std::string RealToStr(double v, int width, int decimals) {
    std::string d;
    int e = 0;
    if (v != 0) {
        const int b = std::ilogb(v);
        const int e0 = static_cast<int>(std::floor(b * 19728 / 65536.0));
        F y = Nearest(Scale(F(std::fabs(v)), 17 - e0));
        e = e0;
        if (y >= F(1e18)) {
            y = Nearest(F(y / F(10)));
            e = e0 + 1;
        }
        d = std::to_string(static_cast<std::uint64_t>(y));
        d.insert(0, 18 - d.size(), '0');
    }
    std::string text;
    if (e >= 36) {
        char exp[16];
        std::snprintf(exp, sizeof exp, "%04d", e);
        text = std::string(v < 0 ? "-" : " ") + d[0] + "." + d.substr(1) + "E+" + exp;
    } else {
        const int k = e + decimals + 1;
        if (k < 0) {
            d.clear();
        } else if (k < static_cast<int>(d.size())) {
            const bool up = d[k] >= '5';
            d.resize(k);
            if (up) {
                int i = k - 1;
                while (i >= 0 && d[i] == '9') d[i--] = '0';
                if (i < 0) {
                    d = "1";
                    ++e;
                } else {
                    ++d[i];
                }
            }
        }
        auto at = [&](int place) {
            const int i = e - place;
            return i >= 0 && i < static_cast<int>(d.size()) ? d[i] : '0';
        };
        if (v < 0) text += '-';
        if (e < 0) text += '0';
        for (int place = e; place >= 0; --place) text += at(place);
        if (decimals > 0) text += '.';
        for (int place = -1; place >= -decimals; --place) text += at(place);
    }
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// ---------------------------------------------------------------- random inputs

// Texts like those typed into the fields, and stranger ones.
class TextMaker {
  public:
    explicit TextMaker(std::uint64_t seed) : rng_(seed) {}

    std::string Next() {
        switch (Pick(8)) {
            case 0:
            case 1:
            case 2:
                return Typed();
            case 3:
                return Long();
            case 4:
                return Extreme();
            case 5:
                return Garbage();
            case 6:
                return NearBounds();
            default:
                return NearTie();
        }
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::string Digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + Pick(10));
        return s;
    }
    std::string Sign() {
        const int r = Pick(6);
        return r == 0 ? "-" : r == 1 ? "+" : "";
    }
    std::string Exponent(int limit) {
        if (Pick(3) != 0) return "";
        const int e = Pick(2 * limit + 1) - limit;
        std::string s = Pick(2) ? "e" : "E";
        if (e < 0) {
            s += '-';
        } else if (Pick(3) == 0) {
            s += '+';
        }
        if (Pick(5) == 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, Pick(2) ? "$%x" : "$%X", std::abs(e));
            return s + buf;
        }
        return s + std::string(Pick(3), '0') + std::to_string(std::abs(e));
    }
    std::string Typed() {
        std::string s(Pick(4) == 0 ? Pick(3) : 0, ' ');
        s += Sign() + Digits(Pick(7));
        if (Pick(2)) s += "." + Digits(Pick(5));
        return s + Exponent(12);
    }
    std::string Long() {
        std::string s = Sign() + Digits(1 + Pick(30));
        if (Pick(2)) s += "." + Digits(Pick(30));
        return s + Exponent(60);
    }
    std::string Extreme() {
        std::string s = Sign() + Digits(1 + Pick(4));
        if (Pick(2)) s += "." + Digits(Pick(80));
        const int e = 4900 + Pick(100);
        return s + (Pick(2) ? "e" : "e-") + std::to_string(e);
    }
    std::string Garbage() {
        static const char alphabet[] = " +-.eE$0123456789aAfFgx,";
        std::string s;
        const int n = Pick(10);
        for (int i = 0; i < n; ++i) s += alphabet[Pick(sizeof alphabet - 1)];
        return s;
    }
    std::string NearBounds() {
        static const char* const stems[] = {"1.701411834603", "1.701411834604", "2.93873587705",
                                            "2.93873587706"};
        const int i = Pick(4);
        return Sign() + stems[i] + Digits(Pick(12)) + (i < 2 ? "e38" : "e-39");
    }
    // The decimal expansion of a number half way between two Reals, cut
    // after 18 to 40 digits: the rounding to 40 bits sees near-ties.
    std::string NearTie() {
        const std::uint64_t sig =
            (std::uint64_t{1} << 40) | (rng_() & ((std::uint64_t{1} << 40) - 1));
        const long double x = std::ldexp(static_cast<long double>(2 * sig + 1), Pick(120) - 100);
        char buf[80];
        std::snprintf(buf, sizeof buf, "%.*Le", 17 + Pick(23), x);
        return buf;
    }

    std::mt19937_64 rng_;
};

// Reals: random bit patterns over the whole range, and values of short
// decimals (the halves and near-halves of everyday results).
class RealMaker {
  public:
    explicit RealMaker(std::uint64_t seed) : rng_(seed) {}

    double Next() {
        if (rng_() % 2 == 0) {
            const std::uint64_t sig =
                (std::uint64_t{1} << 39) | (rng_() & ((std::uint64_t{1} << 39) - 1));
            const int e = static_cast<int>(rng_() % 255) - 128;
            const double v = std::ldexp(static_cast<double>(sig), e - 39);
            return rng_() % 2 ? -v : v;
        }
        const std::uint64_t num = rng_() % 100000000;
        const int scale = static_cast<int>(rng_() % 12);
        const std::string text = std::to_string(num) + "e-" + std::to_string(scale);
        return kordax::StrToReal(text).value();
    }

  private:
    std::mt19937_64 rng_;
};

}  // namespace kordax::reference
