#include "projektant/EngineText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace kordax::projektant {
namespace {

constexpr const char* kContext = "kordax::projektant::EngineText";

// The engine's sentences, %1 to %3 where it puts a value. A more particular
// sentence comes before a more general one that would take it too.
const char* const kSentences[] = {
    // Reading a file (design/files).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "cannot open the file (%1)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "cannot read the file (%1)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "cannot save the file (%1)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "cannot read the symbolic link (%1)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "too many symbolic links (a loop of them?)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "names a folder, not a file"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1, not a regular file"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "larger than %1, the most a file may have"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a folder"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a FIFO (named pipe)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a socket"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a character device"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a block device"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a symbolic link"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "not a file"),
    // The system's reasons, as the C library gives them.
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "No such file or directory"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "Permission denied"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "Is a directory"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "Not a directory"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "No space left on device"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "Read-only file system"),
    // A measurement's lines (design/measurement).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1 is not a number"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "expected %1 numbers (%2) as the header on line %3 names, found %4"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "expected 3 numbers (%1) or 2 (%2), found %3"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected 3 numbers (%1), found %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected 2 numbers (%1), found %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "frequency, ohms, degrees"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "frequency, dB, degrees"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "frequency %1 Hz does not increase (the point before is at %2 Hz)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "frequency %1 Hz is not positive"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "impedance %1 ohm is negative"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "level %1 dB is beyond +-%2 dB"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "no points (at least two lines of %1 are needed)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "only one point (at least two lines of %1 are needed)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "not a text file (it holds NUL bytes), no measurement"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "frequency %1 kHz is too large"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "impedance %1 + j%2 ohm is too large"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the header names the columns %1: %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "%1 is no column of an impedance (frequency in Hz or kHz, then ohms and "
                      "phase, or real and imaginary parts; phase in degrees or radians)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "%1 is no column of a response (frequency in Hz or kHz, then dB and phase, "
                      "or dB alone; phase in degrees or radians)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1 names a column twice"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "no frequency"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "real and imaginary parts go together, without level or phase"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "no level in dB"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "no ohms"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "an impedance needs its phase"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "its header does not say whether it is an impedance or a response (no column "
                      "names ohms, dB or real and imaginary parts): open it as the one it is"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "%1 holds no phase; its phase can only be the minimum phase"),
    // The columns a file's lines are read as, each on its own in a list.
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "frequency"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "dB"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "ohms"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "degrees"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "radians"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "real part"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "imaginary part"),
    // A design file's JSON, as the parser (nlohmann/json) says what is wrong.
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "not valid JSON"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "syntax error while parsing %1 - %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "syntax error - %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "unexpected %1; expected %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "unexpected %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1; last read: %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "value"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "object key"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "object separator"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "object"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "array"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "end of input"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "string literal"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "number literal"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "'[', '{', or a literal"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "unknown token"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "invalid literal"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "invalid string: missing closing quote"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "invalid number; expected digit after '-'"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "invalid number; expected digit after '.'"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "invalid number; expected '+', '-', or digit after exponent"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "invalid number; expected digit after exponent sign"),
    // A design file's keys and values (design/model).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "not a Kordax design (%1)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected a whole number from 1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected a list of ways"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected an object of values"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected a number or an object"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected an object"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected a number"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected a whole number"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected true or false"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "expected a string"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the number is too large"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1 is beyond -1000000 to 1000000"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1 is none of %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "unknown key"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "missing"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "not a part name"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the value is missing"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a resistance or an ESR, not both"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a design has 1 to 3 ways"),
    // What the engine finds wrong with a way (design/model, design/load).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "way %1 (%2)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "way %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "there is no %1 filter of order %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "no %1 alignment of order %2"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the corner frequency must be positive"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the filter's impedance must be positive"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "the upper corner must be above the lower one"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the load resistor must be positive"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a measured load needs its impedance file"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the Zobel's k must be positive"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a Zobel needs the voice coil's Le"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "a notch needs the voice coil's Fs, Qes and Qms"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the L-pad must be 0 to 40 dB"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the wire diameter must be positive"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1 lies beyond %2 to %3"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the corner frequency %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the upper corner %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the filter's impedance %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the load resistor %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the Zobel's k %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the wire diameter (mm) %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the value set for %1 must be positive"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "voice coil"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1 must be positive"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1 must not be negative"),
    // A driver from its Thiele-Small parameters (design/driver).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "%1 is outside %2 to %3"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the driver needs Fs"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the driver needs two of Qes, Qms and Qts"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "Qts %1 is %2 % off Qes·Qms/(Qes + Qms) = %3"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "Qes must be above Qts"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "Qms must be above Qts"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the driver's model in a box needs %1"),
    // Its box and port (design/box, design/driver_model).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the box needs Vb (1 ml to 100 m³)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "the box's loss Q must be 0.5 to 1e6 (or none)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "a vented box needs its tuning fb (1 Hz to 20 kHz)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "a vented box needs 1 to 16 ports of 0.01 cm² to 10 m²"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a closed box needs the driver's Vas"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a vented box needs the driver's Vas"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "Vb must be above 0 and at most 100 m³"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "Qtc %1 must be above the driver's Qts %2 (and at most 10)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "B4 needs a Qts of 0.383; this driver's is %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "QB3 needs a Qts between 0.1 and 0.383; this driver's is %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "C4 needs a Qts between 0.383 and 0.569; this driver's is %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "no vented alignment fits this driver's Qts %1 (QB3 0.1 to 0.383, B4 0.383, "
                      "C4 0.383 to 0.569); a box needs its own Vb and fb"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "a port of %1 cm² is too narrow to tune %2 l to %3 Hz: even with no length "
                      "the air at the ends tunes it to %4 Hz; the port needs at least %5 cm²"),
    QT_TRANSLATE_NOOP(
        "kordax::projektant::EngineText",
        "%1 ports of %2 cm² are too narrow to tune %3 l to %4 Hz: even with no length the air at "
        "the ends tunes it to %5 Hz; each needs at least %6 cm²"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "a port's tuning needs Vb and the port's area and length"),
    QT_TRANSLATE_NOOP(
        "kordax::projektant::EngineText",
        "the drive must be above 0 V and at most 1 kV, at above 0 m and at most 100 m"),
    QT_TRANSLATE_NOOP(
        "kordax::projektant::EngineText",
        "at %1 V the port's air reaches %2 m/s at %3 Hz, above %4 m/s (5 % of the speed of sound), "
        "where a port is heard; about %5 cm² of port keeps it below"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "the port is shorter (%1 cm) than it is wide (%2 cm): its tuning rests "
                      "mostly on the air at its ends, which the end correction only estimates"),
    // Its baffle (design/baffle).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "the baffle's width and height must be 0.01 m to 10 m"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the driver must lie inside the baffle"),
    // The driver database (design/driver_database).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "no <speakers> element"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "not XML (%1)"),
    // A response file's band against the crossover's (design/minphase).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "%1 covers %2 to %3, not an octave beyond %4 (%5): the minimum phase there "
                      "depends on the tails"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the band where the crossover acts"),
    // The amplifier of the parts' stress and the spread (design/stress, design/spread).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the power must be 1 mW to 100 kW"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "the nominal impedance must be 0.1 to 1000 ohm"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "the amplifier's voltage must be 1 mV to 1 kV rms"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "a tolerance must be 0 to 50 %"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "the runs must be 2 to 100000"),
    // The window's own check of a design file against its fields.
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "%1 is beyond the window's range (%2 to %3)"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "%1 is not among the window's kinds of load"),
    // Values typed with their units (design/units).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "not a number"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "no value"),
    // Computing the response (design/network, design/filters).
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "element %1 has no finite, non-zero impedance at %2 Hz"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText", "no unique solution at node %1"),
    QT_TRANSLATE_NOOP("kordax::projektant::EngineText",
                      "%1 comes out as %2, not a finite value above 0"),
};

struct Sentence {
    const char* source;
    QRegularExpression pattern;  // the whole text, a group for each %N
    std::vector<int> order;      // the %N of each group, in the order they appear
};

const std::vector<Sentence>& Sentences() {
    static const std::vector<Sentence> sentences = [] {
        static const QRegularExpression place(QStringLiteral("%([1-9])"));
        std::vector<Sentence> out;
        for (const char* source : kSentences) {
            const QString text = QString::fromUtf8(source);
            QString pattern = QStringLiteral("^");
            std::vector<int> order;
            qsizetype at = 0;
            for (auto it = place.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                pattern += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
                pattern += QStringLiteral("(.+?)");
                order.push_back(m.captured(1).toInt());
                at = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
            out.push_back(
                {source,
                 QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption),
                 std::move(order)});
        }
        return out;
    }();
    return sentences;
}

QString Chain(const QString& text, int depth);

// The sentence that is the whole of `text`, translated, or a null string.
QString Sentence(const QString& text, int depth) {
    for (const auto& s : Sentences()) {
        const QRegularExpressionMatch m = s.pattern.match(text);
        if (!m.hasMatch()) continue;
        QStringList values(static_cast<qsizetype>(s.order.size()));
        for (std::size_t g = 0; g < s.order.size(); ++g) {
            const auto n = static_cast<qsizetype>(s.order[g] - 1);
            if (n >= values.size()) values.resize(n + 1);
            values[n] = Chain(m.captured(static_cast<int>(g + 1)), depth + 1);
        }
        // %1 … %9 put in, in one pass, so that a value with a % in it is not
        // taken for a place.
        const QString translated = QCoreApplication::translate(kContext, s.source);
        QString out;
        for (qsizetype i = 0; i < translated.size(); ++i) {
            const QChar c = translated[i];
            if (c == QLatin1Char('%') && i + 1 < translated.size() &&
                translated[i + 1] >= QLatin1Char('1') && translated[i + 1] <= QLatin1Char('9')) {
                const qsizetype n = translated[i + 1].digitValue() - 1;
                if (n < values.size()) {
                    out += values[n];
                    ++i;
                    continue;
                }
            }
            out += c;
        }
        return out;
    }
    return {};
}

// "frequency, dB": a list whose every item is a sentence, translated item by
// item; a null string for any other text.
QString List(const QString& text, int depth) {
    static const QString kComma = QStringLiteral(", ");
    if (!text.contains(kComma) || text.contains(QStringLiteral(": "))) return {};
    QStringList items = text.split(kComma);
    for (QString& item : items) {
        item = Sentence(item, depth);
        if (item.isNull()) return {};
    }
    return items.join(kComma);
}

// "name: name: reason": from each part on, the rest as one sentence, or the
// part alone as one, or a list of them, or the part as it is (a name).
QString Chain(const QString& text, int depth) {
    if (depth > 4) return text;
    if (Sentence(text, depth).isNull())
        if (QString list = List(text, depth); !list.isNull()) return list;
    static const QString kJoint = QStringLiteral(": ");
    const QStringList parts = text.split(kJoint);
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString rest = parts.mid(i).join(kJoint);
        if (QString whole = Sentence(rest, depth); !whole.isNull()) {
            out << whole;
            break;
        }
        const QString one = parts.size() - i > 1 ? Sentence(parts[i], depth) : QString();
        out << (one.isNull() ? parts[i] : one);
    }
    return out.join(kJoint);
}

}  // namespace

QString EngineText(const QString& message) {
    // No message (the usual case: nothing went wrong) is none in any
    // language; the sentences' patterns are built only for one there is.
    if (message.isEmpty()) return message;
    return Chain(message, 0);
}

}  // namespace kordax::projektant
