// A plain evaluation of a ladder into a resistor, for the synthesis tests: the
// voltage across the load for 1 V from the amplifier, worked back from the
// load (1 V across it) to the amplifier through each element in turn.
#pragma once

#include <complex>
#include <numbers>

#include "design/filters.h"

namespace kordax::design::testing {

inline std::complex<double> Impedance(const LadderPart& part, double f) {
    const std::complex<double> jw(0, 2 * std::numbers::pi * f);
    switch (part.kind) {
        case PartKind::Resistor:
            return part.value;
        case PartKind::Inductor:
            return jw * part.value;
        case PartKind::Capacitor:
            return 1.0 / (jw * part.value);
    }
    return 0;
}

inline std::complex<double> Transfer(const Ladder& ladder, double r, double f) {
    std::complex<double> v = 1, i = 1 / r;  // at the load
    for (auto part = ladder.rbegin(); part != ladder.rend(); ++part) {
        const std::complex<double> z = Impedance(*part, f);
        if (part->series)
            v += z * i;
        else
            i += v / z;
    }
    return 1.0 / v;
}

inline double Decibels(std::complex<double> h) {
    return 20 * std::log10(std::abs(h));
}

}  // namespace kordax::design::testing
