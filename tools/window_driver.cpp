// Starts the program's windows as Kordax10 does and then obeys commands read
// from standard input, one a line, answering "ok" a fixed time after each
// (0.7 s; the first "ok" 1.5 s after start), which is long enough for the
// window manager to frame the windows and for them to paint; it does not
// watch for either. Used by tools/screenshots.sh to bring each window into
// view.
//   bas 0 | bas 1   show the low-pass window on that page and compute it
//   visoki 0 | visoki 1, srednji 0 | srednji 1   the same for those windows
//   kalem           show the coil window and compute it
//   autor | nazad   choose "&Autor" in the menu; press the About dialog's "Nazad"
//   point X Y       move the mouse pointer to the screen point X,Y
//   quit            close the main window
#include <unistd.h>
#include <QApplication>
#include <QCursor>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "app/Startup.h"
#include "platform/Application.h"
#include "windows/Autor.h"
#include "windows/Bas.h"
#include "windows/Kalem.h"
#include "windows/Osnovni.h"
#include "windows/Srednji.h"
#include "windows/Visoki.h"

namespace {

void Obey(const QString& line) {
    const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return;
    if (words[0] == u"bas" && words.size() == 2) {
        frmBas->Show();
        const int page = words[1].toInt();
        frmBas->TabbedNotebook1->setCurrentIndex(page);
        (page == 0 ? frmBas->IzracunajL : frmBas->IzracunajLC)->click();
    } else if (words[0] == u"autor") {
        frmKordax10->mnuAutor->trigger();
    } else if (words[0] == u"nazad") {
        AutorBox->OKButton->click();
    } else if (words[0] == u"visoki" && words.size() == 2) {
        frmVisoki->Show();
        const int page = words[1].toInt();
        frmVisoki->TabbedNotebook1->setCurrentIndex(page);
        (page == 0 ? frmVisoki->IzracunajC : frmVisoki->IzracunajLC)->click();
    } else if (words[0] == u"srednji" && words.size() == 2) {
        frmSrednji->Show();
        const int page = words[1].toInt();
        frmSrednji->TabbedNotebook1->setCurrentIndex(page);
        (page == 0 ? frmSrednji->IzracunajLC : frmSrednji->Izracunaj)->click();
    } else if (words[0] == u"kalem") {
        frmKalem->Show();
        frmKalem->IzracunajL->click();
    } else if (words[0] == u"point" && words.size() == 3) {
        QCursor::setPos(words[1].toInt(), words[2].toInt());
    } else if (words[0] == u"quit") {
        frmKordax10->close();
    }
}

void Answer() {
    std::fputs("ok\n", stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    kordax::app::PrepareQt();
    kordax::gui::Application app(QStringLiteral("Kordax10"));
    kordax::app::CreateWindows(app);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (n <= 0) {
            input.setEnabled(false);
            frmKordax10->close();
            return;
        }
        for (const QString& line : QString::fromLatin1(buffer, n).split(u'\n', Qt::SkipEmptyParts))
            Obey(line);
        QTimer::singleShot(700, Answer);
    });
    QTimer::singleShot(1500, Answer);  // by then the main window has opened and painted
    return app.Run();
}
