// kordax-projektant: the crossover designer window.
//   kordax-projektant [--lang sr|en] [DESIGN.json]
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

#include "projektant/Document.h"
#include "projektant/Language.h"
#include "projektant/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("kordax"));
    QApplication::setApplicationName(QStringLiteral("kordax-projektant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kordax Projektant"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.kordax.Projektant"));

    // --lang sr|en (also --lang=sr), one design file, --help; "--" ends the options.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("sr|en"));
    parser.addOption(help);
    parser.addOption(lang);
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "kordax-projektant: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(
            "usage: kordax-projektant [--lang sr|en] [DESIGN.json]\n"
            "The crossover designer of Kordax. See kordax-projektant(1).\n",
            stdout);
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("kordax-projektant: one design file at most\n", stderr);
        return 2;
    }
    QStringList language_args;
    if (parser.isSet(lang)) language_args = {QStringLiteral("--lang"), parser.value(lang)};
    const kordax::projektant::LanguageChoice language = kordax::projektant::ChooseLanguage(
        language_args, QLocale::system(), kordax::projektant::SavedLanguage());
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "kordax-projektant: %s\n", qPrintable(language.error));
        return 2;
    }
    kordax::projektant::InstallLanguage(app, language.language);
    QString file = files.isEmpty() ? QString() : files.front();

    // The file named on the command line is in the first frame when it can
    // be (read while the window is built); else, after the first frame: the
    // offer of a recovery copy that a crash left, then (unless that was
    // restored) the file, or why it cannot be opened.
    kordax::projektant::MainWindow::StartRead read;
    if (!file.isEmpty()) read = kordax::projektant::MainWindow::ReadAtStart(file);
    kordax::projektant::MainWindow window;
    if (!file.isEmpty() && window.OpenAtStart(std::move(read), file)) file.clear();
    window.show();
    QTimer::singleShot(0, &window, [&window, file] {
        if (!window.OfferRecovery() && !file.isEmpty()) window.OpenFile(file);
    });
    return app.exec();
}
