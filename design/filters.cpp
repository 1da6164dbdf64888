#include "design/filters.h"

#include <stdexcept>

namespace kordax::design {

const char* Name(Alignment alignment) {
    switch (alignment) {
        case Alignment::Butterworth:
            return "butterworth";
        case Alignment::LinkwitzRiley:
            return "linkwitz-riley";
        case Alignment::Bessel:
            return "bessel";
        case Alignment::Chebyshev:
            return "chebyshev";
    }
    return "?";
}

const char* Name(Pass pass) {
    return pass == Pass::Low ? "low" : "high";
}

bool Exists(int order, Alignment alignment) {
    switch (order) {
        case 1:
        case 2:
            return true;
        case 3:
            return alignment == Alignment::Butterworth;
        case 4:
            return alignment == Alignment::Butterworth || alignment == Alignment::LinkwitzRiley;
        default:
            return false;
    }
}

Ladder Synthesise(Pass, int, Alignment, double, double) {
    throw std::logic_error("Synthesise: not built yet");
}
Ladder BandPass(int, Alignment, double, double, double) {
    throw std::logic_error("BandPass: not built yet");
}
Ladder SeriesBandPass(double, double, double) {
    throw std::logic_error("SeriesBandPass: not built yet");
}

}  // namespace kordax::design
