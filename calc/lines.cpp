#include "lines.h"

#include <algorithm>
#include <array>
#include <utility>

#include "convert.h"
#include "ext_core.h"
#include "real.h"

namespace kordax {

namespace {

// An input field's value: the text as an edit box holds it (its first 255
// characters), converted at once.
Real Read(std::string_view text) {
    return StrToReal(text.substr(0, std::min(text.size(), detail::kMaxInputText)));
}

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

// Builds a result line from fixed texts and numbers.
class LineBuilder {
  public:
    LineBuilder& operator<<(std::string_view text) {
        line_.append(text);
        return *this;
    }
    LineBuilder& Number(Real x, int decimals) {
        char buf[kMaxRealText];
        line_.append(buf, RealToStr(x, 2, decimals, buf));
        return *this;
    }
    std::string Take() { return std::move(line_); }

  private:
    std::string line_;
};

}  // namespace

namespace bas {

std::string Line6(std::string_view fp, std::string_view z) {
    const Real f = Read(fp);
    const Real r = Read(z);
    const Real l = Inductor(r, k159, f);
    LineBuilder b;
    b << " L = ";
    b.Number(l, 2) << " mH";
    return b.Take();
}

std::string Line12(std::string_view fp, std::string_view z) {
    const Real f = Read(fp);
    const Real r = Read(z);
    const Real l = Inductor(r, k225, f);
    const Real c = Capacitor(k112000, f, r);
    LineBuilder b;
    b << " L = ";
    b.Number(l, 2) << " mH"
                   << "     C = ";
    b.Number(c, 2) << " uF";
    return b.Take();
}

}  // namespace bas

namespace visoki {

std::string Line6(std::string_view fp, std::string_view z) {
    const Real f = Read(fp);
    const Real r = Read(z);
    const Real c = Capacitor(k159000, f, r);
    LineBuilder b;
    b << " C = ";
    b.Number(c, 2) << " uF";
    return b.Take();
}

std::string Line12(std::string_view fp, std::string_view z) {
    const Real f = Read(fp);
    const Real r = Read(z);
    // C first: with a zero input it is C's division that fails.
    const Real c = Capacitor(k112000, f, r);
    const Real l = Inductor(r, k225, f);
    LineBuilder b;
    b << " L = ";
    b.Number(l, 2) << " mH"
                   << "               C = ";
    b.Number(c, 2) << " uF";
    return b.Take();
}

}  // namespace visoki

namespace srednji {

std::string Line6(std::string_view fp1, std::string_view z) {
    const Real f1 = Read(fp1);
    const Real r = Read(z);
    const Real l = Inductor(r, k40, f1);
    const Real c = Capacitor(k159000, f1, r);
    LineBuilder b;
    b << " L = ";
    b.Number(l, 2) << " mH"
                   << "     C = ";
    b.Number(c, 2) << " uF";
    return b.Take();
}

std::string Line12(std::string_view fp1, std::string_view fp2, std::string_view z) {
    const Real f1 = Read(fp1);
    const Real f2 = Read(fp2);
    const Real r = Read(z);
    const Real l1 = Inductor(r, k225, f1);
    const Real l2 = Inductor(r, k225, f2);
    const Real c1 = Capacitor(k112000, f1, r);
    const Real c2 = Capacitor(k112000, f2, r);
    LineBuilder b;
    b << "    L1 = ";
    b.Number(l1, 2) << " mH"
                    << "    L2 = ";
    b.Number(l2, 2) << " mH"
                    << "    C1 = ";
    b.Number(c1, 2) << " uF"
                    << "    C2 = ";
    b.Number(c2, 2) << " uF";
    return b.Take();
}

}  // namespace srednji

namespace kalem {

std::string Line(std::string_view n, std::string_view d0, std::string_view l, std::string_view h) {
    const Real turns = Read(n);
    const Real diameter = Read(d0);
    const Real length = Read(l);
    const Real height = Read(h);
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
    LineBuilder b;
    b.Number(inductance, 4) << "mH";
    return b.Take();
}

}  // namespace kalem

namespace {

std::string Bas6(std::span<const std::string_view> in) {
    return bas::Line6(in[0], in[1]);
}
std::string Bas12(std::span<const std::string_view> in) {
    return bas::Line12(in[0], in[1]);
}
std::string Srednji6(std::span<const std::string_view> in) {
    return srednji::Line6(in[0], in[1]);
}
std::string Srednji12(std::span<const std::string_view> in) {
    return srednji::Line12(in[0], in[1], in[2]);
}
std::string Visoki6(std::span<const std::string_view> in) {
    return visoki::Line6(in[0], in[1]);
}
std::string Visoki12(std::span<const std::string_view> in) {
    return visoki::Line12(in[0], in[1]);
}
std::string Kalem(std::span<const std::string_view> in) {
    return kalem::Line(in[0], in[1], in[2], in[3]);
}

constexpr std::array<Page, 7> kPages = {{
    {"bas", 6, 2, Bas6},
    {"bas", 12, 2, Bas12},
    {"srednji", 6, 2, Srednji6},
    {"srednji", 12, 3, Srednji12},
    {"visoki", 6, 2, Visoki6},
    {"visoki", 12, 2, Visoki12},
    {"kalem", 0, 4, Kalem},
}};

}  // namespace

std::span<const Page> Pages() {
    return kPages;
}

}  // namespace kordax
