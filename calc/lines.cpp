#include "calc/lines.h"

#include <array>

#include "calc/convert.h"
#include "calc/ext_core.h"
#include "calc/real.h"

namespace kordax {

namespace {

// The formula constants, exact in every format.
const Ext k3 = 3;
const Ext k9 = 9;
const Ext k10 = 10;
const Ext k40 = 40;
const Ext k159 = 159;
const Ext k225 = 225;
const Ext k112000 = 112000;
const Ext k159000 = 159000;
// The coil's two constants, the double-extended numbers nearest to 7.86 and
// 10^-6; they are used as they are, not rounded to a Real first.
const Ext k786 = detail::FromBits<Ext>(detail::kCoilFactor);
const Ext kMicro = detail::FromBits<Ext>(detail::kMicro);

// (z * factor) / fp, the inductors.
Real Inductor(Real z, const Ext& factor, Real fp) {
    return Real::Round(Divide(z.ext() * factor, fp.ext()));
}

// factor / (fp * z), the capacitors.
Real Capacitor(const Ext& factor, Real fp, Real z) {
    return Real::Round(Divide(factor, fp.ext() * z.ext()));
}

// A result line: fixed texts as they are, each Real as RealToStr(x, 2, 2).
void Append(std::string& line, std::string_view text) {
    line.append(text);
}
void Append(std::string& line, Real x) {
    char buf[kMaxText];
    line.append(buf, RealToStr(x, 2, 2, buf));
}
template <class... Parts>
std::string Line(const Parts&... parts) {
    std::string line;
    (Append(line, parts), ...);
    return line;
}

}  // namespace

namespace bas {

std::string Line6(std::string_view fp, std::string_view z) {
    const Real f = StrToReal(fp);
    const Real r = StrToReal(z);
    const Real l = Inductor(r, k159, f);
    return Line(" L = ", l, " mH");
}

std::string Line12(std::string_view fp, std::string_view z) {
    const Real f = StrToReal(fp);
    const Real r = StrToReal(z);
    const Real l = Inductor(r, k225, f);
    const Real c = Capacitor(k112000, f, r);
    return Line(" L = ", l, " mH", "     C = ", c, " uF");
}

}  // namespace bas

namespace visoki {

std::string Line6(std::string_view fp, std::string_view z) {
    const Real f = StrToReal(fp);
    const Real r = StrToReal(z);
    const Real c = Capacitor(k159000, f, r);
    return Line(" C = ", c, " uF");
}

std::string Line12(std::string_view fp, std::string_view z) {
    const Real f = StrToReal(fp);
    const Real r = StrToReal(z);
    // C first: with a zero input it is C's division that fails.
    const Real c = Capacitor(k112000, f, r);
    const Real l = Inductor(r, k225, f);
    return Line(" L = ", l, " mH", "               C = ", c, " uF");
}

}  // namespace visoki

namespace srednji {

std::string Line6(std::string_view fp1, std::string_view z) {
    const Real f1 = StrToReal(fp1);
    const Real r = StrToReal(z);
    const Real l = Inductor(r, k40, f1);
    const Real c = Capacitor(k159000, f1, r);
    return Line(" L = ", l, " mH", "     C = ", c, " uF");
}

std::string Line12(std::string_view fp1, std::string_view fp2, std::string_view z) {
    const Real f1 = StrToReal(fp1);
    const Real f2 = StrToReal(fp2);
    const Real r = StrToReal(z);
    const Real l1 = Inductor(r, k225, f1);
    const Real l2 = Inductor(r, k225, f2);
    const Real c1 = Capacitor(k112000, f1, r);
    const Real c2 = Capacitor(k112000, f2, r);
    return Line("    L1 = ", l1, " mH", "    L2 = ", l2, " mH", "    C1 = ", c1, " uF",
                "    C2 = ", c2, " uF");
}

}  // namespace srednji

namespace kalem {

std::string Line(std::string_view n, std::string_view d0, std::string_view l, std::string_view h) {
    const Real turns = StrToReal(n);
    const Real diameter = StrToReal(d0);
    const Real length = StrToReal(l);
    const Real height = StrToReal(h);
    const Ext nd = diameter.ext() * diameter.ext();
    const Ext ndk = nd * k786;
    const Ext nn = turns.ext() * turns.ext();
    const Ext numerator = nn * ndk;
    const Ext d3 = diameter.ext() * k3;
    const Ext sum = length.ext() * k9 + d3;
    const Ext denominator = height.ext() * k10 + sum;
    // The quotient is stored as a Real (with its overflow check) before it is
    // scaled to millihenry.
    const Real quotient = Real::Round(Divide(numerator, denominator));
    const Real inductance = Real::Round(quotient.ext() * kMicro);
    return RealToStr(inductance, 2, 4) + "mH";
}

}  // namespace kalem

namespace {

// Each page's line function, taking its inputs as a span.
using Inputs = std::span<const std::string_view>;
constexpr std::array<Page, 7> kPages = {{
    {"bas", 6, 2, [](Inputs in) { return bas::Line6(in[0], in[1]); }},
    {"bas", 12, 2, [](Inputs in) { return bas::Line12(in[0], in[1]); }},
    {"srednji", 6, 2, [](Inputs in) { return srednji::Line6(in[0], in[1]); }},
    {"srednji", 12, 3, [](Inputs in) { return srednji::Line12(in[0], in[1], in[2]); }},
    {"visoki", 6, 2, [](Inputs in) { return visoki::Line6(in[0], in[1]); }},
    {"visoki", 12, 2, [](Inputs in) { return visoki::Line12(in[0], in[1]); }},
    {"kalem", 0, 4, [](Inputs in) { return kalem::Line(in[0], in[1], in[2], in[3]); }},
}};

}  // namespace

std::span<const Page> Pages() {
    return kPages;
}

}  // namespace kordax
