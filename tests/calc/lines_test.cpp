// The result lines of the seven calculator pages: what each page writes for
// given input texts, or which fault stops it.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calc/faults.h"
#include "calc/lines.h"

namespace kordax {
namespace {

// What a press of the page's button leads to: its line, or the fault's type.
template <class Fn>
std::string Outcome(Fn&& fn) {
    try {
        return fn();
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EOverflow&) {
        return "EOverflow";
    }
}

// got equals pattern, where each "#" of the pattern matches any digit.
bool Matches(const std::string& got, const std::string& pattern) {
    if (got.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const bool digit = got[i] >= '0' && got[i] <= '9';
        if (pattern[i] == '#' ? !digit : got[i] != pattern[i]) return false;
    }
    return true;
}

struct Case {
    std::vector<std::string> inputs;
    std::string expected;  // the line, or "E..." for a fault; "#" stands for any digit
};

// Runs each case through the page's line function (taking its inputs as a
// span) and compares.
void Check(std::string (*line)(std::span<const std::string_view>), const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::vector<std::string_view> in(c.inputs.begin(), c.inputs.end());
        std::string trace = "inputs:";
        for (const std::string& s : c.inputs) trace += " \"" + s + "\"";
        SCOPED_TRACE(trace);
        const std::string got = Outcome([&] { return line(in); });
        EXPECT_TRUE(Matches(got, c.expected))
            << "got \"" << got << "\"\n  expected \"" << c.expected << "\"";
    }
}

std::string Bas6(std::span<const std::string_view> in) {
    return bas::Line6(in[0], in[1]);
}
std::string Bas12(std::span<const std::string_view> in) {
    return bas::Line12(in[0], in[1]);
}
std::string Visoki6(std::span<const std::string_view> in) {
    return visoki::Line6(in[0], in[1]);
}
std::string Visoki12(std::span<const std::string_view> in) {
    return visoki::Line12(in[0], in[1]);
}
std::string Srednji6(std::span<const std::string_view> in) {
    return srednji::Line6(in[0], in[1]);
}
std::string Srednji12(std::span<const std::string_view> in) {
    return srednji::Line12(in[0], in[1], in[2]);
}
std::string Kalem(std::span<const std::string_view> in) {
    return kalem::Line(in[0], in[1], in[2], in[3]);
}

TEST(BasTest, FirstOrder) {
    Check(Bas6, {
                    {{"500", "4"}, " L = 1.27 mH"},
                    {{"5e2", "4"}, " L = 1.27 mH"},
                    {{"   500", "4"}, " L = 1.27 mH"},
                    {{"+500", "4"}, " L = 1.27 mH"},
                    {{"5088", "4"}, " L = 0.13 mH"},  // exactly 0.125
                    {{"-500", "4"}, " L = -1.27 mH"},
                    {{"1000000", "-4"}, " L = -0.00 mH"},
                    {{"-500", "0"}, " L = 0.00 mH"},  // the quotient -0 becomes 0
                    {{"500", "0"}, " L = 0.00 mH"},
                    {{"500", "4,0"}, " L = 0.00 mH"},
                    {{"1e38", "-1e-5"}, " L = 0.00 mH"},  // below 2^-128: 0 without sign
                    {{"1e-35", "4"}, " L =  6.3################E+0037 mH"},
                    {{"500 ", "4"}, "EZeroDivide"},
                    {{"", "4"}, "EZeroDivide"},
                    {{"0", "4"}, "EZeroDivide"},
                    {{"0", "0"}, "EInvalidOp"},
                    {{"", ""}, "EInvalidOp"},
                    {{"1e-38", "4"}, "EOverflow"},  // L about 6.4e40
                    {{"1e39", "4"}, "EOverflow"},   // the frequency itself
                    // Both inputs are read before L is computed.
                    {{"1e39", "0"}, "EOverflow"},
                    {{"0", "1e39"}, "EOverflow"},
                });
}

TEST(BasTest, SecondOrder) {
    Check(Bas12, {
                     {{"500", "4"}, " L = 1.80 mH     C = 56.00 uF"},
                     {{"-500", "4"}, " L = -1.80 mH     C = -56.00 uF"},
                     {{"1000", "8"}, " L = 1.80 mH     C = 14.00 uF"},
                     {{"1000000", "8"}, " L = 0.00 mH     C = 0.01 uF"},
                     {{"0", "4"}, "EZeroDivide"},    // at L
                     {{"0", "0"}, "EInvalidOp"},     // at L: 0 / 0 comes before C's 112000 / 0
                     {{"500", "0"}, "EZeroDivide"},  // at C, after L = 0
                     {{"", "4"}, "EZeroDivide"},
                     {{"1e-38", "4"}, "EOverflow"},
                 });
}

TEST(VisokiTest, FirstOrder) {
    Check(Visoki6, {
                       {{"5000", "4"}, " C = 7.95 uF"},
                       {{"3000", "8"}, " C = 6.63 uF"},  // exactly 6.625
                       {{"2.5e3", "4"}, " C = 15.90 uF"},
                       {{"-5000", "4"}, " C = -7.95 uF"},
                       {{"5000", "0"}, "EZeroDivide"},
                       {{"0", "0"}, "EZeroDivide"},  // the dividend is the constant
                       {{"5000 ", "4"}, "EZeroDivide"},
                       {{"", "4"}, "EZeroDivide"},
                       {{"1e-16", "1e-16"}, " C =  1.59###############E+0037 uF"},
                       {{"1e-20", "1e-20"}, "EOverflow"},
                   });
}

TEST(VisokiTest, SecondOrder) {
    Check(Visoki12, {
                        {{"5000", "4"}, " L = 0.18 mH               C = 5.60 uF"},
                        {{"3000", "8"}, " L = 0.60 mH               C = 4.67 uF"},
                        {{"2000", "8"}, " L = 0.90 mH               C = 7.00 uF"},
                        {{"5000", "0"}, "EZeroDivide"},
                        // C is computed first: 112000 / 0, not L's 0 / 0.
                        {{"0", "0"}, "EZeroDivide"},
                        {{"0", "4"}, "EZeroDivide"},
                        // L below 2^-128 loses its sign, C keeps it.
                        {{"1e38", "-1e-5"}, " L = 0.00 mH               C = -0.00 uF"},
                        {{"1e-20", "1e-20"}, "EOverflow"},
                    });
}

TEST(SrednjiTest, FirstOrder) {
    Check(Srednji6, {
                        {{"500", "4"}, " L = 0.32 mH     C = 79.50 uF"},
                        {{"  500", "4"}, " L = 0.32 mH     C = 79.50 uF"},
                        {{"5e2", "4"}, " L = 0.32 mH     C = 79.50 uF"},
                        {{"1000", "8"}, " L = 0.32 mH     C = 19.88 uF"},  // exactly 19.875
                        {{"300", "8"}, " L = 1.07 mH     C = 66.25 uF"},
                        {{"500", "-4"}, " L = -0.32 mH     C = -79.50 uF"},
                        {{"500", "-0.01"}, " L = -0.00 mH     C = -31800.00 uF"},
                        {{"1e30", "1e-30"}, " L = 0.00 mH     C = 159000.00 uF"},
                        {{"1e-33", "1"},
                         " L = 4##################################.## mH     C =  "
                         "1.59###############E+0038 uF"},
                        {{"0", "4"}, "EZeroDivide"},
                        {{"0", "0"}, "EInvalidOp"},
                        {{"500", "0"}, "EZeroDivide"},  // at C
                        {{"500 ", "4"}, "EZeroDivide"},
                        {{"0,5", "4"}, "EZeroDivide"},
                        {{"", "4"}, "EZeroDivide"},
                        {{"1e-37", "4"}, "EOverflow"},  // L about 1.6e39
                    });
}

TEST(SrednjiTest, SecondOrder) {
    Check(Srednji12, {
                         {{"500", "5000", "4"},
                          "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF"},
                         {{"300", "3000", "8"},
                          "    L1 = 6.00 mH    L2 = 0.60 mH    C1 = 46.67 uF    C2 = 4.67 uF"},
                         {{"5000", "500", "4"},
                          "    L1 = 0.18 mH    L2 = 1.80 mH    C1 = 5.60 uF    C2 = 56.00 uF"},
                         {{"500", "", "4"}, "EZeroDivide"},  // at L2, although L1 could be computed
                         {{"0", "5000", "4"}, "EZeroDivide"},    // at L1
                         {{"0", "5000", "0"}, "EInvalidOp"},     // at L1
                         {{"500", "0", "4"}, "EZeroDivide"},     // at L2
                         {{"500", "0", "0"}, "EInvalidOp"},      // at L2
                         {{"500", "5000", "0"}, "EZeroDivide"},  // at C1, after L1 = L2 = 0
                         {{"0", "1e39", "4"}, "EOverflow"},      // reading Fp2 comes before L1
                         {{"500", "5000", "1e39"}, "EOverflow"},
                     });
}

TEST(KalemTest, Coil) {
    Check(Kalem, {
                     {{"220", "35", "25", "10"}, "1.0838mH"},
                     {{"100", "20", "10", "5"}, "0.1572mH"},  // quotient exactly 157200
                     {{"400", "50", "40", "15"}, "4.7636mH"},
                     {{"220", "35", "0", "0"}, "4.4383mH"},
                     {{"0", "35", "25", "10"}, "0.0000mH"},
                     {{"-220", "35", "25", "10"}, "1.0838mH"},
                     {{"220", "35", "25", "-10"}, "2.0262mH"},
                     {{"220", "35", "25", "10 "}, "1.4122mH"},  // h counts as 0
                     {{"220", "35,5", "25", "10"}, "0.0000mH"},
                     {{"5", "1", "1", "1"}, "0.0000mH"},
                     {{"", "", "", ""}, "EInvalidOp"},
                     {{"0", "30", "-10", "0"}, "EInvalidOp"},
                     {{"220", "30", "-10", "0"}, "EZeroDivide"},
                     // The quotient (about 2.62e38) is stored before it is scaled.
                     {{"1e19", "1", "0", "0"}, "EOverflow"},
                     {{"1e18", "1", "0", "0"},
                      "26#############################.####mH"},  // 2.62e30, fixed form
                     {{"220", "1e39", "25", "10"}, "EOverflow"},
                 });
}

TEST(LinesTest, OnlyTheFirst255CharactersCount) {
    // As in an edit box: what lies beyond is not read at all.
    const std::string fp = std::string(252, ' ') + "500" + "x";
    EXPECT_EQ(bas::Line6(fp, "4"), " L = 1.27 mH");
    const std::string blanks = std::string(255, ' ') + "500";
    EXPECT_THROW(bas::Line6(blanks, "4"), EZeroDivide);
}

TEST(PagesTest, SevenPagesInMenuOrder) {
    struct Expected {
        std::string_view calculator;
        int order;
        std::vector<std::string_view> defaults;
        std::string line;
    };
    const Expected expected[] = {
        {"bas", 6, {"500", "4"}, " L = 1.27 mH"},
        {"bas", 12, {"500", "4"}, " L = 1.80 mH     C = 56.00 uF"},
        {"srednji", 6, {"500", "4"}, " L = 0.32 mH     C = 79.50 uF"},
        {"srednji",
         12,
         {"500", "5000", "4"},
         "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF"},
        {"visoki", 6, {"5000", "4"}, " C = 7.95 uF"},
        {"visoki", 12, {"5000", "4"}, " L = 0.18 mH               C = 5.60 uF"},
        {"kalem", 0, {"220", "35", "25", "10"}, "1.0838mH"},
    };
    const std::span<const Page> pages = Pages();
    ASSERT_EQ(pages.size(), std::size(expected));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages[i].calculator, expected[i].calculator);
        EXPECT_EQ(pages[i].order, expected[i].order);
        ASSERT_EQ(pages[i].inputs, expected[i].defaults.size());
        EXPECT_EQ(pages[i].line(expected[i].defaults), expected[i].line);
    }
}

}  // namespace
}  // namespace kordax
