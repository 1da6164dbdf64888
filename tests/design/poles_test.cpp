// The alignments defined by their poles, against the published pole tables
// and the properties the alignments are defined by, and their ladders
// against those transfer functions.

#include "design/poles.h"

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/filters.h"
#include "design/netlist.h"
#include "design/network.h"
#include "tests/design/ladder_eval.h"
#include "tests/design/ngspice.h"

namespace kordax::design {
namespace {

using Complex = std::complex<double>;
using testing::Decibels;
using testing::Transfer;

// A printed pole: −σ ± jω (ω = 0 for a real pole).
struct Printed {
    double sigma, omega;
};

struct PoleCase {
    const char* source;
    Alignment alignment;
    int order;
    std::vector<Printed> poles;
    double unit;  // one unit of the last printed digit
};

void PrintTo(const PoleCase& c, std::ostream* os) {
    *os << c.source << ": " << Name(c.alignment) << " " << c.order;
}

// Each printed pole has a computed pole within one unit of its last digit,
// and every computed pole is printed (the conjugates implied).
void ExpectSamePoles(const std::vector<Complex>& computed, const std::vector<Printed>& printed,
                     double unit) {
    std::size_t count = 0;
    for (const Printed& p : printed) {
        count += p.omega == 0 ? 1 : 2;
        double nearest = INFINITY;
        for (Complex z : computed)
            nearest = std::min(
                nearest, std::max(std::abs(z.real() + p.sigma), std::abs(z.imag() - p.omega)));
        EXPECT_LE(nearest, unit) << "pole " << -p.sigma << " + j" << p.omega;
    }
    EXPECT_EQ(computed.size(), count);
}

class PublishedPoles : public ::testing::TestWithParam<PoleCase> {};

TEST_P(PublishedPoles, AgreeToThePrintedDigits) {
    const PoleCase& c = GetParam();
    ExpectSamePoles(Poles(c.alignment, c.order), c.poles, c.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PublishedPoles,
    ::testing::Values(
        // Winder, Analog and Digital Filter Design (2nd ed.), the 0.1 dB
        // Chebyshev pole table, normalised to the ripple bandwidth.
        PoleCase{"Winder", Alignment::Chebyshev01, 2, {{1.18618, 1.38095}}, 1e-5},
        PoleCase{"Winder", Alignment::Chebyshev01, 3, {{0.48470, 1.20616}, {0.96941, 0}}, 1e-5},
        PoleCase{
            "Winder", Alignment::Chebyshev01, 4, {{0.26416, 1.12261}, {0.63773, 0.46500}}, 1e-5},
        // Williams & Taylor, Electronic Filter Design Handbook, the 0.5 dB
        // and 1 dB Chebyshev pole tables (ripple bandwidth 1 rad/s).
        PoleCase{"Williams & Taylor", Alignment::Chebyshev05, 2, {{0.7128, 1.0040}}, 1e-4},
        PoleCase{
            "Williams & Taylor", Alignment::Chebyshev05, 3, {{0.3132, 1.0219}, {0.6265, 0}}, 1e-4},
        PoleCase{"Williams & Taylor",
                 Alignment::Chebyshev05,
                 4,
                 {{0.1754, 1.0163}, {0.4233, 0.4209}},
                 1e-4},
        PoleCase{"Williams & Taylor", Alignment::Chebyshev1, 2, {{0.5489, 0.8951}}, 1e-4},
        PoleCase{
            "Williams & Taylor", Alignment::Chebyshev1, 3, {{0.2471, 0.9660}, {0.4942, 0}}, 1e-4},
        PoleCase{"Williams & Taylor",
                 Alignment::Chebyshev1,
                 4,
                 {{0.1395, 0.9834}, {0.3369, 0.4073}},
                 1e-4},
        // Zverev, Handbook of Filter Synthesis, and Williams & Taylor: the
        // delay-normalised Bessel poles (group delay 1 s at DC).
        PoleCase{"Zverev", Alignment::BesselDelay, 2, {{1.5000, 0.8660}}, 1e-4},
        PoleCase{"Zverev", Alignment::BesselDelay, 3, {{1.8389, 1.7544}, {2.3222, 0}}, 1e-4},
        PoleCase{"Zverev", Alignment::BesselDelay, 4, {{2.1038, 2.6574}, {2.8962, 0.8672}}, 1e-4},
        // Williams & Taylor, the pole tables of linear phase with an
        // equiripple error of 0.05° and 0.5° (-3 dB at 1 rad/s).
        PoleCase{"Williams & Taylor", Alignment::LinearPhase005, 2, {{1.0087, 0.6680}}, 1e-4},
        PoleCase{"Williams & Taylor",
                 Alignment::LinearPhase005,
                 3,
                 {{0.8541, 1.0725}, {1.0459, 0}},
                 1e-4},
        PoleCase{"Williams & Taylor",
                 Alignment::LinearPhase005,
                 4,
                 {{0.7448, 1.4008}, {0.9648, 0.4748}},
                 1e-4},
        PoleCase{"Williams & Taylor", Alignment::LinearPhase05, 2, {{0.8590, 0.6981}}, 1e-4},
        PoleCase{"Williams & Taylor",
                 Alignment::LinearPhase05,
                 3,
                 {{0.6969, 1.1318}, {0.8257, 0}},
                 1e-4}));

// Linear phase with an equiripple error, read from the ladder itself: there
// is a delay τ for which the phase leaves the line −τ·ω by ±ε alternately,
// as many times as the order, before it falls away, and the level at fc is
// -3.01 dB.
TEST(LinearPhase, ThePhaseErrorRipplesAsStated) {
    const double fc = 1000, r = 8;
    for (const auto& [alignment, stated] :
         {std::pair{Alignment::LinearPhase005, 0.05}, std::pair{Alignment::LinearPhase05, 0.5}}) {
        const double ripple = stated;  // a lambda below takes it
        for (int order = 2; order <= 4; ++order) {
            const Ladder ladder = Synthesise(Pass::Low, order, alignment, fc, r);
            EXPECT_NEAR(Decibels(Transfer(ladder, r, fc)), -3.0103, 1e-4);
            // The unwrapped phase lag (degrees) on a fine grid to 2.5·fc.
            std::vector<double> x, lag;
            double previous = 0, turns = 0;
            for (int i = 1; i <= 5000; ++i) {
                x.push_back(2.5 * i / 5000);
                const double phase = -std::arg(Transfer(ladder, r, fc * x.back()));
                if (phase - previous < -std::numbers::pi) turns += 1;
                previous = phase;
                lag.push_back((phase + 2 * std::numbers::pi * turns) * 180 / std::numbers::pi);
            }
            // For each τ, the error's extremes until it leaves ±3ε; the best τ
            // is the one whose first `order` extremes lie closest to ±ε.
            double best = INFINITY, best_tau = lag[0] / x[0];
            std::vector<double> extremes;
            const auto try_tau = [&](double tau) {
                std::vector<double> found;
                for (std::size_t i = 1; i + 1 < x.size(); ++i) {
                    const double e = tau * x[i] - lag[i];
                    if (std::abs(e) > 3 * ripple) break;
                    const double before = tau * x[i - 1] - lag[i - 1];
                    const double after = tau * x[i + 1] - lag[i + 1];
                    if ((e - before) * (after - e) < 0) found.push_back(e);
                }
                if (found.size() < std::size_t(order)) return;
                found.resize(std::size_t(order));
                double worst = 0;
                for (double e : found) worst = std::max(worst, std::abs(std::abs(e) - ripple));
                if (worst < best) best = worst, extremes = found, best_tau = tau;
            };
            // A coarse search, then a fine one about the best.
            const double slope0 = best_tau;
            for (int i = -1000; i <= 1000; ++i) try_tau(slope0 * (1 + 1e-4 * i));
            const double coarse = best_tau;
            for (int i = -1000; i <= 1000; ++i) try_tau(coarse * (1 + 2e-7 * i));
            ASSERT_EQ(extremes.size(), std::size_t(order)) << Name(alignment) << " " << order;
            EXPECT_LT(best, 0.01 * ripple) << Name(alignment) << " " << order;
            for (std::size_t i = 1; i < extremes.size(); ++i)
                EXPECT_LT(extremes[i] * extremes[i - 1], 0) << Name(alignment) << " " << order;
        }
    }
}

// Winder's Bessel table (Table 3.4) prints the poles scaled to a corner a
// little off -3 dB (by 0.1 % to 0.8 %, differently for each order); its
// shape must be ours: the same poles up to one factor per order, to the
// printed digits. Our own scaling is checked by the level at fc.
TEST(BesselMinus3dB, WindersShapeAndMinus3dBAtTheCorner) {
    const struct {
        int order;
        std::vector<Printed> poles;
    } cases[] = {{2, {{1.1030, 0.6368}}},
                 {3, {{1.0509, 1.0025}, {1.3270, 0}}},
                 {4, {{1.3596, 0.4071}, {0.9877, 1.2476}}}};
    for (const auto& c : cases) {
        const std::vector<Complex> ours = Poles(Alignment::BesselMinus3dB, c.order);
        // The factor from the pole of the lowest Q, printed first or last.
        const Printed& last =
            c.poles.front().omega < c.poles.back().omega ? c.poles.front() : c.poles.back();
        const Complex lowest = ours.back();
        const double scale = std::abs(Complex(last.sigma, last.omega)) / std::abs(lowest);
        std::vector<Complex> scaled;
        for (Complex z : ours) scaled.push_back(z * scale);
        ExpectSamePoles(scaled, c.poles, 1.5e-4);

        double level = 0;
        for (Complex p : ours) level -= 20 * std::log10(std::abs(1.0 - Complex(0, 1) / p));
        EXPECT_NEAR(level, -3.0103, 1e-4) << c.order;
    }
}

// Phase-matched: the low-pass is -45° per order at fc, so the low- and
// high-pass ladders have the same phase there (order 2 and 4: the high-pass
// leads by 180° and 360°) and the order 2 is the Q = 1/√3 section.
TEST(BesselPhaseMatched, PhaseAtTheCorner) {
    const double fc = 2000, r = 8;
    for (int order : {2, 3, 4}) {
        const Complex low = Transfer(Synthesise(Pass::Low, order, Alignment::Bessel, fc, r), r, fc);
        const Complex high =
            Transfer(Synthesise(Pass::High, order, Alignment::Bessel, fc, r), r, fc);
        EXPECT_NEAR(std::arg(low) * 180 / std::numbers::pi, std::remainder(-45.0 * order, 360.0),
                    1e-9)
            << order;
        EXPECT_NEAR(std::remainder(std::arg(high) - std::arg(low) - order * std::numbers::pi / 2,
                                   2 * std::numbers::pi),
                    0, 1e-9)
            << order;
    }
    const std::vector<double> d2 = DenominatorFromPoles(Alignment::Bessel, 2);
    EXPECT_NEAR(d2[1], std::numbers::sqrt3, 1e-12);
    EXPECT_NEAR(d2[2], 1, 1e-12);
}

// Papoulis' printed characteristic polynomials: L2 = ω⁴,
// L3 = 3ω⁶ − 3ω⁴ + ω², L4 = 6ω⁸ − 8ω⁶ + 3ω⁴; and the poles give
// |H|² = 1/(1 + L(ω²)), monotonic and steeper than the Butterworth.
TEST(Legendre, PapoulisPolynomialsAndTheirPoles) {
    const std::vector<std::vector<double>> printed = {{0, 0, 1}, {0, 1, -3, 3}, {0, 0, 3, -8, 6}};
    for (int order = 2; order <= 4; ++order) {
        const std::vector<double>& l = printed[std::size_t(order - 2)];
        const std::vector<double> ours = LegendreCharacteristic(order);
        ASSERT_EQ(ours.size(), l.size()) << order;
        for (std::size_t i = 0; i < l.size(); ++i) EXPECT_NEAR(ours[i], l[i], 1e-12) << order;

        const std::vector<Complex> poles = Poles(Alignment::Legendre, order);
        ASSERT_EQ(poles.size(), std::size_t(order));
        double previous = 1;
        for (double w = 0.05; w < 10; w *= 1.1) {
            double lw = 0;
            for (std::size_t i = 0; i < l.size(); ++i) lw += l[i] * std::pow(w * w, double(i));
            Complex d = 1;
            for (Complex p : poles) d *= 1.0 - Complex(0, w) / p;
            const double h2 = 1 / std::norm(d);
            EXPECT_NEAR(h2, 1 / (1 + lw), 1e-12) << order << " at " << w;
            EXPECT_LT(h2, previous);
            previous = h2;
        }
    }
    // At 2·fc the order 4 is below the Butterworth's -24.1 dB.
    const Ladder l4 = Synthesise(Pass::Low, 4, Alignment::Legendre, 1000, 8);
    EXPECT_LT(Decibels(Transfer(l4, 8, 2000)), -10 * std::log10(1 + std::pow(2.0, 8)) - 3);
}

// The Gaussian's |D(jω)|² is the Maclaurin series of exp(a·ω²) to the
// order's term: its coefficient of ω^(2k) is a^k/k!, and the sum is 2 at fc
// (-3.01 dB). Read from the poles, so the ladder's shape is checked.
TEST(Gaussian, IsTheGaussiansSeries) {
    for (int order = 2; order <= 4; ++order) {
        // |D(jω)|² = D(s)·D(−s) at s = jω, a polynomial in ω².
        const std::vector<double> d = DenominatorFromPoles(Alignment::Gaussian, order);
        std::vector<double> w2(std::size_t(order + 1), 0.0);
        for (std::size_t i = 0; i < d.size(); ++i)
            for (std::size_t j = 0; j < d.size(); ++j)
                if ((i + j) % 2 == 0) {
                    // s^(i+j)·(−1)^j with s² = −ω²
                    const double sign = ((j % 2 == 1) != (((i + j) / 2) % 2 == 1)) ? -1 : 1;
                    w2[(i + j) / 2] += sign * d[i] * d[j];
                }
        const double a = w2[1];
        double factorial = 1, sum = 0;
        for (int k = 0; k <= order; ++k) {
            if (k > 0) factorial *= k;
            EXPECT_NEAR(w2[std::size_t(k)], std::pow(a, k) / factorial, 1e-12) << order << " " << k;
            sum += w2[std::size_t(k)];
        }
        EXPECT_NEAR(sum, 2, 1e-12) << order;
        // Below fc it keeps close to the Gaussian -3.01·(f/fc)² dB.
        const Ladder ladder = Synthesise(Pass::Low, order, Alignment::Gaussian, 1000, 8);
        for (double x = 0.1; x <= 1; x += 0.1)
            EXPECT_NEAR(Decibels(Transfer(ladder, 8, 1000 * x)), -3.0103 * x * x, 0.3)
                << order << " at " << x;
    }
}

// Each ladder realises its alignment: the analysed ladder equals 1/D(s) of
// the poles (low-pass) and 1/D(1/s) (high-pass) along the band; a Chebyshev
// ripples between 0 and ±r dB and leaves the band at fc.
TEST(PoleLadders, AnalysisIsTheTargetTransferFunction) {
    const Alignment families[] = {Alignment::Bessel,         Alignment::BesselDelay,
                                  Alignment::BesselMinus3dB, Alignment::Chebyshev01,
                                  Alignment::Chebyshev05,    Alignment::Chebyshev1,
                                  Alignment::Legendre,       Alignment::Gaussian,
                                  Alignment::LinearPhase005, Alignment::LinearPhase05};
    const double fc = 1800, r = 6;
    for (const Alignment a : families) {
        for (int order = 2; order <= 4; ++order) {
            ASSERT_TRUE(Exists(order, a));
            const std::vector<Complex> poles = Poles(a, order);
            for (Pass pass : {Pass::Low, Pass::High}) {
                const Ladder ladder = Synthesise(pass, order, a, fc, r);
                ASSERT_EQ(ladder.size(), std::size_t(order));
                for (const LadderPart& part : ladder) EXPECT_GT(part.value, 0) << part.name;
                for (double x = 0.02; x < 50; x *= 1.2) {
                    const Complex s(0, pass == Pass::Low ? x : -1 / x);
                    Complex d = 1;
                    for (Complex p : poles) d *= 1.0 - s / p;
                    const Complex got = Transfer(ladder, r, fc * x);
                    EXPECT_LT(std::abs(got * d - 1.0), 1e-9)
                        << Name(a) << " " << order << " " << Name(pass) << " at " << x;
                }
            }
        }
    }
    const struct {
        Alignment alignment;
        double ripple;
    } chebyshev[] = {
        {Alignment::Chebyshev01, 0.1}, {Alignment::Chebyshev05, 0.5}, {Alignment::Chebyshev1, 1}};
    for (const auto& c : chebyshev) {
        for (int order = 2; order <= 4; ++order) {
            const Ladder ladder = Synthesise(Pass::Low, order, c.alignment, fc, r);
            const double edge = order % 2 == 0 ? 0.0 : -c.ripple;
            double low = 0, high = 0;
            for (double x = 0.001; x < 1; x += 0.001) {
                const double db = Decibels(Transfer(ladder, r, fc * x));
                low = std::min(low, db);
                high = std::max(high, db);
            }
            EXPECT_NEAR(high - low, c.ripple, 1e-3) << Name(c.alignment) << " " << order;
            EXPECT_NEAR(Decibels(Transfer(ladder, r, fc)), edge, 1e-9)
                << Name(c.alignment) << " " << order;
        }
    }
}

// ngspice running the ladders of the pole-defined alignments gives their
// transfer functions 1/D(s) from the poles (low-pass) and 1/D(1/s)
// (high-pass), for every family at orders 2 to 4.
TEST(PoleLadders, NgspiceGivesTheTargetTransferFunction) {
    const double fc = 2200, r = 6;
    std::vector<std::unique_ptr<Network>> networks;
    std::vector<SpiceProbe> probes;
    struct Probe {
        Alignment alignment;
        int order;
        Pass pass;
    };
    std::vector<Probe> what;
    for (const Alignment a : kEveryAlignment) {
        if (!FromPoles(a)) continue;
        for (int order = 2; order <= 4; ++order)
            for (Pass pass : {Pass::Low, Pass::High}) {
                auto n = std::make_unique<Network>();
                const int out = n->AddLadder(Synthesise(pass, order, a, fc, r), Network::kInput);
                n->AddResistor(out, Network::kReturn, r, "R");
                probes.push_back({n.get(), out});
                networks.push_back(std::move(n));
                what.push_back({a, order, pass});
            }
    }
    std::vector<double> hz;
    for (double f = 20; f <= 20000; f *= 1.25) hz.push_back(f);
    const auto rows = testing::RunNgspice(
        SpiceNetlist(probes, hz, "* pole ladders", testing::kSpiceData), probes.size());
    ASSERT_EQ(rows.size(), hz.size());
    for (std::size_t i = 0; i < hz.size(); ++i)
        for (std::size_t k = 0; k < what.size(); ++k) {
            const double x = rows[i].hz / fc;
            const Complex s(0, what[k].pass == Pass::Low ? x : -1 / x);
            Complex d = 1;
            for (Complex p : Poles(what[k].alignment, what[k].order)) d *= 1.0 - s / p;
            testing::ExpectAgrees(1.0 / d, rows[i].voltage[k],
                                  std::string(Name(what[k].alignment)) + " " +
                                      std::to_string(what[k].order) + " " + Name(what[k].pass) +
                                      " at " + std::to_string(rows[i].hz) + " Hz");
        }
}

// Third-order Butterworth low- and high-pass sum to an all-pass in either
// polarity: flat within 0.01 dB from 20 Hz to 20 kHz.
TEST(PoleLadders, ThirdOrderButterworthSumsFlat) {
    const double fc = 2500, r = 8;
    const Ladder low = Synthesise(Pass::Low, 3, Alignment::Butterworth, fc, r);
    const Ladder high = Synthesise(Pass::High, 3, Alignment::Butterworth, fc, r);
    for (double sign : {1.0, -1.0})
        for (double f = 20; f <= 20000; f *= 1.05)
            EXPECT_NEAR(Decibels(Transfer(low, r, f) + sign * Transfer(high, r, f)), 0, 0.01)
                << sign << " at " << f;
}

TEST(Poles, RefuseWhatDoesNotExist) {
    EXPECT_THROW(Poles(Alignment::Butterworth, 2), std::invalid_argument);
    EXPECT_THROW(Poles(Alignment::Gaussian, 5), std::invalid_argument);
    EXPECT_THROW(Poles(Alignment::Legendre, 0), std::invalid_argument);
    EXPECT_FALSE(Exists(3, Alignment::Chebyshev));
    EXPECT_FALSE(Exists(3, Alignment::LinkwitzRiley));
}

}  // namespace
}  // namespace kordax::design
