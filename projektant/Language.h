// The language of the designer: Serbian (Latin script) or English, from the
// command line's `--lang sr|en` or else from the system locale (a Serbian
// locale of either script gets Serbian, every other locale English).
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace kordax::projektant {

struct LanguageChoice {
    QString language;  // "sr" or "en"; empty when `error` is set
    QString error;     // a bad --lang, for the message on standard error
};

// `args` are the program's arguments without the program name; `saved` is
// the language last chosen in the window's Language menu ("sr", "en" or
// empty): the command line comes first, then that choice, then the system.
LanguageChoice ChooseLanguage(const QStringList& args, const QLocale& system,
                              const QString& saved = {});

// Loads the designer's translation for `language` into the application, with
// its catalogue of the toolkit's texts; returns the designer's translator
// (owned by `app`; it owns the toolkit's, and deleting it removes both), or
// nullptr for English.
QTranslator* InstallLanguage(QCoreApplication& app, const QString& language);

// The language whose translation InstallLanguage put into the application:
// "sr", or "en" when there is none.
QString InstalledLanguage(const QCoreApplication& app);

// The language last chosen in the Language menu ("sr", "en", or empty when
// none was), kept in the program's settings.
QString SavedLanguage();
void SaveLanguage(const QString& language);

// Takes the installed translation out and installs `language`'s: every
// window gets a LanguageChange event and shows its texts in it.
void SwitchLanguage(QCoreApplication& app, const QString& language);

}  // namespace kordax::projektant
