// The division of a 128-bit number by a 64-bit one in 64-bit integers, which
// the targets without a 128-bit integer (i386) use for every decimal
// fraction StrToReal reads: checked by multiplying back, q * v + rem ==
// hi * 2^64 + lo with rem < v, on the cases where a quotient digit needs its
// corrections and on random ones.
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "calc/ext_core.h"

namespace kordax {
namespace {

// a * b as two 64-bit halves, from 32-bit pieces.
void Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo) {
    const std::uint64_t a1 = a >> 32, a0 = a & 0xffffffff, b1 = b >> 32, b0 = b & 0xffffffff;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
    lo = (mid << 32) | (p00 & 0xffffffff);
    hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
}

void ExpectDivides(std::uint64_t hi, std::uint64_t lo, std::uint64_t v) {
    std::uint64_t rem = 0;
    const std::uint64_t q = detail::Divide128By64(hi, lo, v, rem);
    std::uint64_t ph, pl;
    Multiply(q, v, ph, pl);
    const std::uint64_t sl = pl + rem;
    const std::uint64_t sh = ph + (sl < pl);
    EXPECT_TRUE(sh == hi && sl == lo && rem < v)
        << std::hex << hi << ":" << lo << " / " << v << " gave " << q << " rem " << rem;
}

TEST(Divide128Test, CorrectionCases) {
    const std::uint64_t top = std::uint64_t{1} << 63;
    // v1 divides poorly into the top digits: the first estimate is 2^32 or
    // more and must come down, once or twice.
    ExpectDivides(top, 0, top + 1);
    ExpectDivides(top + 0xfffffffe, UINT64_MAX, top + 0xffffffff);
    ExpectDivides(UINT64_MAX - 1, UINT64_MAX, UINT64_MAX);
    ExpectDivides(0, UINT64_MAX, top);
    ExpectDivides(0x7fffffff80000000, 0, 0x8000000000000001);
    ExpectDivides(0xfffffffe00000000, 0xffffffff, 0xffffffff00000001);
    // As StrToReal calls it: 10^19 - 1 over 10^19, and 1 over 10^19.
    ExpectDivides(0x8ac7230489e7ffff >> 1, 0x8ac7230489e7ffffull << 63, 0x8ac7230489e80000);
    ExpectDivides(top >> 1, 0, 0x8ac7230489e80000);
}

TEST(Divide128Test, RandomCases) {
    std::mt19937_64 rng(77);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t v = rng() | (std::uint64_t{1} << 63);
        std::uint64_t hi = rng() >> (rng() % 64);
        if (hi >= v) hi = v - 1;
        ExpectDivides(hi, rng(), v);
    }
}

}  // namespace
}  // namespace kordax
