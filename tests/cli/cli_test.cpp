// Runs the real kordax-calc (its path in the environment variable KORDAX_CALC)
// and checks standard output, standard error and the exit status.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/run_calc.h"
#include "tests/page_cases.h"

namespace {

using kordax::testing::Result;
using kordax::testing::RunCalc;

struct Case {
    std::vector<std::string> args;
    std::string expected;  // the result line without its newline, or the fault message
};

void PrintTo(const Case& c, std::ostream* os) {
    for (const std::string& a : c.args) {
        if (a.size() <= 20)
            *os << '"' << a << "\" ";
        else
            *os << "<" << a.size() << " characters> ";
    }
}

// A successful request prints its line and a newline, nothing else, exit 0.
class ResultLine : public ::testing::TestWithParam<Case> {};

TEST_P(ResultLine, PrintsTheLineOnStandardOutput) {
    const Result r = RunCalc(GetParam().args);
    EXPECT_EQ(r.out, GetParam().expected + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    NamesAndPageSpellings, ResultLine,
    ::testing::Values(Case{{"BAS", "6", "500", "4"}, " L = 1.27 mH"},
                      Case{{"Bas", "6db/oct", "500", "4"}, " L = 1.27 mH"},
                      Case{{"bAs", "6DB/OCT", "500", "4"}, " L = 1.27 mH"},
                      Case{{"Visoki", "12db/oct", "5000", "4"},
                           " L = 0.18 mH               C = 5.60 uF"},
                      Case{{"SREDNJI", "12Db/Oct", "500", "5000", "4"},
                           "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF"},
                      Case{{"KaLeM", "220", "35", "25", "10"}, "1.0838mH"}));

// The shared table of page cases, each as its own run with the page and the
// texts as arguments: a line on standard output, or a fault's message on
// standard error with exit status 1, and nothing on the other stream.
std::vector<std::string> Arguments(const kordax::cases::PageCase& c) {
    std::vector<std::string> args{std::string(c.calculator)};
    if (c.order != 0) args.push_back(std::to_string(c.order));
    args.insert(args.end(), c.inputs.begin(), c.inputs.end());
    return args;
}

TEST(PageCases, AsArguments) {
    for (const kordax::cases::PageCase& c : kordax::cases::PageCases()) {
        SCOPED_TRACE(kordax::cases::Describe(c));
        const Result r = RunCalc(Arguments(c));
        const std::string& shown = c.IsFault() ? r.err : r.out;
        EXPECT_TRUE(!shown.empty() && shown.back() == '\n' &&
                    kordax::cases::MatchesLine(shown.substr(0, shown.size() - 1), c.expected))
            << "got \"" << shown << "\"\n  expected \"" << c.expected << "\"";
        EXPECT_EQ(c.IsFault() ? r.out : r.err, "");
        EXPECT_EQ(r.status, c.IsFault() ? 1 : 0);
    }
}

// The same cases in one batch run: a line each, in order, faults included.
TEST(PageCases, InOneBatch) {
    std::string input;
    for (const kordax::cases::PageCase& c : kordax::cases::PageCases()) {
        const std::vector<std::string> args = Arguments(c);
        for (std::size_t i = 0; i < args.size(); ++i) input += (i ? "\t" : "") + args[i];
        input += "\n";
    }
    const Result r = RunCalc({"--batch"}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::string line;
    for (const kordax::cases::PageCase& c : kordax::cases::PageCases()) {
        SCOPED_TRACE(kordax::cases::Describe(c));
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(kordax::cases::MatchesLine(line, c.expected))
            << "got \"" << line << "\"\n  expected \"" << c.expected << "\"";
    }
    EXPECT_FALSE(std::getline(lines, line)) << "extra output: " << line;
}

// Wrong usage prints the usage text on standard error, exit 2.
class Usage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(Usage, ExitsWithStatus2) {
    const Result r = RunCalc(GetParam());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: kordax-calc"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    WrongArguments, Usage,
    ::testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"woofer", "6", "500", "4"},
        std::vector<std::string>{"", "6", "500", "4"},
        std::vector<std::string>{"bas", "7", "500", "4"},
        std::vector<std::string>{"bas", "6db", "500", "4"},
        std::vector<std::string>{"bas", " 6", "500", "4"},
        std::vector<std::string>{"bas", "24db/oct", "500", "4"}, std::vector<std::string>{"bas"},
        std::vector<std::string>{"bas", "6"}, std::vector<std::string>{"bas", "6", "500"},
        std::vector<std::string>{"bas", "6", "500", "4", "8"},
        std::vector<std::string>{"srednji", "12", "500", "4"},
        std::vector<std::string>{"kalem", "220", "35", "25"},
        std::vector<std::string>{"kalem", "6", "220", "35", "25", "10"},
        std::vector<std::string>{"--batch", "bas"}, std::vector<std::string>{"--version"}));

TEST(Usage, NamesTheProblem) {
    EXPECT_NE(RunCalc({"woofer", "6", "1", "2"}).err.find("unknown calculator 'woofer'"),
              std::string::npos);
    EXPECT_NE(RunCalc({"bas", "7", "1", "2"}).err.find("unknown page '7'"), std::string::npos);
    EXPECT_NE(RunCalc({"srednji", "12", "1", "2"}).err.find("takes 3 inputs, got 2"),
              std::string::npos);
}

TEST(Help, PrintsUsageOnStandardOutput) {
    const Result r = RunCalc({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("usage: kordax-calc", 0), 0u) << r.out;
    for (const char* page :
         {"bas 6", "bas 12", "srednji 6", "srednji 12", "visoki 6", "visoki 12", "kalem"})
        EXPECT_NE(r.out.find(page), std::string::npos) << page;
}

// Options are recognised only in the first place: later they are field texts.
TEST(Help, IsAnInputTextAfterTheCalculator) {
    const Result r = RunCalc({"bas", "6", "--help", "4"});
    EXPECT_EQ(r.err, "Floating point division by zero.\n");
    EXPECT_EQ(r.status, 1);
}

// Output that cannot be written is reported (exit 3), not lost silently.
TEST(Output, WriteErrorExitsWith3) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const char* path = std::getenv("KORDAX_CALC");
    ASSERT_NE(path, nullptr);
    const std::string calc = std::string("'") + path + "'";
    for (const std::string& command : {calc + " bas 6 500 4", calc + " --help",
                                       "printf 'bas\\t6\\t500\\t4\\n' | " + calc + " --batch"}) {
        const int status = std::system((command + " >/dev/full 2>/dev/null").c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), 3) << command;
    }
}

// --batch: one output line per request line, in order.
TEST(Batch, MixedRequests) {
    const Result r = RunCalc({"--batch"},
                             "bas\t6\t500\t4\n"
                             "visoki\t6\t0\t4\n"
                             "woofer\t6\t500\t4\n"
                             "KALEM\t220\t35\t25\t10\n"
                             "\n"
                             "bas\t7\t500\t4\n"
                             "srednji\t12\t500\t5000\t4\n"
                             "bas\t6\t500\n"
                             "bas\t6\t500\t4\t\n"
                             "bas\t6\t0\t0\n"
                             "srednji\t6db/oct\t500\t4\n"
                             "bas\t6\t1e39\t4\n"
                             "bas\t6\t\t\n");
    EXPECT_EQ(r.out,
              " L = 1.27 mH\n"
              "Floating point division by zero.\n"
              "error: unknown calculator 'woofer'\n"
              "1.0838mH\n"
              "error: empty request\n"
              "error: bas: unknown page '7' (6 or 12)\n"
              "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF\n"
              "error: bas 6 takes 2 inputs, got 1\n"
              "error: bas 6 takes 2 inputs, got 3\n"
              "Invalid floating point operation.\n"
              " L = 0.32 mH     C = 79.50 uF\n"
              "Floating point overflow.\n"
              "Invalid floating point operation.\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 2);
}

TEST(Batch, FaultsAloneExitWith0) {
    const Result r = RunCalc({"--batch"}, "bas\t6\t500\t4\nvisoki\t6\t0\t4\nbas\t6\t0\t0\n");
    EXPECT_EQ(r.out,
              " L = 1.27 mH\n"
              "Floating point division by zero.\n"
              "Invalid floating point operation.\n");
    EXPECT_EQ(r.status, 0);
}

// Line ends: CR LF counts as LF, and text after the last LF is a request too.
TEST(Batch, LineEnds) {
    struct {
        const char* input;
        const char* output;
    } const cases[] = {
        {"bas\t6\t500\t4\r\nkalem\t220\t35\t25\t10\r\n", " L = 1.27 mH\n1.0838mH\n"},
        {"bas\t6\t500\t4\nkalem\t220\t35\t25\t10", " L = 1.27 mH\n1.0838mH\n"},
        {"bas\t6\t500\t4\r\nkalem\t220\t35\t25\t10\r", " L = 1.27 mH\n1.0838mH\n"},
        // Only the CR right before the line end goes: one inside a field stays in
        // its text and so makes that number 0.
        {"bas\t6\t500\t4\r\r\n", " L = 0.00 mH\n"},
    };
    for (const auto& c : cases) {
        const Result r = RunCalc({"--batch"}, c.input);
        EXPECT_EQ(r.out, c.output) << c.input;
        EXPECT_EQ(r.status, 0) << c.input;
    }
}

TEST(Batch, EmptyInputGivesNoOutput) {
    const Result r = RunCalc({"--batch"}, "");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(Batch, EmptyLinesAreMalformed) {
    const Result r = RunCalc({"--batch"}, "\n\r\n");
    EXPECT_EQ(r.out, "error: empty request\nerror: empty request\n");
    EXPECT_EQ(r.status, 2);
}

// Requests far longer than the reading block, and many of them, each get
// exactly their own line.
TEST(Batch, LongLinesAndManyLines) {
    std::string input = "bas\t6\t500\t" + std::string(200000, ' ') + "4\n";
    input += "bas\t6\t500\t" + std::string(254, ' ') + "4" + std::string(200000, 'x') + "\n";
    std::string expected = " L = 0.00 mH\n L = 1.27 mH\n";
    for (int i = 1; i <= 50000; ++i) {
        const std::string z = std::to_string(i % 7);
        input += (i % 3 == 0 ? "visoki\t6\t0\t" : "bas\t6\t159\t") + z + "\n";
        expected += i % 3 == 0 ? "Floating point division by zero.\n" : " L = " + z + ".00 mH\n";
    }
    const Result r = RunCalc({"--batch"}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out == expected)
        << "output differs; " << r.out.size() << " bytes, expected " << expected.size();
}

// A batch request answers exactly what the same request as arguments prints.
TEST(Batch, AgreesWithArguments) {
    const std::vector<std::vector<std::string>> requests = {
        {"bas", "12", "2500", "8"},        {"visoki", "12", "3e3", "6.5"},
        {"srednji", "6", "120", "  16"},   {"srednji", "12", "300", "3000", "8"},
        {"kalem", "100", "20", "-5", "3"}, {"visoki", "6", ".5", "1e$A"},
        {"bas", "6", "1.7014e38", "1"},    {"kalem", "1e20", "1e10", "1", "1"},
    };
    std::string input;
    std::string expected;
    for (const auto& request : requests) {
        const Result one = RunCalc(request);
        expected += one.status == 0 ? one.out : one.err;
        for (std::size_t i = 0; i < request.size(); ++i) input += (i ? "\t" : "") + request[i];
        input += "\n";
    }
    EXPECT_EQ(RunCalc({"--batch"}, input).out, expected);
}

}  // namespace
