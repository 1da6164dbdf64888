// kordax-projektant: the crossover designer window.
//   kordax-projektant [--lang sr|en] [DESIGN.json]
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "projektant/Language.h"
#include "projektant/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("kordax"));
    QApplication::setApplicationName(QStringLiteral("kordax-projektant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kordax Projektant"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.kordax.Projektant"));

    QStringList args = QApplication::arguments().mid(1);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(
            "usage: kordax-projektant [--lang sr|en] [DESIGN.json]\n"
            "The crossover designer of Kordax. See kordax-projektant(1).\n",
            stdout);
        return 0;
    }
    const kordax::projektant::LanguageChoice language =
        kordax::projektant::ChooseLanguage(args, QLocale::system());
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "kordax-projektant: %s\n", qPrintable(language.error));
        return 2;
    }
    kordax::projektant::InstallLanguage(app, language.language);
    QString file;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lang")) {
            ++i;
        } else if (!args[i].startsWith(QLatin1String("--"))) {
            file = args[i];
        }
    }

    kordax::projektant::MainWindow window;
    window.show();
    // After the first frame: the offer of a recovery copy that a crash left,
    // then (unless that was restored) the file named on the command line.
    QTimer::singleShot(0, &window, [&window, file] {
        if (!window.OfferRecovery() && !file.isEmpty()) window.OpenFile(file);
    });
    return app.exec();
}
