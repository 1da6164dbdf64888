// The designer's response of the example two-way design (fourth-order
// Linkwitz-Riley at 2.5 kHz, Zobel on the woofer, L-pad on the tweeter, E12
// parts with their coils' resistance, measured loads) at 500 frequencies,
// against ngspice's own AC analysis of the netlist the designer exports for
// it, run through ngspice's shared library in the same process. Both sides
// start from the design: ours builds its networks (winding each coil for its
// resistance) and solves them; ngspice loads the circuit, sets the measured
// loads for each frequency and runs one AC point there. At the end it prints
// how many times faster ours is, and how far the two answers are apart.
#include <benchmark/benchmark.h>
#include <ngspice/sharedspice.h>

#include <algorithm>
#include <complex>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "design/model.h"
#include "design/response.h"

namespace {

using namespace kordax::design;

constexpr int kFrequencies = 500;

struct Fixture {
    Design design;
    std::vector<WayFiles> files;
    std::vector<double> hz;
    std::vector<std::string> circuit;   // the netlist's lines up to .control, then .end
    std::vector<std::string> commands;  // its .control section, one line each
    std::vector<std::string> probes;    // the vectors wrdata writes
};

const Fixture& Data() {
    static const Fixture f = [] {
        Fixture f;
        f.design = LoadDesign(KORDAX_EXAMPLES_DIR "/two-way.json");
        f.files = LoadFiles(f.design, KORDAX_EXAMPLES_DIR);
        f.hz = LogFrequencies(20, 20000, kFrequencies);
        std::istringstream netlist(DesignNetlist(f.design, f.files, f.hz, "unused.data"));
        bool control = false;
        for (std::string line; std::getline(netlist, line);) {
            if (line == ".control") {
                control = true;
            } else if (line == ".endc") {
                control = false;
            } else if (!control) {
                if (line != ".end") f.circuit.push_back(line);
            } else if (line.starts_with("wrdata ")) {
                // "wrdata FILE v(a) i(b) ...": the vectors, read directly instead.
                if (f.probes.empty()) {
                    std::istringstream words(line.substr(7));
                    std::string word;
                    words >> word;
                    while (words >> word) f.probes.push_back(word);
                }
                f.commands.push_back("");  // where the probes are read
            } else if (!line.starts_with("set ") && !line.starts_with("quit")) {
                f.commands.push_back(line);
            }
        }
        f.circuit.push_back(".end");
        return f;
    }();
    return f;
}

int Quiet(char*, int, void*) {
    return 0;
}
int QuietStatus(char*, int, void*) {
    return 0;
}
int Exited(int, NG_BOOL, NG_BOOL, int, void*) {
    return 0;
}

void StartNgspice() {
    static const bool started = [] {
        ngSpice_Init(Quiet, QuietStatus, Exited, nullptr, nullptr, nullptr, nullptr);
        return true;
    }();
    (void)started;
}

void LoadCircuit(const Fixture& f) {
    std::vector<std::string> copy = f.circuit;
    std::vector<char*> lines;
    for (std::string& line : copy) lines.push_back(line.data());
    lines.push_back(nullptr);
    ngSpice_Circ(lines.data());
}

void RemoveCircuit() {
    std::string command = "remcirc";
    ngSpice_Command(command.data());
}

// ngspice's answer from the loaded circuit: for each frequency, each
// probe's value.
std::vector<std::vector<std::complex<double>>> Analyse(const Fixture& f) {
    std::vector<std::vector<std::complex<double>>> out;
    std::string command;
    for (const std::string& c : f.commands) {
        if (!c.empty()) {
            command = c;
            ngSpice_Command(command.data());
            continue;
        }
        std::vector<std::complex<double>>& row = out.emplace_back();
        for (const std::string& p : f.probes) {
            command = p;
            const pvector_info v = ngGet_Vec_Info(command.data());
            if (v == nullptr || v->v_length < 1 || v->v_compdata == nullptr) {
                row.emplace_back(0, 0);
                continue;
            }
            row.emplace_back(v->v_compdata[0].cx_real, v->v_compdata[0].cx_imag);
        }
    }
    return out;
}

std::vector<std::vector<std::complex<double>>> RunNgspice(const Fixture& f) {
    LoadCircuit(f);
    auto out = Analyse(f);
    RemoveCircuit();
    return out;
}

void BM_Kordax(benchmark::State& state) {
    const Fixture& f = Data();
    for (auto _ : state) benchmark::DoNotOptimize(Compute(f.design, f.files, f.hz));
    state.SetItemsProcessed(state.iterations() * kFrequencies);
}

void BM_Ngspice(benchmark::State& state) {
    const Fixture& f = Data();
    StartNgspice();
    for (auto _ : state) benchmark::DoNotOptimize(RunNgspice(f));
    state.SetItemsProcessed(state.iterations() * kFrequencies);
}

// ngspice without reading the circuit again: its analyses alone.
void BM_NgspiceAnalyses(benchmark::State& state) {
    const Fixture& f = Data();
    StartNgspice();
    LoadCircuit(f);
    for (auto _ : state) benchmark::DoNotOptimize(Analyse(f));
    RemoveCircuit();
    state.SetItemsProcessed(state.iterations() * kFrequencies);
}

BENCHMARK(BM_Kordax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ngspice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NgspiceAnalyses)->Unit(benchmark::kMillisecond);

// The largest relative difference between ngspice's and our driver voltages.
double Disagreement() {
    const Fixture& f = Data();
    StartNgspice();
    const auto spice = RunNgspice(f);
    const Response ours = Compute(f.design, f.files, f.hz);
    double worst = 0;
    for (std::size_t i = 0; i < f.hz.size() && i < spice.size(); ++i)
        for (std::size_t w = 0; w < ours.ways.size(); ++w) {
            const std::complex<double> theirs = spice[i][2 * w];
            worst = std::max(worst, std::abs(ours.ways[w].transfer[i] - theirs) / std::abs(theirs));
        }
    return spice.size() == f.hz.size() ? worst : 1;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kordax::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.Ratio("BM_Kordax", "BM_Ngspice");
    if (ratio > 0) {
        std::printf(
            "\nTwo-way design at %d frequencies: %.1fx faster than ngspice (goal 20x: %s)\n",
            kFrequencies, ratio, ratio >= 20 ? "met" : "NOT met");
        const double analyses = reporter.Ratio("BM_Kordax", "BM_NgspiceAnalyses");
        if (analyses > 0)
            std::printf("%.1fx faster than ngspice's analyses alone (the circuit read once)\n",
                        analyses);
        std::printf("largest relative difference from ngspice: %.2g\n", Disagreement());
    }
    benchmark::Shutdown();
    return 0;
}
