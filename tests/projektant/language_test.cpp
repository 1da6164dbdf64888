#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTranslator>

#include "projektant/Language.h"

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
        const LanguageChoice choice = ChooseLanguage(c.args, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(choice.language.toStdString(), c.expected)
            << c.locale << " " << c.args.join(' ').toStdString();
        EXPECT_TRUE(choice.error.isEmpty());
    }
}

TEST(Language, ABadChoiceIsAnErrorThatNamesIt) {
    const LanguageChoice unknown = ChooseLanguage({"--lang", "de"}, QLocale("sr_RS"));
    EXPECT_TRUE(unknown.language.isEmpty());
    EXPECT_TRUE(unknown.error.contains("\"de\"")) << unknown.error.toStdString();
    const LanguageChoice missing = ChooseLanguage({"--lang"}, QLocale("sr_RS"));
    EXPECT_TRUE(missing.language.isEmpty());
    EXPECT_FALSE(missing.error.isEmpty());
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
    QCoreApplication::removeTranslator(sr);
    delete sr;
    EXPECT_EQ(InstallLanguage(*QCoreApplication::instance(), "en"), nullptr);
    EXPECT_EQ(QCoreApplication::translate("kordax::projektant::MainWindow", "&File"),
              QStringLiteral("&File"));
}

}  // namespace
}  // namespace kordax::projektant
