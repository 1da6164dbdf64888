// The library's conversions against the straightforward versions in
// reference.h, on random inputs, in each format this machine has.
#include <cstdlib>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "calc/ext_core.h"
#include "calc/faults.h"
#include "tests/calc/reference.h"

// The formats as named types, so that the test names read ReferenceTest.X<X87>
// rather than spelling out Boost's template.
struct X87 {
    using F = long double;
};
struct Software {
    using F = kordax::detail::SoftExt;
};

namespace kordax {
namespace {

// Smaller counts for slow builds (sanitizers): KORDAX_TEST_SCALE=10 divides by 10.
int Count(int n) {
    const char* scale = std::getenv("KORDAX_TEST_SCALE");
    const int s = scale ? std::atoi(scale) : 1;
    return s > 1 ? n / s : n;
}

template <class F>
reference::Parsed Fast(const std::string& s) {
    try {
        return detail::StrToReal<F>(s).value();
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

template <class Format>
class ReferenceTest : public ::testing::Test {};

#if KORDAX_HAVE_X87_LONG_DOUBLE
using Formats = ::testing::Types<X87, Software>;
#else
using Formats = ::testing::Types<Software>;
#endif
TYPED_TEST_SUITE(ReferenceTest, Formats);

TYPED_TEST(ReferenceTest, StrToRealMatchesOnRandomTexts) {
    using F = typename TypeParam::F;
    reference::TextMaker texts(20240601);
    int overflows = 0, zeros = 0, mismatches = 0;
    const int n = Count(200000);
    for (int i = 0; i < n; ++i) {
        const std::string s = texts.Next();
        const reference::Parsed want = reference::StrToReal<F>(s);
        const reference::Parsed got = Fast<F>(s);
        if (!want) ++overflows;
        if (want && *want == 0) ++zeros;
        if (got != want || (got && std::signbit(*got) != std::signbit(*want))) {
            if (++mismatches <= 10) {
                ADD_FAILURE() << "\"" << s << "\": " << (got ? std::to_string(*got) : "overflow")
                              << " vs reference " << (want ? std::to_string(*want) : "overflow");
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The generator reaches every kind of outcome.
    EXPECT_GT(overflows, n / 100);
    EXPECT_GT(zeros, n / 20);
    EXPECT_LT(zeros, n / 2);
}

TYPED_TEST(ReferenceTest, RealToStrMatchesOnRandomValues) {
    using F = typename TypeParam::F;
    reference::RealMaker values(77);
    std::mt19937 rng(5);
    int mismatches = 0;
    const int n = Count(300000);
    for (int i = 0; i < n; ++i) {
        const double v = values.Next();
        const int width = static_cast<int>(rng() % 30);
        const int decimals = i % 3 == 0 ? 2 : static_cast<int>(rng() % 19);
        const std::string want = reference::RealToStr<F>(v, width, decimals);
        char buf[kMaxText];
        const std::string got(buf, detail::RealToStr<F>(v, width, decimals, buf));
        if (got != want && ++mismatches <= 10) {
            ADD_FAILURE() << v << " (" << width << ", " << decimals << "): \"" << got
                          << "\" vs reference \"" << want << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TYPED_TEST(ReferenceTest, RoundMatchesOnRandomNumbers) {
    using F = typename TypeParam::F;
    using std::ldexp;
    std::mt19937_64 rng(99);
    int mismatches = 0;
    const int n = Count(300000);
    for (int i = 0; i < n; ++i) {
        // Random 64-bit significands around the whole range of a Real, with
        // every fourth one on a tie or one unit beside it.
        std::uint64_t sig = rng() | (std::uint64_t{1} << 63);
        if (i % 4 == 0) sig = (sig & ~((std::uint64_t{1} << 24) - 1)) | (std::uint64_t{1} << 23);
        if (i % 8 == 0) sig += (rng() % 3) - 1;
        if (i % 16 == 0) sig |= (std::uint64_t{1} << 63) - (std::uint64_t{1} << 23);  // carries
        const int e = static_cast<int>(rng() % 264) - 132;
        F x = ldexp(F(sig), e - 63);
        if (rng() % 2) x = -x;
        reference::Parsed got;
        try {
            got = detail::Round(x).value();
        } catch (const EOverflow&) {
        }
        const reference::Parsed want = reference::Round(x);
        if ((got != want || (got && std::signbit(*got) != std::signbit(*want))) &&
            ++mismatches <= 10) {
            ADD_FAILURE() << "sig " << sig << " exp " << e;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace kordax
