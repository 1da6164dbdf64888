#include "tests/design/ngspice.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace kordax::design::testing {

namespace fs = std::filesystem;

std::vector<SpiceRow> RunNgspice(const std::string& netlist, std::size_t networks,
                                 std::string* log) {
    const char* ngspice = KORDAX_NGSPICE;
    if (*ngspice == '\0') {
        ADD_FAILURE() << "ngspice was not found when the build was configured (scripts/deps.sh "
                         "installs it)";
        return {};
    }
    char pattern[] = "/tmp/kordax-ngspice-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary directory";
        return {};
    }
    const fs::path dir(pattern);
    std::ofstream(dir / "circuit.cir") << netlist;
    const std::string command =
        "cd '" + dir.string() + "' && '" + ngspice + "' -b circuit.cir > ngspice.log 2>&1";
    const int status = std::system(command.c_str());
    std::ostringstream output;
    output << std::ifstream(dir / "ngspice.log").rdbuf();
    if (log != nullptr) *log = output.str();

    std::vector<SpiceRow> rows;
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "ngspice failed (status " << status << "):\n" << output.str();
    } else {
        std::ifstream data(dir / kSpiceData);
        std::string line;
        while (std::getline(data, line)) {
            std::istringstream in(line);
            SpiceRow row;
            if (!(in >> row.hz)) continue;
            for (std::size_t w = 0; w < networks; ++w) {
                double vr, vi, ir, ii;
                in >> vr >> vi >> ir >> ii;
                row.voltage.emplace_back(vr, vi);
                row.current.emplace_back(ir, ii);
            }
            if (!in) {
                ADD_FAILURE() << "short line in ngspice's data: " << line;
                break;
            }
            rows.push_back(std::move(row));
        }
    }
    fs::remove_all(dir);
    return rows;
}

void ExpectAgrees(std::complex<double> ours, std::complex<double> spice, const std::string& what) {
    const double magnitude = std::abs(spice);
    const double phase = std::arg(ours / spice);
    EXPECT_LE(std::abs(std::abs(ours) - magnitude), 1e-6 * magnitude)
        << what << ": magnitude " << std::abs(ours) << " against ngspice's " << magnitude;
    EXPECT_LE(std::abs(phase), 1e-6)
        << what << ": phase " << std::arg(ours) << " rad against ngspice's " << std::arg(spice);
}

}  // namespace kordax::design::testing
