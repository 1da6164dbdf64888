// Runs the real kordax-calc (its path in the environment variable KORDAX_CALC)
// with arguments and standard input, and collects what it writes.
#pragma once

#include <string>
#include <vector>

namespace kordax::testing {

struct Result {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Starts kordax-calc with args, feeds it input on standard input and collects
// both output streams until it ends.
Result RunCalc(const std::vector<std::string>& args, const std::string& input = "");

}  // namespace kordax::testing
