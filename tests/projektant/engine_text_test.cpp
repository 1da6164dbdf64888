// The engine's reasons in the Serbian window: what the engine itself says
// (read from it, not written here), in Serbian with its names and values
// kept, and word for word the engine's own text in the English window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "design/box.h"
#include "design/driver_model.h"
#include "design/measurement.h"
#include "design/model.h"
#include "design/response.h"
#include "design/stress.h"
#include "projektant/EngineText.h"
#include "projektant/Language.h"
#include "projektant/MainWindow.h"

namespace kordax::projektant {
namespace {

// What the engine says when `run` fails.
std::string EngineSays(const std::function<void()>& run) {
    // Only std::exception is turned into text; anything else thrown goes on to the test framework.
    // A run that returns normally records a failure but doesn't stop the test, and the empty
    // string it then gives is what the callers' emptiness checks catch.
    try {
        run();
    } catch (const std::exception& e) {
        return e.what();
    }
    ADD_FAILURE() << "the engine took it";
    return {};
}

// The name passed here stands in for a file on disk and comes back at the head of the engine's
// sentence, which is why the expected texts start with "d.json".
std::string Design(const std::string& text) {
    return EngineSays([&] { design::ParseDesign(text, "d.json"); });
}
// As with Design, the text is parsed from memory. The kind is fixed to impedance, so the sentence
// about a short row speaks of frequency, ohms and degrees.
std::string Zma(const std::string& text) {
    return EngineSays(
        [&] { design::ParseMeasurement(text, design::MeasurementKind::Impedance, "w.zma"); });
}

// A design the parser accepts. Cases() changes a copy of it, so its spelling, down to the space
// after "order":, has to match what is searched for there.
const std::string kWay =
    R"({"version": 1, "ways": [{"filter": {"type": "low-pass", "order": 4, "f1": 2500}}]})";

// One sentence twice. The first half is produced by running the engine, so a reworded engine
// message shows up as a mismatch with the fixed Serbian half.
struct Case {
    std::string engine;  // what the engine said
    QString serbian;     // what the Serbian window says
};

// Builds the pairs by making the engine fail once for each. Both the Serbian and the English test
// call it, so the engine's half must not depend on the language installed.
std::vector<Case> Cases() {
    std::string order7 = kWay;
    // The 10 is the length of "order": 4 with its quotes, colon and space, so exactly that piece
    // is swapped and the rest of the JSON stays valid. If the piece were not found, replace would
    // throw std::out_of_range.
    order7.replace(order7.find("\"order\": 4"), 10, "\"order\": 7");
    // Positions in the expected texts follow from the inputs: three newlines come before the stray
    // comma, hence d.json:4, and the bad measurement row is the second, hence w.zma:2. The order 7
    // design gets through ParseDesign, and its refusal is the return value of Problem, so that
    // case needs no EngineSays. Key paths such as ways[0].filter.type stay as they are in Serbian,
    // counted from 0, while the sentence about the filter counts ways from 1.
    return {
        {EngineSays([] { design::LoadDesign("/no/such/folder/d.json"); }),
         QStringLiteral("/no/such/folder/d.json: datoteka ne može da se otvori (nema takve "
                        "datoteke ni fascikle)")},
        {EngineSays([] { design::LoadDesign("/"); }),
         QStringLiteral("/: fascikla, a ne obična datoteka")},
        {Zma("100 8 0\nhello 8 0\n"), QStringLiteral("w.zma:2: 'hello' nije broj")},
        {Zma("100 8 0\n200 8\n"),
         QStringLiteral(
             "w.zma:2: očekivana su 3 broja (frekvencija, omi, stepeni), nađeno ih je 2")},
        {Zma("200 8 0\n100 8 0\n"),
         QStringLiteral("w.zma:2: frekvencija 100 Hz ne raste (prethodna tačka je na 200 Hz)")},
        {Zma("100 8 0\n"), QStringLiteral("w.zma: samo jedna tačka (potrebna su bar dva reda "
                                          "sa: frekvencija, omi, stepeni)")},
        {design::Problem(design::ParseDesign(order7, "d.json")),
         QStringLiteral("put 1: nema filtra linkwitz-riley reda 7")},
        {Design("{\n  \"version\": 1,\n  \"ways\": [\n    {,\n"),
         QStringLiteral("d.json:4: nije ispravan JSON: sintaksna greška u ključu objekta – "
                        "neočekivano ','; očekivano je tekst pod navodnicima")},
        {Design("{\"version\": 1, \"ways\": hello}"),
         QStringLiteral("d.json:1: nije ispravan JSON: sintaksna greška u vrednosti – neispravna "
                        "vrednost; poslednje pročitano: '\"ways\": h'")},
        {Design(R"({"version": 1, "ways": [{"filter": {"f1": 1}, "filtre": {}}]})"),
         QStringLiteral("d.json: ways[0].filtre: nepoznat ključ")},
        {Design(R"({"version": 1, "ways": [{"filter": {"type": "low", "f1": 1}}]})"),
         QStringLiteral("d.json: ways[0].filter.type: 'low' nije nijedno od: low-pass, "
                        "high-pass, band-pass, series-band-pass")},
        {Design(R"({"version": 1, "ways": [{"filter": {"f1": "x"}}]})"),
         QStringLiteral("d.json: ways[0].filter.f1: očekuje se broj")},
    };
}

TEST(EngineText, TheEnginesReasonsAreSerbianInTheSerbianWindow) {
    // The caller owns the translator that comes back and has to take it off the application and
    // delete it at the end of the test.
    QTranslator* sr = InstallLanguage(*QCoreApplication::instance(), "sr");
    ASSERT_NE(sr, nullptr);
    for (const Case& c : Cases()) {
        ASSERT_FALSE(c.engine.empty());
        // Both sides are compared as UTF-8 std::string so that a mismatch prints as readable text,
        // with the engine's sentence added to show which case it was.
        EXPECT_EQ(EngineText(c.engine).toStdString(), c.serbian.toStdString()) << c.engine;
    }
    // Through the window: a file that is not there, refused at open.
    {
        // Declared before the window so that it is destroyed after it: the window's recovery path
        // lies inside this folder, which is deleted with the object.
        QTemporaryDir dir;
        MainWindow window(dir.filePath("recovery"));
        QString said;
        QTimer poll;
        // A modal box holds up the OpenFile call below, so its text has to be read from a timer
        // that fires while the box is up. Rejecting the box lets the call return. The lambda
        // writes to said by reference, and said is declared before the timer, so it outlives it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->reject();
            }
        });
        // Must start before OpenFile, as nothing after that call runs while a box is open. It
        // repeats every 10 ms because the box is not there yet at the first ticks.
        poll.start(10);
        EXPECT_FALSE(window.OpenFile(dir.filePath("gone.zma")));
        // Looks for a part of the text, since the temporary folder's path, different on each run,
        // may stand before the file name.
        EXPECT_TRUE(said.contains(QStringLiteral(
            "gone.zma: datoteka ne može da se otvori (nema takve datoteke ni fascikle)")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("cannot"))) << said.toStdString();
    }
    // All tests here share one application object, so a translator left installed would still be
    // translating in the tests that follow.
    QCoreApplication::removeTranslator(sr);
    delete sr;
}

// Every reason and note the driver's editor, the Box tab, the parts' stress
// and a way's response file can show, as the engine gives it for a driver,
// box, port, baffle, amplifier or file that it refuses or remarks on.
std::vector<std::string> DriverAndBoxSentences() {
    using namespace design;
    // The base driver that the cases below spoil one value or two at a time. Qts is left unset
    // here and follows from the other two: 0.42 * 3.1 / (0.42 + 3.1) = 0.37.
    ThieleSmall woofer;
    woofer.fs = 38;
    woofer.qes = 0.42;
    woofer.qms = 3.1;
    woofer.vas = 0.030;
    woofer.re = 6.4;
    woofer.sd = 0.0132;
    woofer.xmax = 0.005;
    BoxedDriver vented;
    vented.ts = woofer;
    vented.box.kind = BoxKind::Vented;
    vented.box.vb = 0.025;
    vented.box.fb = 40;
    vented.box.port.area = 0.002;
    const std::vector<double> hz = LogFrequencies(20, 20000, 100);
    std::vector<std::string> said;
    // A report's problem and notes, as the editor shows them.
    const auto report = [&](const BoxedDriver& d, Drive drive = {}) {
        // A report may bring a problem, notes from the driver, notes of its own, or nothing, so
        // one call can add several sentences to the list or none.
        const DriverReport r = Report(d, hz, drive);
        if (!r.problem.empty()) said.push_back(r.problem);
        for (const std::string& n : r.driver.notes) said.push_back(n);
        for (const std::string& n : r.notes) said.push_back(n);
    };
    // The change is made on a fresh copy of the vented box, so no case carries over into the next.
    const auto with = [&](auto change) {
        BoxedDriver d = vented;
        change(d);
        report(d);
    };
    const auto throws = [&](const std::function<void()>& run) { said.push_back(EngineSays(run)); };

    with([](BoxedDriver& d) { d.ts.fs = 0.5; });
    with([](BoxedDriver& d) { d.ts.fs = 0; });
    with([](BoxedDriver& d) { d.ts.qms = 0; });
    // Qts combines Qes and Qms as 1/Qts = 1/Qes + 1/Qms, so it has to be lower than either. Here
    // 0.5 is above Qes 0.42, and in the next case 4 is above Qms 3.1.
    with([](BoxedDriver& d) { d.ts.qms = 0, d.ts.qts = 0.5; });
    with([](BoxedDriver& d) { d.ts.qes = 0, d.ts.qts = 4; });
    with([](BoxedDriver& d) { d.ts.qts = 0.5; });  // Qts off the other two: a note
    with([](BoxedDriver& d) { d.ts.vas = 0, d.ts.re = 0; });
    with([](BoxedDriver& d) { d.box.vb = 0; });
    with([](BoxedDriver& d) { d.box.q_loss = 0.1; });
    with([](BoxedDriver& d) { d.box.fb = 0; });
    with([](BoxedDriver& d) { d.box.port.count = 0; });
    with([](BoxedDriver& d) { d.box.port.area = 1e-4; });  // too narrow
    with([](BoxedDriver& d) { d.box.port.area = 0.2e-4, d.box.port.count = 2; });
    with([](BoxedDriver& d) { d.box.port.area = 4e-4; });  // shorter than wide
    with([](BoxedDriver& d) { d.on_baffle = true, d.baffle.width = 0; });
    with([](BoxedDriver& d) {
        d.on_baffle = true;
        d.baffle = {0.2, 0.3, 0.3, 0.1};
    });
    Drive loud;
    loud.volts = 40;
    report(vented, loud);  // the port's air too fast
    loud.volts = 0;
    report(vented, loud);
    const Driver driver = Derive(woofer);
    // A closed box only raises a driver's Q, so 0.1 is out of reach for one whose Qts is already
    // 0.37.
    throws([&] { ClosedForQtc(driver, 0.1); });
    throws([&] { VentedFor(driver, VentedAlignment::B4); });
    throws([&] { VentedFor(driver, VentedAlignment::C4); });  // Qts 0.37
    ThieleSmall high = woofer;
    high.qes = 0.6;  // Qts 0.50
    throws([&] { VentedFor(Derive(high), VentedAlignment::QB3); });
    ThieleSmall higher = woofer;
    higher.qes = 1.1;  // Qts 0.81: no alignment fits
    // With std::nullopt no alignment is named and the choice is left to VentedFor.
    throws([&] { VentedFor(Derive(higher), std::nullopt); });
    throws([&] { VoltsForPower(0, 8); });
    throws([&] { VoltsForPower(100, 0.01); });
    throws([&] { Stress(design::Design{}, {}, 0, Signal::Sine, hz); });
    // A response file that ends within an octave of the crossover.
    design::Design tweeter;
    tweeter.ways.resize(1);
    tweeter.ways[0].filter.type = FilterType::HighPass;
    tweeter.ways[0].response_file = "t.frd";
    WayFiles files;
    files.response = std::make_shared<const Measurement>(
        ParseMeasurement("2000 80\n20000 80\n", MeasurementKind::Response, "t.frd"));
    // The span makes a one-element list of the single WayFiles. Using at(0) means that a missing
    // warning throws and fails the test, where [0] on an empty vector would be undefined
    // behaviour.
    said.push_back(WayWarnings(tweeter, std::span(&files, 1)).at(0));
    return said;
}

// The engine's driver, box and port sentences are all in the Serbian
// catalogue: none stays English in the Serbian window, values kept.
TEST(EngineText, TheDriverBoxAndPortSentencesAreSerbian) {
    QTranslator* sr = InstallLanguage(*QCoreApplication::instance(), "sr");
    ASSERT_NE(sr, nullptr);
    // One of these words left in a translation marks it as English. Without the Unicode option, \b
    // treats letters such as š and č as word ends, so a short word added here can match inside a
    // Serbian one: "to" would be found in "što". The Serbian word "no" would trip it too.
    static const QRegularExpression english(
        QStringLiteral("\\b(the|must|needs?|is|are|of|and|above|below|outside|than|with|at|off|"
                       "too|port|box|driver|between|reaches|keeps|covers|not|octave|beyond|"
                       "depends|tails|where|heard|about|even|its|it|no)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const std::vector<std::string> sentences = DriverAndBoxSentences();
    // A report with nothing to say adds nothing, so without this lower bound the loop below would
    // pass on a list that had quietly shrunk.
    EXPECT_GE(sentences.size(), 26u);
    for (const std::string& engine : sentences) {
        EXPECT_FALSE(engine.empty());
        const QString serbian = EngineText(engine);
        EXPECT_FALSE(serbian.contains(english)) << engine << "\n -> " << serbian.toStdString();
        // The numbers of the engine's sentence are all there.
        static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
        // Each number is looked for as written, with a decimal point: 31.5 turned into 31,5 would
        // fail. The ² of cm² is not matched by \d, so units don't count as numbers.
        for (auto it = number.globalMatch(QString::fromStdString(engine)); it.hasNext();) {
            const QString n = it.next().captured();
            EXPECT_TRUE(serbian.contains(n)) << n.toStdString() << " in " << serbian.toStdString();
        }
    }
    // Word for word, two of them.
    EXPECT_EQ(EngineText(std::string("the driver needs two of Qes, Qms and Qts")),
              QStringLiteral("zvučniku su potrebna dva od Qes, Qms i Qts"));
    // Typed in rather than taken from the engine, with values that differ from the 25 l base box,
    // so the translation has to work from the sentence alone and put all five numbers back in
    // place.
    EXPECT_EQ(EngineText(std::string("a port of 2 cm² is too narrow to tune 50 l to 40 Hz: even "
                                     "with no length the air at the ends tunes it to 31.5 Hz; the "
                                     "port needs at least 4.9 cm²")),
              QStringLiteral("otvor od 2 cm² je preuzak da podesi 50 l na 40 Hz: i bez ikakve "
                             "dužine vazduh na krajevima ga podešava na 31.5 Hz; otvoru treba "
                             "najmanje 4.9 cm²"));
    QCoreApplication::removeTranslator(sr);
    delete sr;
}

// Every reason the engine gives for a measurement file it cannot read, as it
// gives it: a line of the wrong count, a header it cannot map, a file that is
// no text or could be either kind, a way asked for a phase its file lacks.
std::vector<std::string> MeasurementSentences() {
    using namespace design;
    // One name serves both kinds, so the kind passed in is what decides how the text is read. In
    // the binary sample below, "\x7F" is a separate literal because a hex escape takes every hex
    // digit after it, and the E of ELF is one.
    const auto read = [](const char* text, MeasurementKind kind) {
        return EngineSays([&] { ParseMeasurement(text, kind, "m.frd"); });
    };
    constexpr auto kZ = MeasurementKind::Impedance;
    constexpr auto kSpl = MeasurementKind::Response;
    // Two rows fail by overflow, as a double ends near 1.8e308: 1e306 kHz is 1e309 Hz, and a real
    // and an imaginary part of 1.7e308 each have a magnitude of about 2.4e308. Others fail by
    // their header: Re without Im, Z named twice, or no level or phase column. The last has no
    // header and a .txt name, so nothing in it tells the kind.
    std::vector<std::string> said = {
        read("10 80 5 1\n20 85 0\n", kSpl),
        read("10 90\n20 91 0\n", kSpl),
        read("Freq Z Phase\n10 6 0\n20 6\n", kZ),
        read("Freq Foo Phase\n10 6 0\n", kZ),
        read("Freq Foo\n10 6\n", kSpl),
        read("Freq Z Z\n10 6 0\n", kZ),
        read("Freq Re Phase\n10 6 0\n", kZ),
        read("Freq Phase\n10 6\n", kSpl),
        read("Freq Phase\n10 6\n", kZ),
        read("Freq Z\n10 6\n", kZ),
        read("Freq(kHz) dB\n1e306 80\n", kSpl),
        read("Freq,Re,Im\n10,1.7e308,1.7e308\n", kZ),
        read("Freq(Hz) SPL(dB) Phase(rad)\n10 80 0\n", kSpl),
        read("\x7F"
             "ELF\0\n",
             kZ),
        read("10 6\n", kSpl),
        EngineSays([] { KindOfMeasurement("10 6 0\n20 6 0\n", "m.txt"); }),
    };
    design::Design tweeter;
    tweeter.ways.resize(1);
    tweeter.ways[0].filter.type = FilterType::HighPass;
    tweeter.ways[0].response_file = "t.frd";
    tweeter.ways[0].response_phase = ResponsePhase::Measured;
    std::vector<WayFiles> files(1);
    // This file is valid: two columns give frequency and level. It is parsed outside EngineSays,
    // so the refusal collected below comes from Compute, when the way asks for a measured phase
    // the file doesn't hold.
    files[0].response =
        std::make_shared<const Measurement>(ParseMeasurement("2000 80\n20000 80\n", kSpl, "t.frd"));
    said.push_back(
        EngineSays([&] { design::Compute(tweeter, files, LogFrequencies(20, 20000, 10)); }));
    return said;
}

TEST(EngineText, TheMeasurementFilesReasonsAreSerbian) {
    QTranslator* sr = InstallLanguage(*QCoreApplication::instance(), "sr");
    ASSERT_NE(sr, nullptr);
    static const QRegularExpression english(
        QStringLiteral("\\b(the|names?|columns?|expected|found|numbers?|is|no|of|an?|or|and|"
                       "then|twice|needs|its|go|together|without|large|text|file|holds|bytes|"
                       "header|line|does|not|say|whether|open|it|one|can|only|minimum|phase|"
                       "frequency|level|ohms?|degrees|impedance|response|real|imaginary|parts)"
                       "\\b"));
    const std::vector<std::string> sentences = MeasurementSentences();
    for (const std::string& engine : sentences) {
        ASSERT_FALSE(engine.empty());
        const QString serbian = EngineText(engine);
        // The titles the file had, quoted, stay as they were.
        QString words = serbian;
        // Quoted column titles such as 'Phase' are the file's own words and would trip the English
        // list. They are cut from a copy, because the number check below still needs the whole
        // sentence.
        words.remove(QRegularExpression(QStringLiteral("'[^']*'")));
        EXPECT_FALSE(words.contains(english)) << engine << "\n -> " << serbian.toStdString();
        static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
        for (auto it = number.globalMatch(QString::fromStdString(engine)); it.hasNext();) {
            const QString n = it.next().captured();
            EXPECT_TRUE(serbian.contains(n)) << n.toStdString() << " in " << serbian.toStdString();
        }
    }
    QCoreApplication::removeTranslator(sr);
    delete sr;
}

// With no translator the text must come back byte for byte. The samples include an empty string
// and one with %1 and %2, which would be altered if the text were used as a pattern for
// QString::arg.
TEST(EngineText, TheEnglishWindowShowsTheEnginesOwnText) {
    // English installs no translator, so there is nothing to remove or delete at the end of this
    // test.
    ASSERT_EQ(InstallLanguage(*QCoreApplication::instance(), "en"), nullptr);
    for (const Case& c : Cases()) EXPECT_EQ(EngineText(c.engine).toStdString(), c.engine);
    // Texts with none of the engine's sentences, and values with % in them.
    for (const std::string text : {"", "a: b: c", "50 %1 off: %2", "x.json: ways[0]: unknown key"})
        EXPECT_EQ(EngineText(text).toStdString(), text);
}

}  // namespace
}  // namespace kordax::projektant
