#include "projektant/DesignAccess.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace kordax::projektant {

using design::Design;
using design::FilterType;
using design::Way;

const std::array<FilterType, 4>& PassChoices() {
    static const std::array<FilterType, 4> choices = {FilterType::LowPass, FilterType::HighPass,
                                                      FilterType::BandPass,
                                                      FilterType::SeriesBandPass};
    return choices;
}

QString PassLabel(FilterType type) {
    switch (type) {
        case FilterType::LowPass:
            return QCoreApplication::translate("kordax::projektant::WayEditor", "low-pass");
        case FilterType::HighPass:
            return QCoreApplication::translate("kordax::projektant::WayEditor", "high-pass");
        case FilterType::BandPass:
            return QCoreApplication::translate("kordax::projektant::WayEditor", "band-pass");
        case FilterType::SeriesBandPass:
            return QCoreApplication::translate("kordax::projektant::WayEditor",
                                               "series band-pass (1st order)");
    }
    return {};
}

bool IsBandPass(FilterType type) {
    return type == FilterType::BandPass || type == FilterType::SeriesBandPass;
}

const std::array<design::ESeries, 5>& SeriesChoices() {
    using design::ESeries;
    static const std::array<ESeries, 5> series = {ESeries::E6, ESeries::E12, ESeries::E24,
                                                  ESeries::E48, ESeries::E96};
    return series;
}

namespace {

Way MakeWay(const char* name, FilterType type, double f1, double f2) {
    Way way;
    way.name = name;
    way.filter.type = type;
    way.filter.order = 4;
    way.filter.alignment = design::Alignment::LinkwitzRiley;
    way.filter.f1 = f1;
    way.filter.f2 = f2;
    return way;
}

}  // namespace

Design NewDesign() {
    Design d;
    d.ways = {MakeWay("woofer", FilterType::LowPass, 2500, 0),
              MakeWay("tweeter", FilterType::HighPass, 2500, 0)};
    return d;
}

Design WithWayCount(const Design& design, int n) {
    n = std::clamp(n, 1, 3);
    Design d = design;
    auto& ways = d.ways;
    const int have = static_cast<int>(ways.size());
    if (n == have || have == 0) return d;
    if (n < have) {
        // 3 -> 2: the mid-range goes; 2 -> 1 or 3 -> 1: the woofer stays.
        if (have == 3 && n == 2) {
            ways.erase(ways.begin() + 1);
            ways[1].filter.f1 = ways[0].filter.f1;
        } else {
            ways.resize(1);
        }
        return d;
    }
    const Way low = ways.front();
    if (have == 1) {
        Way tweeter = low;
        tweeter.name = "tweeter";
        tweeter.filter.type = FilterType::HighPass;
        tweeter.response_file.clear();
        ways.push_back(tweeter);
    }
    if (n == 3) {
        // A mid-range from the woofer's corner to two octaves above it (or to
        // the tweeter's, when that lies higher), the tweeter moved up with it.
        Way mid = ways.front();
        mid.name = "mid-range";
        mid.filter.type = FilterType::BandPass;
        mid.response_file.clear();
        const double f1 = std::min(low.filter.f1, 1000.0);
        const double f2 = std::max(ways.back().filter.f1, 4 * f1);
        mid.filter.f1 = f1;
        mid.filter.f2 = f2;
        ways.front().filter.f1 = f1;
        ways.back().filter.f1 = f2;
        ways.insert(ways.begin() + 1, mid);
    }
    return d;
}

}  // namespace kordax::projektant
