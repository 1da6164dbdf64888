// Runs ngspice in batch mode on a netlist of design/netlist.h and reads back
// what its .control section wrote.
#pragma once

#include <complex>
#include <string>
#include <vector>

namespace kordax::design::testing {

// One row per frequency: the frequency, then for each network its probed
// voltage and its current. Fails the current test (and returns no rows) when
// ngspice cannot be run or ends in an error; `log` gets its output.
struct SpiceRow {
    double hz;
    std::vector<std::complex<double>> voltage;
    std::vector<std::complex<double>> current;
};
std::vector<SpiceRow> RunNgspice(const std::string& netlist, std::size_t networks,
                                 std::string* log = nullptr);

// Whether ours agrees with ngspice's value: magnitudes within 1e-6 of
// ngspice's, phases within 1e-6 rad. Adds a failure naming `what` if not.
void ExpectAgrees(std::complex<double> ours, std::complex<double> spice, const std::string& what);

// The data file name that netlists for RunNgspice must write.
inline constexpr const char* kSpiceData = "kordax-ngspice.data";

}  // namespace kordax::design::testing
