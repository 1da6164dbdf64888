#include "projektant/Language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace kordax::projektant {

namespace {

// The designer's translator among the application's children.
constexpr const char* kTranslatorName = "kordax-projektant-translator";
constexpr const char* kLanguageKey = "language";

}  // namespace

LanguageChoice ChooseLanguage(const QStringList& args, const QLocale& system,
                              const QString& saved) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString value;
        if (args[i] == QLatin1String("--lang")) {
            if (i + 1 >= args.size()) return {{}, QStringLiteral("--lang needs a value: sr or en")};
            value = args[i + 1];
        } else if (args[i].startsWith(QLatin1String("--lang="))) {
            value = args[i].mid(7);
        } else {
            continue;
        }
        if (value == QLatin1String("sr") || value == QLatin1String("en")) return {value, {}};
        return {{}, QStringLiteral("--lang: unknown language \"%1\" (sr or en)").arg(value)};
    }
    if (saved == QLatin1String("sr") || saved == QLatin1String("en")) return {saved, {}};
    return {system.language() == QLocale::Serbian ? QStringLiteral("sr") : QStringLiteral("en"),
            {}};
}

QTranslator* InstallLanguage(QCoreApplication& app, const QString& language) {
    if (language != QLatin1String("sr")) return nullptr;
    // Qt 6.4 has no Serbian catalogue of its own texts: the ones the window
    // shows come from ours, owned by the designer's translator. It is
    // installed first, so that the designer's own (asked first) wins.
    auto* ours = new QTranslator(&app);
    ours->setObjectName(QLatin1String(kTranslatorName));
    auto* toolkit = new QTranslator(ours);
    if (toolkit->load(QStringLiteral(":/i18n/qtbase_sr.qm")))
        QCoreApplication::installTranslator(toolkit);
    if (ours->load(QStringLiteral(":/i18n/kordax-projektant_sr.qm")))
        QCoreApplication::installTranslator(ours);
    return ours;
}

QString InstalledLanguage(const QCoreApplication& app) {
    return app.findChild<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)
               ? QStringLiteral("sr")
               : QStringLiteral("en");
}

QString SavedLanguage() {
    return QSettings().value(QLatin1String(kLanguageKey)).toString();
}

void SaveLanguage(const QString& language) {
    QSettings().setValue(QLatin1String(kLanguageKey), language);
}

void SwitchLanguage(QCoreApplication& app, const QString& language) {
    if (InstalledLanguage(app) == language) return;
    // A translator deleted is taken out of the application (with the
    // toolkit's, its child), which tells every window of the change.
    for (QTranslator* t :
         app.findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly))
        delete t;
    InstallLanguage(app, language);
}

}  // namespace kordax::projektant
