// The voice-coil model against the way drivers are measured: the textbook
// procedure that reads Fs, Qes and Qms off an impedance curve must give back
// the values the model was made from.
#include "design/load.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "design/network.h"

namespace kordax::design {
namespace {

// The impedance of the load as a network sees it.
Complex NetworkImpedance(const VoiceCoil& coil, double hz) {
    Network net;
    AddLoad(net, Network::kInput, Network::kReturn, {LoadKind::VoiceCoil, 0, coil, ""}, nullptr,
            "driver");
    return net.Solve(hz).InputImpedance();
}

// Where |Z| crosses `level` between lo and hi (|Z| rising towards hi when
// `rising`), by bisection in log frequency.
double Crossing(const VoiceCoil& coil, double level, double lo, double hi, bool rising) {
    for (int i = 0; i < 200; ++i) {
        const double mid = std::sqrt(lo * hi);
        const bool above = std::abs(NetworkImpedance(coil, mid)) > level;
        (above == rising ? hi : lo) = mid;
    }
    return std::sqrt(lo * hi);
}

TEST(VoiceCoilTest, MeasuresAsTheDriverItModels) {
    // The procedure of the loudspeaker cookbooks: r0 = Zmax/Re; f1 and f2
    // where |Z| = Re·√r0; then Fs = √(f1·f2), Qms = Fs·√r0/(f2 − f1),
    // Qes = Qms/(r0 − 1).
    const VoiceCoil drivers[] = {
        {6, 0, 40, 0.4, 4}, {5.6, 0, 38, 0.42, 3.1}, {3.2, 0, 1500, 1.1, 6.5}};
    for (const VoiceCoil& c : drivers) {
        const Complex peak = NetworkImpedance(c, c.fs);
        EXPECT_NEAR(peak.imag(), 0, 1e-9 * c.re);
        const double r0 = peak.real() / c.re;
        EXPECT_NEAR(r0, 1 + c.qms / c.qes, 1e-9);
        const double level = c.re * std::sqrt(r0);
        const double f1 = Crossing(c, level, c.fs / 100, c.fs, true);
        const double f2 = Crossing(c, level, c.fs, c.fs * 100, false);
        const double fs = std::sqrt(f1 * f2);
        const double qms = fs * std::sqrt(r0) / (f2 - f1);
        EXPECT_NEAR(fs, c.fs, 1e-9 * c.fs);
        EXPECT_NEAR(qms, c.qms, 1e-9 * c.qms);
        EXPECT_NEAR(qms / (r0 - 1), c.qes, 1e-9 * c.qes);
    }
}

TEST(VoiceCoilTest, ModelAndNetworkAgree) {
    const VoiceCoil c{6.4, 0.9e-3, 38, 0.42, 3.1};
    for (const double hz : {10.0, 38.0, 200.0, 2500.0, 20000.0}) {
        const Complex a = ImpedanceAt(c, hz), b = NetworkImpedance(c, hz);
        EXPECT_NEAR(std::abs(a - b), 0, 1e-12 * std::abs(a)) << hz;
    }
    // Without a resonance it is Re + jωLe.
    const VoiceCoil plain{6.5, 1.87e-3, 0, 0, 0};
    EXPECT_NEAR(ImpedanceAt(plain, 1000).imag(), 2 * 3.14159265358979 * 1000 * 1.87e-3, 1e-9);
    EXPECT_EQ(ImpedanceAt(plain, 1000).real(), 6.5);
}

TEST(VoiceCoilTest, RefusesWhatIsNoDriver) {
    const VoiceCoil bad[] = {{0, 0, 0, 0, 0},          {-6, 0, 0, 0, 0}, {6, -1e-3, 0, 0, 0},
                             {6, 0, -40, 0.4, 4},      {6, 0, 40, 0, 4}, {6, 0, 40, 0.4, 0},
                             {6, 0, double(NAN), 1, 1}};
    for (const VoiceCoil& c : bad) {
        EXPECT_THROW(Check(c), std::invalid_argument) << c.re << " " << c.le << " " << c.fs;
        Network net;
        EXPECT_THROW(AddLoad(net, Network::kInput, Network::kReturn,
                             {LoadKind::VoiceCoil, 0, c, ""}, nullptr, "driver"),
                     std::invalid_argument);
    }
    Network net;
    EXPECT_THROW(AddLoad(net, Network::kInput, Network::kReturn, {LoadKind::Measured, 0, {}, "x"},
                         nullptr, "driver"),
                 std::invalid_argument);
    EXPECT_THROW(AddLoad(net, Network::kInput, Network::kReturn, {LoadKind::Resistor, 0, {}, ""},
                         nullptr, "driver"),
                 std::invalid_argument);
}

}  // namespace
}  // namespace kordax::design
