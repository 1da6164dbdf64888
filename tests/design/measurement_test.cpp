// The .zma/.frd readers: the forms measurement programs write, every kind of
// malformed file with the line it names, and the interpolation.
#include "design/measurement.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kordax::design {
namespace {

using namespace std::literals;

constexpr auto kZ = MeasurementKind::Impedance;
constexpr auto kSpl = MeasurementKind::Response;

TEST(MeasurementTest, ReadsTheFormsProgramsWrite) {
    const std::vector<MeasurementPoint> expected = {
        {10, 6.5, -3.25}, {1000, 7.25, 45}, {20000, 31.5, 80.5}};
    const char* const forms[] = {
        "10 6.5 -3.25\n1000 7.25 45\n20000 31.5 80.5\n",
        "10\t6.5\t-3.25\r\n1000\t7.25\t45\r\n20000\t31.5\t80.5\r\n",
        "10,6.5,-3.25\n1000, 7.25, 45\n20000 ,31.5, 80.5",  // no final line end
        "10;6.5;-3.25\n1000;7.25;45\n2e4;31.5;80.5\n",
        "* CR alone\r10 6.5 -3.25\r1000 7.25 45\r\r20000 31.5 80.5\r",
        "\xEF\xBB\xBF* made by a program\n\"Freq (Hz)\" \"Ohm\" \"Deg\"\nFreq Z Phase\n"
        "  10  6.5  -3.25  \n\n# a comment between points\n1.0E+03 +7.25 45.0\n"
        "// and another\n20000 31.5 80.5\n; last\n",
    };
    for (const char* text : forms) {
        const Measurement m = ParseMeasurement(text, kZ, "z.zma");
        EXPECT_EQ(m.Points(), expected) << text;
    }
    // A response may be below 0 dB.
    EXPECT_EQ(ParseMeasurement("20 -3 0\n200 -1.5 10\n", kSpl, "r.frd").Points()[0].level, -3);
}

TEST(MeasurementTest, NamesTheLineThatIsWrong) {
    struct Case {
        std::string_view text;
        MeasurementKind kind;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"10 6 0\n20 6 0\n30 six 0\n", kZ, 3, "'six' is not a number"},
        {"Freq Z Phase\n10 6 0\nend of data\n", kZ, 3, "'end' is not a number"},
        {"10 6 0\n20 6\n", kZ, 2, "expected 3 numbers (frequency, ohms, degrees), found 2"},
        {"10 6 0 1\n20 6 0\n", kSpl, 1,
         "expected 3 numbers (frequency, dB, degrees) or 2 (frequency, dB), found 4"},
        {"10 6 0\n, ,\n20 6 0\n", kZ, 2, "found 0"},
        {"10 6\n20 6\n", kZ, 1, "expected 3 numbers (frequency, ohms, degrees), found 2"},
        {"10 90\n20 91 0\n", kSpl, 2, "expected 2 numbers (frequency, dB), found 3"},
        {"10 6 0\n20 6 0\n20 6 0\n", kZ, 3, "frequency 20 Hz does not increase"},
        {"10 6 0\n\n20 6 0\n15 6 0\n", kZ, 4, "(the point before is at 20 Hz)"},
        {"10 6 0\r\n\r\n20 6 0\r\n15 6 0\r\n", kZ, 4, "does not increase"},
        {"10 6 0\r\r20 6 0\r15 6 0\r", kZ, 4, "does not increase"},
        {"0 6 0\n20 6 0\n", kZ, 1, "frequency 0 Hz is not positive"},
        {"-10 6 0\n20 6 0\n", kZ, 1, "not positive"},
        {"10 6 0\n20 -6 0\n", kZ, 2, "impedance -6 ohm is negative"},
        {"10 6 0\n20 6 nan\n", kZ, 2, "'nan' is not a number"},
        {"10 6 0\n20 inf 0\n", kSpl, 2, "'inf' is not a number"},
        {"10 6 0\n20 8930 0\n", kSpl, 2, "level 8930 dB is beyond +-300 dB"},
        {"10 6 0\n20 1e999 0\n", kZ, 2, "'1e999' is not a number"},
        {"10 6 0\n20 6 0x10\n", kZ, 2, "'0x10' is not a number"},
        {"10 6 0\n20 6\0 0\n"sv, kZ, 2, "'6\\x00' is not a number"},
        {"", kZ, 0, "z: no points"},
        {"* only a comment\nFreq Z Phase\n", kZ, 0, "no points"},
        {"10 6 0\n", kZ, 0, "only one point"},
        {"\x7F"
         "ELF\x02\x01\x01\0\0\0\n\x03\0>\0"sv,
         kZ, 0, "z: not a text file (it holds NUL bytes), no measurement"},
        {"10,5\t6\t0\n20\t6,5\t1,5\t0\n", kZ, 2, "expected 3 numbers"},
        {"10 6 0\n20 6 0\x1A\n30 6 0\n", kZ, 2, "'0\\x1a' is not a number"},
    };
    for (const Case& c : cases) {
        try {
            ParseMeasurement(c.text, c.kind, "z");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const MeasurementError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
            const std::string prefix = c.line > 0 ? "z:" + std::to_string(c.line) + ": " : "z: ";
            EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// The layouts measurement programs and builders write, each as a small file
// with the values it must give: the level in ohms or dB, the phase in degrees.
TEST(MeasurementTest, ReadsTheLayoutTheHeaderNames) {
    struct Case {
        const char* what;
        MeasurementKind kind;
        std::string_view text;
        double hz, level, degrees;  // the second point
        bool has_phase;
    };
    const Case cases[] = {
        // 22.80 + j38.84 ohm is 45.04 ohm at 59.58 degrees.
        {"f,re,im", kZ, "f,re,im\n10,6.5,1\n20,22.80,38.84\n", 20, 45.0376, 59.5861, true},
        {"R and X with units", kZ, "Freq(Hz) R(Ohm) X(Ohm)\n10 6.5 1\n20 22.80 38.84\n", 20,
         45.0376, 59.5861, true},
        {"blank before the unit", kZ, "Freq (Hz)\tR (Ohm)\tX (Ohm)\n10\t6.5\t1\n20\t22.80\t38.84\n",
         20, 45.0376, 59.5861, true},
        {"Real, Imag quoted", kZ, "\"Frequency\",\"Real\",\"Imag\"\n10,6.5,1\n20,22.80,38.84\n", 20,
         45.0376, 59.5861, true},
        {"re/im in a comment header", kZ, "* Freq(Hz) Re(Z) Im(Z)\n10 6.5 1\n20 22.80 38.84\n", 20,
         45.0376, 59.5861, true},
        {"a negative reactance", kZ, "Hz Re Im\n10 6 0\n20 3 -4\n", 20, 5, -53.1301, true},
        {"two columns, no header", kSpl, "10 80\n20 85.5\n", 20, 85.5, 0, false},
        {"two columns with titles", kSpl, "* Freq(Hz) SPL(dB)\n10 80\n20 85.5\n", 20, 85.5, 0,
         false},
        {"comment titles", kSpl, "* Freq(Hz) SPL(dB) Phase(degrees)\n10 80 5\n20 85.5 -12.5\n", 20,
         85.5, -12.5, true},
        {"# and ; comments", kSpl,
         "# REW export\n; more\nFreq(Hz) SPL(dB) Phase(deg)\n10 80 5\n"
         "20 85.5 -12.5\n",
         20, 85.5, -12.5, true},
        {"phase in radians", kSpl, "Freq(Hz) SPL(dB) Phase(rad)\n10 80 0\n20 85.5 -1.5707963268\n",
         20, 85.5, -90, true},
        {"radians as the title", kSpl, "Hz dB rad\n10 80 0\n20 85.5 3.1415926536\n", 20, 85.5, 180,
         true},
        {"degree sign", kSpl, "Freq [Hz]; SPL [dB]; Phase [\xC2\xB0]\n10;80;5\n20;85.5;-12.5\n", 20,
         85.5, -12.5, true},
        {"decimal commas", kSpl, "Freq (Hz);SPL (dB);Phase (deg)\n10;80;5\n1000,5;85,25;-12,5\n",
         1000.5, 85.25, -12.5, true},
        {"decimal commas, no header", kZ, "10;6,5;1\n20,5;7,25;-3,5\n", 20.5, 7.25, -3.5, true},
        // A spreadsheet's copy, or a program writing in a decimal-comma locale.
        {"decimal commas between tabs", kSpl,
         "Frequenz [Hz]\tPegel [dB]\tPhase [deg]\n10\t80\t5\n1000,5\t85,25\t-12,5\n", 1000.5, 85.25,
         -12.5, true},
        {"decimal commas between blanks", kZ, "10 6,5 1\n20,5 7,25 -3,5\n", 20.5, 7.25, -3.5, true},
        {"decimal commas, level only", kSpl, "10\t80\n1,5E+03\t85,25\n", 1500, 85.25, 0, false},
        {"commas before blanks separate", kSpl, "10, 80, 5\n20, 85, -12\n", 20, 85, -12, true},
        {"DOS end-of-file mark", kSpl, "10 80 5\r\n20 85.5 -12.5\r\n\x1A", 20, 85.5, -12.5, true},
        {"end-of-file mark after the last number", kSpl, "10 80 5\n20 85.5 -12.5\x1A\n", 20, 85.5,
         -12.5, true},
        {"dB SPL", kSpl, "Frequency (Hz) SPL (dB SPL) Phase (degrees)\n10 80 5\n20 85.5 -12.5\n",
         20, 85.5, -12.5, true},
        {"dBV", kSpl, "Freq(Hz) Level(dBV) Phase(deg)\n10 -20 5\n20 -14.5 -12.5\n", 20, -14.5,
         -12.5, true},
        {"kHz", kSpl, "Freq(kHz) dB\n1 80\n2.5 85.5\n", 2500, 85.5, 0, false},
        {"impedance with ohm sign", kZ,
         "Freq(Hz)\t|Z|(\xCE\xA9)\tPhase(\xC2\xB0)\n10\t6\t1\n"
         "20\t7.5\t-3\n",
         20, 7.5, -3, true},
        // Free text before the columns' titles is not a header.
        {"free text", kZ,
         "Measured on the bench\n* Frequency response of the woofer, 1 m, 2.83 V\n"
         "10 6.5 1\n20 7.5 -3\n",
         20, 7.5, -3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Measurement m = ParseMeasurement(c.text, c.kind, "m");
        ASSERT_EQ(m.Points().size(), 2u);
        EXPECT_NEAR(m.Points()[1].hz, c.hz, 1e-9);
        EXPECT_NEAR(m.Points()[1].level, c.level, 5e-5);
        EXPECT_NEAR(m.Points()[1].degrees, c.degrees, 5e-5);
        EXPECT_EQ(m.HasPhase(), c.has_phase);
    }
    // Read as ohms and degrees, the same numbers would be 22.8 ohm at 38.8
    // degrees; as real and imaginary parts, 45.0 ohm at 59.6 degrees.
    const Measurement z = ParseMeasurement("Freq,Re,Im\n20,22.80,38.84\n40,10,5\n", kZ, "z");
    EXPECT_NEAR(std::abs(z.At(20)), 45.0, 0.05);
    EXPECT_NEAR(std::arg(z.At(20)) * 180 / std::numbers::pi, 59.6, 0.05);
}

// Text saved as "Unicode" by an editor: UTF-16 with its byte order mark, in
// either byte order, with a degree sign in the header.
TEST(MeasurementTest, ReadsUtf16Text) {
    const std::u16string text =
        u"Freq(Hz)\tSPL(dB)\tPhase(\u00B0)\r\n10\t80\t5\r\n20\t85,5\t-12\r\n";
    for (const bool little : {true, false}) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t c : text) {
            const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
            bytes += little ? lo : hi;
            bytes += little ? hi : lo;
        }
        const Measurement m = ParseMeasurement(bytes, kSpl, "u.frd");
        const std::vector<MeasurementPoint> expected = {{10, 80, 5}, {20, 85.5, -12}};
        EXPECT_EQ(m.Points(), expected) << little;
    }
}

TEST(MeasurementTest, RefusesAHeaderItCannotMap) {
    struct Case {
        std::string_view text;
        MeasurementKind kind;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"Freq Z Foo\n10 6 0\n20 6 0\n", kZ, 1,
         "the header names the columns 'Freq', 'Z', 'Foo': 'Foo' is no column of an impedance"},
        {"* x\nFreq(MHz) Z Phase\n10 6 0\n20 6 0\n", kZ, 2, "'Freq(MHz)' is no column"},
        // An impedance is not in dB, a response not in ohms.
        {"Freq(Hz) Z(dB) Phase\n10 6 0\n20 6 0\n", kZ, 1, "'Z(dB)' is no column of an impedance"},
        {"Freq(Hz) Z(ohm) Phase(deg)\n10 6 0\n20 6 0\n", kSpl, 1,
         "'Z(ohm)' is no column of a "
         "response"},
        {"f,re,im\n10,6,0\n20,6,0\n", kSpl, 1, "'re' is no column of a response"},
        {"Freq SPL Phase Phase\n10 6 0 0\n20 6 0 0\n", kSpl, 1, "'Phase' names a column twice"},
        {"Freq Re Phase\n10 6 0\n20 6 0\n", kZ, 1, "real and imaginary parts go together"},
        {"Freq Z\n10 6\n20 6\n", kZ, 1, "an impedance needs its phase"},
        {"Freq Phase\n10 6\n20 6\n", kSpl, 1, "no level in dB"},
        // Points that do not have the columns the header names.
        {"f,re,im\n10,6\n20,6\n", kZ, 2,
         "expected 3 numbers (frequency, real part, imaginary part) as the header on line 1 names, "
         "found 2"},
        {"* Freq(Hz) SPL(dB) Phase(deg)\n10 80\n20 80\n", kSpl, 2,
         "expected 3 numbers (frequency, dB, degrees) as the header on line 1 names, found 2"},
        {"Freq(Hz) SPL(dB)\n10 80 0\n20 80 0\n", kSpl, 2, "expected 2 numbers (frequency, dB)"},
        {"Freq;SPL;Phase\n10;80,5;0\n20;80,5,5;0\n", kSpl, 3, "'80,5,5' is not a number"},
        {"Freq(kHz) dB\n1 80\n1e306 80\n", kSpl, 3, "frequency 1e+306 kHz is too large"},
    };
    for (const Case& c : cases) {
        try {
            ParseMeasurement(c.text, c.kind, "m.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const MeasurementError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
            const std::string prefix = "m.txt:" + std::to_string(c.line) + ": ";
            EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// A .txt or .csv says its kind by its header; one that does not is refused
// rather than guessed.
TEST(MeasurementTest, AFileOfNeitherNameIsTheKindItsHeaderSays) {
    const struct {
        const char* text;
        std::optional<MeasurementKind> kind;
        const char* says;
    } cases[] = {
        {"Freq(Hz) SPL(dB) Phase(degrees)\n100 85 0\n200 86 5\n", kSpl, ""},
        {"f,re,im\n20,22.80,38.84\n40,10,5\n", kZ, ""},
        {"Freq(Hz);Z(Ohm);Phase(deg)\n100;8,1;0\n200;8,4;5\n", kZ, ""},
        {"100 85\n200 86\n", kSpl, ""},  // level alone: an impedance needs its phase
        {"100 8 0\n200 8.1 5\n", std::nullopt, "m.txt: its header does not say whether"},
        {"freq spl phase\n100 85 0\nhello\n", std::nullopt, "m.txt:3"},
    };
    for (const auto& c : cases) {
        try {
            const MeasurementKind kind = KindOfMeasurement(c.text, "m.txt");
            EXPECT_EQ(std::optional(kind), c.kind) << c.text;
        } catch (const MeasurementError& e) {
            EXPECT_EQ(c.kind, std::nullopt) << c.text << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(MeasurementTest, ReadsFilesAndSaysWhenItCannot) {
    try {
        ReadMeasurement("/nonexistent/woofer.zma", kZ);
        ADD_FAILURE() << "read a missing file";
    } catch (const MeasurementError& e) {
        EXPECT_STREQ(e.what(),
                     "/nonexistent/woofer.zma: cannot open the file (No such file or directory)");
    }
}

TEST(MeasurementTest, InterpolatesOnLogFrequency) {
    const Measurement z = ParseMeasurement("100 4 170\n10000 8 -170\n", kZ, "z");
    // At a point, its own value.
    EXPECT_NEAR(std::abs(z.At(100)), 4, 1e-12);
    EXPECT_NEAR(std::arg(z.At(100)) * 180 / std::numbers::pi, 170, 1e-9);
    // Halfway in log frequency (1 kHz): halfway in ohms, and the phase goes
    // the short way round through 180 degrees, not through 0.
    const std::complex<double> mid = z.At(1000);
    EXPECT_NEAR(std::abs(mid), 6, 1e-12);
    EXPECT_NEAR(std::abs(std::arg(mid)), std::numbers::pi, 1e-9);
    // A quarter of the way (at 10^2.5 Hz).
    EXPECT_NEAR(std::abs(z.At(std::pow(10, 2.5))), 5, 1e-12);
    // Outside, the end values.
    EXPECT_NEAR(std::abs(z.At(1)), 4, 1e-12);
    EXPECT_NEAR(std::abs(z.At(1e6)), 8, 1e-12);

    // A response is a pressure ratio: 20·log10(2) dB is twice the pressure.
    const Measurement r = ParseMeasurement("100 6.0205999132796 0\n1000 -20 90\n", kSpl, "r");
    EXPECT_NEAR(r.At(100).real(), 2, 1e-12);
    EXPECT_NEAR(r.At(1000).imag(), 0.1, 1e-12);
}

}  // namespace
}  // namespace kordax::design
