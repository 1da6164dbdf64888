#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "projektant/Compute.h"
#include "projektant/Language.h"
#include "projektant/MainWindow.h"
#include "projektant/Plot.h"
#include "projektant/WayEditor.h"

namespace kordax::projektant {
namespace {

TEST(Language, FollowsTheLocaleUnlessTheCommandLineChooses) {
    struct Case {
        QStringList args;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "sr_RS", "sr"},
        {{}, "sr_RS@latin", "sr"},
        {{}, "sr_ME", "sr"},
        {{}, "sr_Cyrl_RS", "sr"},
        {{}, "en_US", "en"},
        {{}, "de_DE", "en"},
        {{}, "hr_HR", "en"},  // Croatian is not Serbian
        {{}, "C", "en"},
        {{"--lang", "en"}, "sr_RS", "en"},
        {{"--lang", "sr"}, "en_GB", "sr"},
        {{"--lang=sr"}, "de_DE", "sr"},
        {{"design.json", "--lang", "en"}, "sr_RS", "en"},
    };
    for (const Case& c : cases) {
        const LanguageChoice choice =
            ChooseLanguage(c.args, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(choice.language.toStdString(), c.expected)
            << c.locale << " " << c.args.join(' ').toStdString();
        EXPECT_TRUE(choice.error.isEmpty());
    }
}

TEST(Language, TheChoiceOfTheLanguageMenuComesAfterTheCommandLine) {
    EXPECT_EQ(ChooseLanguage({}, QLocale("sr_RS"), "en").language, "en");
    EXPECT_EQ(ChooseLanguage({}, QLocale("en_US"), "sr").language, "sr");
    EXPECT_EQ(ChooseLanguage({"--lang", "en"}, QLocale("en_US"), "sr").language, "en");
    EXPECT_EQ(ChooseLanguage({}, QLocale("sr_RS"), "").language, "sr");
    EXPECT_EQ(ChooseLanguage({}, QLocale("sr_RS"), "de").language, "sr");  // not ours: the system
}

// Every text a user reads in the window, with the object it belongs to.
QStringList Texts(MainWindow& window) {
    QStringList out{window.windowTitle()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const QString at = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
        out << at + ": " + w->toolTip() + " | " + w->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(w)) out << at + ": " + label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) out << at + ": " + button->text();
        if (auto* menu = qobject_cast<QMenu*>(w)) out << at + ": " + menu->title();
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) out << at + ": " + tabs->tabText(i);
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) out << at + ": " + box->itemText(i);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) out << at + ": " + spin->text();
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c))
                    out << at + ": " + table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (table->item(r, c)) out << at + ": " + table->item(r, c)->text();
        }
        if (auto* view = qobject_cast<QChartView*>(w)) {
            out << at + ": " + view->chart()->title();
            for (QAbstractAxis* axis : view->chart()->axes()) out << at + ": " + axis->titleText();
        }
    }
    for (QAction* a : window.findChildren<QAction*>())
        out << a->objectName() + ": " + a->text() + " | " + a->toolTip();
    return out;
}

void Settle(MainWindow& window) {
    for (int i = 0; i < 500 && window.Computer().Busy(); ++i) QTest::qWait(5);
    QApplication::processEvents();
}

// View > Language switches the open window, every text of it as a window
// opened in that language shows it, and the choice is kept for the next start.
TEST(Language, TheLanguageMenuSwitchesTheWindowAndIsKept) {
    QTemporaryDir dir;
    const auto texts_of_a_new_window = [&](const char* language) {
        QTranslator* sr = InstallLanguage(*QCoreApplication::instance(), language);
        MainWindow fresh(dir.filePath("fresh"));
        fresh.show();
        Settle(fresh);
        QStringList texts = Texts(fresh);
        delete sr;
        QApplication::processEvents();
        return texts;
    };
    const QStringList english = texts_of_a_new_window("en");
    const QStringList serbian = texts_of_a_new_window("sr");
    ASSERT_NE(english, serbian);

    MainWindow window(dir.filePath("recovery"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle(window);
    EXPECT_EQ(Texts(window), english);
    auto* menu = window.findChild<QMenu*>("languageMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Language"));
    window.findChild<QAction*>("languageSerbian")->trigger();
    QApplication::processEvents();
    Settle(window);
    EXPECT_EQ(InstalledLanguage(*QCoreApplication::instance()), "sr");
    EXPECT_EQ(SavedLanguage(), "sr");
    EXPECT_EQ(menu->title(), QStringLiteral("&Jezik"));
    const QStringList switched = Texts(window);
    for (qsizetype i = 0; i < std::min(switched.size(), serbian.size()); ++i)
        EXPECT_EQ(switched[i].toStdString(), serbian[i].toStdString());
    EXPECT_EQ(switched.size(), serbian.size());
    // The menu's names stay each in its own language, the chosen one checked.
    emit menu->aboutToShow();
    EXPECT_EQ(window.findChild<QAction*>("languageEnglish")->text(), QStringLiteral("English"));
    EXPECT_TRUE(window.findChild<QAction*>("languageSerbian")->isChecked());

    window.findChild<QAction*>("languageEnglish")->trigger();
    QApplication::processEvents();
    Settle(window);
    EXPECT_EQ(InstalledLanguage(*QCoreApplication::instance()), "en");
    EXPECT_EQ(SavedLanguage(), "en");
    const QStringList back = Texts(window);
    for (qsizetype i = 0; i < std::min(back.size(), english.size()); ++i)
        EXPECT_EQ(back[i].toStdString(), english[i].toStdString());
    EXPECT_EQ(back.size(), english.size());
    QSettings().remove(QStringLiteral("language"));
}

TEST(Language, ABadChoiceIsAnErrorThatNamesIt) {
    const LanguageChoice unknown = ChooseLanguage({"--lang", "de"}, QLocale("sr_RS"));
    EXPECT_TRUE(unknown.language.isEmpty());
    EXPECT_TRUE(unknown.error.contains("\"de\"")) << unknown.error.toStdString();
    const LanguageChoice missing = ChooseLanguage({"--lang"}, QLocale("sr_RS"));
    EXPECT_TRUE(missing.language.isEmpty());
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST(Language, TheProgramRefusesALanguageItDoesNotHave) {
    QProcess program;
    program.start(KORDAX_PROJEKTANT, {"--lang", "de"});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardError().contains("\"de\""));
}

// The program's command line: what it cannot use is refused by name before a
// window opens.
TEST(Language, TheProgramRefusesWhatItsCommandLineCannotMean) {
    const struct {
        QStringList args;
        QByteArray says;
    } cases[] = {
        {{"--lang=de"}, "\"de\""},
        {{"--lang"}, "'--lang'"},
        {{"--bogus"}, "'bogus'"},
        {{"a.json", "b.json"}, "one design file at most"},
    };
    for (const auto& c : cases) {
        QProcess program;
        program.start(KORDAX_PROJEKTANT, c.args);
        ASSERT_TRUE(program.waitForFinished(10000)) << c.says.constData();
        EXPECT_EQ(program.exitCode(), 2) << c.says.constData();
        const QByteArray err = program.readAllStandardError();
        EXPECT_TRUE(err.contains("kordax-projektant: ") && err.contains(c.says)) << err.constData();
    }
}

TEST(Language, SerbianTranslatesTheWindowAndEnglishLeavesTheSources) {
    // The built-in translation is there and speaks Serbian.
    QTranslator* sr = InstallLanguage(*QCoreApplication::instance(), "sr");
    ASSERT_NE(sr, nullptr);
    ASSERT_FALSE(sr->isEmpty());
    EXPECT_EQ(QCoreApplication::translate("kordax::projektant::MainWindow", "&File"),
              QStringLiteral("&Datoteka"));
    EXPECT_EQ(QCoreApplication::translate("kordax::projektant::WayEditor", "Tweeter"),
              QStringLiteral("Visokotonac"));
    {
        // The whole window: menus, plots and fields.
        MainWindow window(QTemporaryDir().path());
        EXPECT_TRUE(window.findChild<QMenu*>("fileMenu")->title() == QStringLiteral("&Datoteka"));
        EXPECT_EQ(window.MagnitudePlot().View()->chart()->title(), QStringLiteral("Odziv"));
        EXPECT_EQ(window.Way(0).FieldWidget(WayEditor::kFrequency)->accessibleName(),
                  QStringLiteral("Frekvencija razdvajanja u hercima"));
        EXPECT_EQ(window.findChild<QAction*>("optimiseAction")->text(),
                  QStringLiteral("&Optimizuj vrednosti delova…"));
    }
    QCoreApplication::removeTranslator(sr);
    delete sr;
    EXPECT_EQ(InstallLanguage(*QCoreApplication::instance(), "en"), nullptr);
    EXPECT_EQ(QCoreApplication::translate("kordax::projektant::MainWindow", "&File"),
              QStringLiteral("&File"));
}

// One way of writing numbers in the Serbian window, on a Serbian system too:
// the decimal point of the parts table, the plots and the design files, in
// the fields as in the tooltips (not "8.00" beside "1,25").
TEST(Language, NumbersHaveTheDecimalPointInTheSerbianWindow) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    QTranslator* sr = InstallLanguage(*QCoreApplication::instance(), "sr");
    ASSERT_NE(sr, nullptr);
    {
        QTemporaryDir dir;
        MainWindow window(dir.filePath("recovery"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A driver from its parameters: its derived values and levels too.
        ASSERT_TRUE(window.OpenFile(KORDAX_SOURCE_DIR "/examples/two-way-datasheet.json"));
        for (int i = 0; i < 500 && window.Computer().Busy(); ++i) QTest::qWait(5);
        QApplication::processEvents();
        static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
        QStringList texts;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            texts << w->toolTip();
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) texts << spin->text();
            if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
            if (auto* table = qobject_cast<QTableWidget*>(w))
                for (int r = 0; r < table->rowCount(); ++r)
                    for (int c = 0; c < table->columnCount(); ++c)
                        if (table->item(r, c)) texts << table->item(r, c)->text();
        }
        int decimals = 0;
        for (const QString& t : texts) {
            EXPECT_FALSE(t.contains(comma)) << t.toStdString();
            decimals += t.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")));
        }
        EXPECT_GE(decimals, 10);  // the fields, the parts and the tooltips have some
        const auto* impedance = window.Way(0).FieldWidget(WayEditor::kOhms);
        EXPECT_EQ(static_cast<const QAbstractSpinBox*>(impedance)->text().section(' ', 0, 0),
                  QStringLiteral("8.00"));
    }
    QCoreApplication::removeTranslator(sr);
    delete sr;
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace kordax::projektant
