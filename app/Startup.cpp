#include "Startup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyleFactory>

#include "Application.h"
#include "Autor.h"
#include "Bas.h"
#include "Kalem.h"
#include "Osnovni.h"
#include "Srednji.h"
#include "Theme.h"
#include "Visoki.h"

namespace kordax::app {

void PrepareQt() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(gui::Palette());
    gui::InstallFonts();
    QApplication::setFont(gui::DesignFont(u"System", -13));
    for (const char* icon : {":/res/ikona.svg", ":/res/ikona32.svg"}) {
        if (QFile::exists(QLatin1StringView(icon))) {
            QApplication::setWindowIcon(QIcon(QLatin1StringView(icon)));
            break;
        }
    }
}

void CreateWindows(gui::Application& app) {
    // The order of creation is fixed: the main window first.
    app.CreateForm(frmKordax10);
    app.CreateForm(frmVisoki);
    app.CreateForm(frmBas);
    app.CreateForm(frmSrednji);
    app.CreateForm(frmKalem);
    app.CreateForm(AutorBox);
}

int Main(int argc, char** argv) {
    gui::PrepareFontConfig();
    QApplication qt(argc, argv);
    PrepareQt();
    int status = 0;
    {
        gui::Application app(QCoreApplication::applicationFilePath());
        CreateWindows(app);
        status = app.Run();
    }  // every window, then the application object, is destroyed here
    return status;
}

}  // namespace kordax::app
