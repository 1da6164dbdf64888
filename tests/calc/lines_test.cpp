// The result lines of the seven calculator pages: the shared table of page
// cases through the line functions, and the list of pages.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calc/faults.h"
#include "calc/lines.h"
#include "tests/page_cases.h"

namespace kordax {
namespace {

// What a press of the page's button leads to: its line, or the text of the
// fault's message box (what() and a full stop).
std::string Outcome(const Page& page, std::span<const std::string_view> inputs) {
    try {
        return page.line(inputs);
    } catch (const EMathError& e) {
        return std::string(e.what()) + ".";
    }
}

// Every case of the shared table through the line function of its page.
TEST(LinesTest, PageCases) {
    for (const cases::PageCase& c : cases::PageCases()) {
        SCOPED_TRACE(cases::Describe(c));
        const Page* page = nullptr;
        for (const Page& p : Pages())
            if (p.calculator == c.calculator && p.order == c.order) page = &p;
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->inputs, c.inputs.size());
        const std::vector<std::string_view> in(c.inputs.begin(), c.inputs.end());
        const std::string got = Outcome(*page, in);
        EXPECT_TRUE(cases::MatchesLine(got, c.expected))
            << "got \"" << got << "\"\n  expected \"" << c.expected << "\"";
    }
}

// The faults are the three exception types, each with its own message.
TEST(LinesTest, FaultsAreTheirTypes) {
    EXPECT_THROW(bas::Line6("0", "4"), EZeroDivide);
    EXPECT_THROW(bas::Line6("0", "0"), EInvalidOp);
    EXPECT_THROW(bas::Line6("1e39", "4"), EOverflow);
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
