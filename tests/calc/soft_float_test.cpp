// The software double-extended format against the x87 unit: the same
// operations on the same operands must give the same sign, exponent and
// significand, bit for bit. Where long double is not the x87 format (arm64)
// there is nothing to compare against, and the one test says so.
//
// The software format has no subnormal numbers (it flushes to 0 below
// 2^-16382), so results that the x87 unit returns as subnormals are skipped;
// nothing in the calculators can get near them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calc/ext_core.h"
#include "calc/faults.h"
#include "tests/calc/reference.h"

namespace kordax {
namespace {

#if !KORDAX_HAVE_X87_LONG_DOUBLE
TEST(SoftFloatTest, NeedsTheX87Format) {
    GTEST_SKIP() << "long double is not the x87 format here";
}
#else

using detail::SoftExt;
using detail::Unpacked;

// At least a million of each operation; KORDAX_TEST_SCALE=10 (sanitizer
// builds) runs a tenth.
int Count(int n) {
    const char* scale = std::getenv("KORDAX_TEST_SCALE");
    const int s = scale ? std::atoi(scale) : 1;
    return s > 1 ? n / s : n;
}

long double Make(std::uint64_t sig, int exp, bool neg) {
    const long double x =
        std::ldexp(static_cast<long double>(sig | (std::uint64_t{1} << 63)), exp - 63);
    return neg ? -x : x;
}

SoftExt ToSoft(long double x) {
    const Unpacked u = detail::Unpack(x);
    if (u.kind == Unpacked::kZero) return u.neg ? -SoftExt(0) : SoftExt(0);
    const SoftExt s = ldexp(SoftExt(u.sig), u.exp - 63);
    return u.neg ? -s : s;
}

bool Same(const Unpacked& a, const Unpacked& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Unpacked::kNaN) return true;
    if (a.neg != b.neg) return false;
    return a.kind != Unpacked::kFinite || (a.sig == b.sig && a.exp == b.exp);
}

std::string Describe(const Unpacked& u) {
    switch (u.kind) {
        case Unpacked::kZero:
            return u.neg ? "-0" : "+0";
        case Unpacked::kInf:
            return u.neg ? "-inf" : "+inf";
        case Unpacked::kNaN:
            return "nan";
        case Unpacked::kFinite:
            break;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%c0x%016llx*2^%d", u.neg ? '-' : '+',
                  static_cast<unsigned long long>(u.sig), u.exp - 63);
    return buf;
}

enum class Op { kAdd, kSub, kMul, kDiv };

// Operand pairs of several kinds: ordinary, exponents 60 to 70 apart (the
// alignment shifts where a subtraction must keep its sticky bits), nearly
// equal (cancellation), and at both ends of the range (overflow to infinity,
// results just above the smallest normal number).
class OperandMaker {
  public:
    explicit OperandMaker(std::uint64_t seed) : rng_(seed) {}

    void Next(Op op, long double& a, long double& b) {
        const int ea = Exp(op);
        int eb;
        std::uint64_t sb = rng_();
        switch (rng_() % 4) {
            case 0:
                eb = ea - 60 - static_cast<int>(rng_() % 11);
                if (rng_() % 2) eb = ea + 60 + static_cast<int>(rng_() % 11);
                break;
            case 1:
                eb = ea;
                sb = sa_ + (rng_() % 64) - 32;  // a few units from a
                break;
            default:
                eb = Exp(op);
                break;
        }
        a = Make(sa_, ea, rng_() % 2);
        b = Make(sb, std::clamp(eb, -16382, 16383), rng_() % 2);
    }

  private:
    int Exp(Op op) {
        sa_ = rng_();
        // Significands with long runs of ones or zeros round at the edges.
        if (rng_() % 8 == 0) sa_ |= (std::uint64_t{1} << (rng_() % 64)) - 1;
        if (rng_() % 8 == 0) sa_ &= ~((std::uint64_t{1} << (rng_() % 64)) - 1);
        switch (rng_() % 5) {
            case 0:  // near the top
                return 16383 - static_cast<int>(rng_() % (op == Op::kMul ? 8200 : 80));
            case 1:  // near the bottom
                return -16382 + static_cast<int>(rng_() % (op == Op::kDiv ? 8200 : 80));
            default:
                return static_cast<int>(rng_() % 401) - 200;
        }
    }

    std::mt19937_64 rng_;
    std::uint64_t sa_ = 0;
};

class SoftFloatTest : public ::testing::TestWithParam<Op> {};

TEST_P(SoftFloatTest, MatchesX87BitForBit) {
    const Op op = GetParam();
    OperandMaker operands(1234 + static_cast<int>(op));
    const int n = Count(1000000);
    int compared = 0, skipped = 0, mismatches = 0, infinities = 0, nearMin = 0;
    for (int i = 0; i < n; ++i) {
        long double a, b;
        operands.Next(op, a, b);
        const SoftExt sa = ToSoft(a), sb = ToSoft(b);
        long double h = 0;
        SoftExt s;
        switch (op) {
            case Op::kAdd:
                h = a + b;
                s = sa + sb;
                break;
            case Op::kSub:
                h = a - b;
                s = sa - sb;
                break;
            case Op::kMul:
                h = a * b;
                s = sa * sb;
                break;
            case Op::kDiv:
                h = a / b;
                s = sa / sb;
                break;
        }
        const Unpacked hu = detail::Unpack(h);
        if (hu.kind == Unpacked::kFinite && hu.exp < -16382) {
            ++skipped;  // an x87 subnormal
            continue;
        }
        if (hu.kind == Unpacked::kInf) ++infinities;
        if (hu.kind == Unpacked::kFinite && hu.exp < -16300) ++nearMin;
        ++compared;
        const Unpacked su = detail::Unpack(s);
        if (!Same(hu, su) && ++mismatches <= 10) {
            ADD_FAILURE() << Describe(detail::Unpack(a)) << " op " << Describe(detail::Unpack(b))
                          << ": x87 " << Describe(hu) << ", software " << Describe(su);
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << compared;
    // Most pairs are compared, and the ends of the range are really reached.
    EXPECT_GT(compared, n * 9 / 10);
    if (op == Op::kMul || op == Op::kAdd) {
        EXPECT_GT(infinities, n / 2000);
    }
    if (op != Op::kMul) {
        EXPECT_GT(nearMin, n / 1000);
    }
    std::printf("compared %d, skipped %d subnormal, %d infinite, %d near the smallest\n", compared,
                skipped, infinities, nearMin);
}

std::string OpName(const ::testing::TestParamInfo<Op>& info) {
    static const char* const names[] = {"Add", "Sub", "Mul", "Div"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftFloatTest,
                         ::testing::Values(Op::kAdd, Op::kSub, Op::kMul, Op::kDiv), OpName);

TEST(SoftFloatConversionTest, FromIntegerMatchesX87) {
    std::mt19937_64 rng(42);
    const int n = Count(1000000);
    int mismatches = 0;
    for (int i = 0; i < n; ++i) {
        // Every bit length, both signs.
        const int bits = static_cast<int>(rng() % 64);
        std::int64_t v = static_cast<std::int64_t>(rng() >> (63 - bits) >> 1);
        if (rng() % 2) v = -v;
        if (i == 0) v = INT64_MIN;
        const Unpacked hu = detail::Unpack(static_cast<long double>(v));
        const Unpacked su = detail::Unpack(SoftExt(v));
        if (!Same(hu, su) && ++mismatches <= 10) ADD_FAILURE() << v;
        const std::uint64_t w = rng() >> (rng() % 64);
        if (!Same(detail::Unpack(static_cast<long double>(w)), detail::Unpack(SoftExt(w))) &&
            ++mismatches <= 10) {
            ADD_FAILURE() << w;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The conversions themselves, run in both formats by the same code.
TEST(SoftFloatConversionTest, StrToRealAgrees) {
    reference::TextMaker texts(31337);
    const int n = Count(300000);
    int mismatches = 0;
    for (int i = 0; i < n; ++i) {
        const std::string s = texts.Next();
        auto parse = [&](auto tag) -> reference::Parsed {
            try {
                return detail::StrToReal<decltype(tag)>(s).value();
            } catch (const EOverflow&) {
                return std::nullopt;
            }
        };
        if (parse(0.0L) != parse(SoftExt()) && ++mismatches <= 10) ADD_FAILURE() << s;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SoftFloatConversionTest, RealToStrAgrees) {
    reference::RealMaker values(4242);
    const int n = Count(300000);
    int mismatches = 0;
    for (int i = 0; i < n; ++i) {
        const double v = values.Next();
        const int decimals = i % 19;
        char h[kMaxText], s[kMaxText];
        const std::size_t hn = detail::RealToStr<long double>(v, 2, decimals, h);
        const std::size_t sn = detail::RealToStr<SoftExt>(v, 2, decimals, s);
        if (std::string(h, hn) != std::string(s, sn) && ++mismatches <= 10) {
            ADD_FAILURE() << v << " " << std::string(h, hn) << " vs " << std::string(s, sn);
        }
    }
    EXPECT_EQ(mismatches, 0);
}
#endif

}  // namespace
}  // namespace kordax
