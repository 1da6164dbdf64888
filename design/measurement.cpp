#include "design/measurement.h"

#include "design/files.h"
#include "design/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <optional>
#include <utility>

namespace kordax::design {

namespace {

// A response level beyond this is no measurement (and 10^(dB/20) would soon
// overflow).
constexpr double kMaxDecibels = 300;

bool IsSeparator(char c, bool decimal_comma = false) {
    return c == ' ' || c == '\t' || c == ';' || (c == ',' && !decimal_comma);
}

std::vector<std::string_view> Fields(std::string_view line, bool decimal_comma) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSeparator(line[i], decimal_comma)) ++i;
        std::size_t j = i;
        while (j < line.size() && !IsSeparator(line[j], decimal_comma)) ++j;
        if (j > i) fields.push_back(line.substr(i, j - i));
        i = j;
    }
    return fields;
}

// Whether a line without ';' has decimal commas between blank-separated
// numbers ("20,5<tab>85,3<tab>-12,1", as spreadsheets copy and programs write
// in locales with a decimal comma): at least two fields, no '.', and each
// comma, at most one a field, between two digits. "20,85,-12" and
// "20, 85, -12" keep the comma as the separator.
bool BlankSeparatedDecimalCommas(std::string_view line) {
    if (line.find('.') != std::string_view::npos) return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t fields = 0;
    bool comma = false;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j == i) break;
        const std::string_view field = line.substr(i, j - i);
        const std::size_t at = field.find(',');
        if (at != std::string_view::npos) {
            if (field.find(',', at + 1) != std::string_view::npos || at == 0 ||
                at + 1 == field.size() || !digit(field[at - 1]) || !digit(field[at + 1]))
                return false;
            comma = true;
        }
        ++fields;
        i = j;
    }
    return comma && fields >= 2;
}

// Text as UTF-8 from a file that a UTF-16 byte order mark starts (as some
// editors save "Unicode" text); a lone surrogate becomes U+FFFD. Empty for
// any other file.
std::string FromUtf16(std::string_view text) {
    const bool little = text.starts_with("\xFF\xFE"), big = text.starts_with("\xFE\xFF");
    if (!little && !big) return {};
    const auto unit = [&](std::size_t i) -> unsigned {
        const auto a = static_cast<unsigned char>(text[i]),
                   b = static_cast<unsigned char>(text[i + 1]);
        return little ? b * 256u + a : a * 256u + b;
    };
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
        unsigned c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < text.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The whole field as a finite number; a leading '+' is allowed, and with
// decimal_comma a comma is the decimal point.
bool ParseNumber(std::string_view text, double* value, bool decimal_comma = false) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    char copy[64];
    if (decimal_comma && text.find(',') != std::string_view::npos) {
        if (text.size() >= sizeof copy) return false;
        for (std::size_t i = 0; i < text.size(); ++i) copy[i] = text[i] == ',' ? '.' : text[i];
        text = std::string_view(copy, text.size());
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return ec == std::errc() && ptr == end && std::isfinite(*value);
}

// What a column holds.
enum class Role { Frequency, Level, Phase, Real, Imaginary };

// The columns of a file: where each value stands, in what unit.
struct Layout {
    int columns = 3;
    int hz = 0, level = 1, phase = 2, real = -1, imaginary = -1;  // -1: not in the file
    double hz_scale = 1;                                          // 1000 for kHz
    bool radians = false;
    int header_line = 0;  // the line that named the columns, 0 for none

    bool HasPhase() const { return phase >= 0 || real >= 0; }
};

std::string Describe(const Layout& layout, bool impedance) {
    std::vector<std::string> names(static_cast<std::size_t>(layout.columns));
    const auto put = [&](int at, const char* name) {
        if (at >= 0) names[static_cast<std::size_t>(at)] = name;
    };
    put(layout.hz, "frequency");
    put(layout.level, impedance ? "ohms" : "dB");
    put(layout.phase, layout.radians ? "radians" : "degrees");
    put(layout.real, "real part");
    put(layout.imaginary, "imaginary part");
    std::string out;
    for (const std::string& n : names) out.append(out.empty() ? "" : ", ").append(n);
    return out;
}

// The titles of a header line: fields as for numbers, but a quoted title
// ("Freq (Hz)") is one, and a unit in brackets belongs to the title before it
// ("Freq (Hz)" is "Freq(Hz)").
std::vector<std::string> Titles(std::string_view line) {
    std::vector<std::string> titles;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsSeparator(line[i])) {
            ++i;
            continue;
        }
        std::string title;
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            const std::size_t stop = close == std::string_view::npos ? line.size() : close;
            title = line.substr(i + 1, stop - i - 1);
            i = stop + 1;
        } else {
            while (i < line.size() && !IsSeparator(line[i])) {
                const char c = line[i];
                if (c == '(' || c == '[') {
                    const std::size_t close = line.find(c == '(' ? ')' : ']', i);
                    const std::size_t stop = close == std::string_view::npos ? line.size() : close;
                    title += line.substr(i, stop + 1 - i);
                    i = stop + 1;
                } else {
                    title += c;
                    ++i;
                }
            }
        }
        if (!titles.empty() && (title.starts_with('(') || title.starts_with('[')))
            titles.back() += title;
        else
            titles.push_back(title);
    }
    return titles;
}

// A title in lower case without blanks, '°' as "deg" and 'Ω' as "ohm".
std::string Plain(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (text.substr(i, 2) == "\xC2\xB0") {
            out += "deg";
            ++i;
        } else if (text.substr(i, 2) == "\xCE\xA9") {
            out += "ohm";
            ++i;
        } else if (c != ' ' && c != '\t' && c != '_' && c != '"') {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return out;
}

template <std::size_t N>
bool OneOf(std::string_view text, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), text) != std::end(names);
}

// What a column title names, or nothing; unit gets the unit's scale or kind.
struct Title {
    Role role;
    double hz_scale = 1;
    bool radians = false;
};

// Whether a title's name, whatever its unit, is the frequency's.
bool NamesFrequency(std::string_view title) {
    std::string name = Plain(title);
    name.erase(std::min(name.find_first_of("([/"), name.size()));
    return name == "freq" || name == "frequency" || name == "f" || name == "hz" || name == "khz";
}

std::optional<Title> ReadTitle(std::string_view title, bool impedance) {
    std::string name = Plain(title), unit;
    if (const std::size_t open = name.find_first_of("(["); open != std::string::npos) {
        const std::size_t close = name.find_first_of(")]", open);
        if (close == std::string::npos || close + 1 != name.size()) return std::nullopt;
        unit = name.substr(open + 1, close - open - 1);
        name.erase(open);
    } else if (const std::size_t slash = name.find('/'); slash != std::string::npos) {
        unit = name.substr(slash + 1);
        name.erase(slash);
    }
    // A title that is a unit alone ("Hz", "dB", "deg") names its column too.
    if (unit.empty() &&
        (name == "hz" || name == "khz" || name == "deg" || name == "degrees" || name == "rad" ||
         name == "radians" || name.starts_with("db") || name == "ohm" || name == "ohms")) {
        unit = name;
    }
    static constexpr std::string_view kFrequency[] = {"freq", "frequency", "f", "hz", "khz"};
    static constexpr std::string_view kLevelBoth[] = {"mag", "magnitude", "level", "amplitude"};
    static constexpr std::string_view kLevelResponse[] = {"spl", "gain", "response"};
    static constexpr std::string_view kLevelImpedance[] = {"z",    "|z|", "impedance", "imp",
                                                           "zmag", "ohm", "ohms"};
    static constexpr std::string_view kPhase[] = {"phase", "deg", "degree", "degrees", "ph",
                                                  "angle", "arg", "phi",    "rad",     "radians"};
    static constexpr std::string_view kReal[] = {"re", "real", "r", "resistance"};
    static constexpr std::string_view kImaginary[] = {"im", "imag", "imaginary", "x", "reactance"};
    static constexpr std::string_view kOhms[] = {"", "ohm", "ohms", "z"};
    static constexpr std::string_view kDegrees[] = {"", "deg", "degree", "degrees"};
    static constexpr std::string_view kRadians[] = {"rad", "radian", "radians"};
    const bool decibels = unit.starts_with("db");
    if (OneOf(name, kFrequency)) {
        if (unit.empty() || unit == "hz") return Title{Role::Frequency};
        if (unit == "khz") return Title{Role::Frequency, 1000};
        return std::nullopt;
    }
    if (OneOf(name, kPhase)) {
        if (OneOf(unit, kDegrees)) return Title{Role::Phase};
        if (OneOf(unit, kRadians)) return Title{Role::Phase, 1, true};
        return std::nullopt;
    }
    if (impedance && (OneOf(name, kReal) || OneOf(name, kImaginary)))
        return OneOf(unit, kOhms)
                   ? std::optional(Title{OneOf(name, kReal) ? Role::Real : Role::Imaginary})
                   : std::nullopt;
    const bool level = OneOf(name, kLevelBoth) || name.starts_with("db") ||
                       (impedance ? OneOf(name, kLevelImpedance) : OneOf(name, kLevelResponse));
    if (level && (impedance ? OneOf(unit, kOhms) : unit.empty() || decibels))
        return Title{Role::Level};
    return std::nullopt;
}

bool IsComment(std::string_view line) {
    return line.starts_with('*') || line.starts_with('#') || line.starts_with(';') ||
           line.starts_with('\'') || line.starts_with("//");
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string Number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", x);
    return text;
}

}  // namespace

Measurement::Measurement(MeasurementKind kind, std::vector<MeasurementPoint> points, bool has_phase)
    : kind_(kind), has_phase_(has_phase), points_(std::move(points)) {
    if (points_.size() < 2) throw std::invalid_argument("a measurement needs at least two points");
    double unwrapped = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const MeasurementPoint& p = points_[i];
        if (!std::isfinite(p.hz) || p.hz <= 0 || !std::isfinite(p.level) ||
            !std::isfinite(p.degrees))
            throw std::invalid_argument("a measurement point is not finite");
        if (!has_phase_ && p.degrees != 0)
            throw std::invalid_argument("a measurement without phase has a phase");
        if (kind_ == MeasurementKind::Impedance && p.level < 0)
            throw std::invalid_argument("an impedance is negative");
        if (kind_ == MeasurementKind::Response && std::abs(p.level) > kMaxDecibels)
            throw std::invalid_argument("a level is out of range");
        if (i > 0 && p.hz <= points_[i - 1].hz)
            throw std::invalid_argument("frequencies do not increase");
        const double rad = p.degrees * (std::numbers::pi / 180);
        if (i == 0) {
            unwrapped = rad;
        } else {
            // The step to this point's phase, taken as the shortest way round.
            double step = std::remainder(rad - unwrapped, 2 * std::numbers::pi);
            unwrapped += step;
        }
        log_hz_.push_back(std::log(p.hz));
        unwrapped_.push_back(unwrapped);
    }
}

std::complex<double> Measurement::At(double hz) const {
    double level, phase;
    if (!(hz > points_.front().hz)) {
        level = points_.front().level;
        phase = unwrapped_.front();
    } else if (hz >= points_.back().hz) {
        level = points_.back().level;
        phase = unwrapped_.back();
    } else {
        const auto above =
            std::upper_bound(points_.begin(), points_.end(), hz,
                             [](double f, const MeasurementPoint& p) { return f < p.hz; });
        const auto i = static_cast<std::size_t>(above - points_.begin());
        const double t = (std::log(hz) - log_hz_[i - 1]) / (log_hz_[i] - log_hz_[i - 1]);
        level = points_[i - 1].level + t * (points_[i].level - points_[i - 1].level);
        phase = unwrapped_[i - 1] + t * (unwrapped_[i] - unwrapped_[i - 1]);
    }
    const double magnitude =
        kind_ == MeasurementKind::Impedance ? level : std::pow(10.0, level / 20);
    return std::polar(magnitude, phase);
}

Measurement ParseMeasurement(std::string_view text, MeasurementKind kind, std::string_view name) {
    const bool impedance = kind == MeasurementKind::Impedance;
    std::vector<MeasurementPoint> points;
    int number = 0;
    const auto fail_at = [&](int line, const std::string& what) -> MeasurementError {
        return MeasurementError(std::string(name) + ":" + std::to_string(line) + ": " + what, line);
    };
    const auto fail = [&](const std::string& what) { return fail_at(number, what); };

    // The lines of text before the first point that may name the columns.
    struct HeaderLine {
        int number;
        std::vector<std::string> titles;
        bool comment;
    };
    std::vector<HeaderLine> headers;
    Layout layout;
    bool has_layout = false;

    // The columns the header names, or an error naming what it found.
    const auto from_header = [&](const HeaderLine& h) {
        Layout l;
        l.columns = static_cast<int>(h.titles.size());
        l.level = l.phase = -1;
        l.header_line = h.number;
        std::string found;
        for (const std::string& t : h.titles)
            found.append(found.empty() ? "" : ", ").append(Quote(t));
        const auto refuse = [&](const std::string& why) {
            return fail_at(h.number, "the header names the columns " + found + ": " + why);
        };
        int* const slots[] = {&l.hz, &l.level, &l.phase, &l.real, &l.imaginary};
        for (int* slot : slots) *slot = -1;
        for (std::size_t i = 0; i < h.titles.size(); ++i) {
            const std::optional<Title> t = ReadTitle(h.titles[i], impedance);
            if (!t)
                throw refuse(Quote(h.titles[i]) + " is no column of " +
                             (impedance ? "an impedance" : "a response") +
                             " (frequency in Hz or kHz, then " +
                             (impedance ? "ohms and phase, or real and imaginary parts"
                                        : "dB and phase, or dB alone") +
                             "; phase in degrees or radians)");
            int* slot = slots[static_cast<int>(t->role)];
            if (*slot >= 0) throw refuse(Quote(h.titles[i]) + " names a column twice");
            *slot = static_cast<int>(i);
            if (t->role == Role::Frequency) l.hz_scale = t->hz_scale;
            if (t->role == Role::Phase) l.radians = t->radians;
        }
        if (l.hz < 0) throw refuse("no frequency");
        const bool parts = l.real >= 0 || l.imaginary >= 0;
        if (parts && (l.real < 0 || l.imaginary < 0 || l.level >= 0 || l.phase >= 0))
            throw refuse("real and imaginary parts go together, without level or phase");
        if (!parts && l.level < 0) throw refuse(impedance ? "no ohms" : "no level in dB");
        if (impedance && !parts && l.phase < 0) throw refuse("an impedance needs its phase");
        return l;
    };
    // Whether a header line names the columns (see measurement.h).
    const auto names_columns = [&](const HeaderLine& h, std::size_t numbers) {
        if (h.titles.empty()) return false;
        if (!NamesFrequency(h.titles.front())) return false;
        if (!h.comment || h.titles.size() == numbers) return true;
        return std::all_of(h.titles.begin(), h.titles.end(), [&](const std::string& t) {
            return ReadTitle(t, impedance).has_value();
        });
    };

    if (const std::string utf8 = FromUtf16(text); !utf8.empty())
        return ParseMeasurement(utf8, kind, name);
    // Bytes no text file holds, for the message of a file without points.
    const bool binary = text.find('\0') != std::string_view::npos;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte order mark
    // The end-of-file mark (Ctrl-Z) that DOS programs wrote after the text.
    if (const std::size_t last = text.find_last_not_of(" \t\r\n");
        last != std::string_view::npos && text[last] == '\x1A')
        text = text.substr(0, last);
    while (!text.empty()) {
        ++number;
        // A line ends at LF, CR LF or a CR alone (as old programs write).
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = Trim(text.substr(0, end));
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end != std::string_view::npos && text[end] == '\r' && next < text.size() &&
            text[next] == '\n')
            ++next;
        text = text.substr(next);
        if (line.empty()) continue;
        if (IsComment(line)) {
            if (points.empty()) {
                std::string_view rest = line.substr(line.starts_with("//") ? 2 : 1);
                headers.push_back({number, Titles(Trim(rest)), true});
            }
            continue;
        }

        const bool decimal_comma =
            line.find(';') != std::string_view::npos || BlankSeparatedDecimalCommas(line);
        const std::vector<std::string_view> fields = Fields(line, decimal_comma);
        double first = 0;
        if (points.empty() &&
            (fields.empty() || !ParseNumber(fields.front(), &first, decimal_comma))) {
            headers.push_back({number, Titles(line), false});  // a header line
            continue;
        }
        if (!has_layout) {
            // The first point: the header, or the count of its numbers, says
            // what the columns are.
            const auto named = std::find_if(headers.rbegin(), headers.rend(), [&](const auto& h) {
                return names_columns(h, fields.size());
            });
            if (named != headers.rend()) {
                layout = from_header(*named);
            } else if (fields.size() == 2 && !impedance) {
                layout = Layout{2, 0, 1, -1};
            } else if (fields.size() != 3) {
                throw fail(std::string("expected ") +
                           (impedance ? "3 numbers (frequency, ohms, degrees)"
                                      : "3 numbers (frequency, dB, degrees) or 2 (frequency, dB)") +
                           ", found " + std::to_string(fields.size()));
            }
            has_layout = true;
        }
        const auto columns = static_cast<std::size_t>(layout.columns);
        double values[8] = {};
        std::size_t numbers = 0;
        while (numbers < fields.size() && numbers < columns && numbers < std::size(values) &&
               ParseNumber(fields[numbers], &values[numbers], decimal_comma))
            ++numbers;
        if (numbers < fields.size() && numbers < columns)
            throw fail(Quote(fields[numbers]) + " is not a number");
        if (fields.size() != columns) {
            std::string what = "expected " + std::to_string(columns) + " numbers (" +
                               Describe(layout, impedance) + ")";
            if (layout.header_line > 0)
                what += " as the header on line " + std::to_string(layout.header_line) + " names";
            throw fail(what + ", found " + std::to_string(fields.size()));
        }
        const auto at = [&](int i) { return i >= 0 ? values[i] : 0.0; };
        MeasurementPoint p{at(layout.hz) * layout.hz_scale, at(layout.level), at(layout.phase)};
        if (layout.radians) p.degrees *= 180 / std::numbers::pi;
        if (layout.real >= 0) {
            const double re = at(layout.real), im = at(layout.imaginary);
            p.level = std::hypot(re, im);
            p.degrees = std::atan2(im, re) * (180 / std::numbers::pi);
            if (!std::isfinite(p.level))
                throw fail("impedance " + Number(re) + " + j" + Number(im) + " ohm is too large");
        }
        if (!std::isfinite(p.hz))
            throw fail("frequency " + Number(at(layout.hz)) + " kHz is too large");
        if (p.hz <= 0) throw fail("frequency " + Number(p.hz) + " Hz is not positive");
        if (!points.empty() && p.hz <= points.back().hz)
            throw fail("frequency " + Number(p.hz) +
                       " Hz does not increase (the point before is at " + Number(points.back().hz) +
                       " Hz)");
        if (impedance && p.level < 0)
            throw fail("impedance " + Number(p.level) + " ohm is negative");
        if (!impedance && std::abs(p.level) > kMaxDecibels)
            throw fail("level " + Number(p.level) + " dB is beyond +-" + Number(kMaxDecibels) +
                       " dB");
        points.push_back(p);
    }
    if (points.empty() && binary)
        throw MeasurementError(
            std::string(name) + ": not a text file (it holds NUL bytes), no measurement", 0);
    if (points.size() < 2) {
        const std::string columns =
            has_layout ? Describe(layout, impedance)
                       : (impedance ? "frequency, ohms, degrees" : "frequency, dB, degrees");
        throw MeasurementError(std::string(name) + ": " +
                                   (points.empty() ? "no points" : "only one point") +
                                   " (at least two lines of " + columns + " are needed)",
                               0);
    }
    return Measurement(kind, std::move(points), layout.HasPhase());
}

Measurement ReadMeasurement(const std::string& path, MeasurementKind kind) {
    std::string text;
    try {
        text = ReadFileBounded(path);
    } catch (const FileError& e) {
        throw MeasurementError(e.what(), 0);
    }
    return ParseMeasurement(text, kind, path);
}

MeasurementKind KindOfMeasurement(std::string_view text, std::string_view name) {
    std::string response_error;
    bool response = false, impedance = false;
    try {
        ParseMeasurement(text, MeasurementKind::Response, name);
        response = true;
    } catch (const MeasurementError& e) {
        response_error = e.what();
    }
    try {
        ParseMeasurement(text, MeasurementKind::Impedance, name);
        impedance = true;
    } catch (const MeasurementError&) {
    }
    if (response && impedance)
        throw MeasurementError(std::string(name) +
                                   ": its header does not say whether it is an impedance or a "
                                   "response (no column names ohms, dB or real and imaginary "
                                   "parts): open it as the one it is",
                               0);
    if (impedance) return MeasurementKind::Impedance;
    if (response) return MeasurementKind::Response;
    throw MeasurementError(response_error, 0);
}

}  // namespace kordax::design
