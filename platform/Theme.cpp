#include "platform/Theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace kordax::gui {

namespace {

struct Substitute {
    const char* designed;
    const char* family;
    const char* file;  // a font file outside fontconfig's folders, or nullptr
    // For a bitmap font: its one character height and the pixel size (cell
    // height, internal leading included) at which Qt selects that strike.
    int characterHeight;
    int strikePixelSize;
};

// The one place where designed font names meet installed fonts. The bitmap
// fonts of fonts-wine (TrueType files holding bitmap strikes only) fit only at
// their own sizes: System with 13-pixel characters in a 16-pixel cell, MS Sans
// Serif with 11-pixel characters in a 13-pixel cell, the sizes the windows use
// them at. Liberation Sans has Arial's metrics at every size.
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans", nullptr, 0, 0},
    {"System", "System", "/usr/share/wine/fonts/system.ttf", 13, 16},
    {"MS Sans Serif", "MS Sans Serif", "/usr/share/wine/fonts/ms_sans_serif.ttf", 11, 13},
};

// Used when a bitmap font file is missing: still a sans serif of the right size.
constexpr const char* kFallbackFamily = "Liberation Sans";

bool& Installed(const char* designed) {
    static QHash<QString, bool> installed;
    return installed[QString::fromLatin1(designed)];
}

}  // namespace

QColor NamedColor(QStringView name) {
    static const QHash<QString, QRgb> kNamed = {
        {QStringLiteral("buttonFace"), colors::kButtonFace},
        {QStringLiteral("buttonHighlight"), colors::kButtonHighlight},
        {QStringLiteral("buttonShadow"), colors::kButtonShadow},
        {QStringLiteral("buttonText"), colors::kButtonText},
        {QStringLiteral("window"), colors::kWindow},
        {QStringLiteral("windowText"), colors::kWindowText},
        {QStringLiteral("menu"), colors::kMenu},
        {QStringLiteral("menuText"), colors::kMenuText},
    };
    auto it = kNamed.constFind(name.toString());
    if (it != kNamed.constEnd()) return QColor::fromRgb(*it);
    return QColor::fromString(name);
}

QPalette Palette() {
    QPalette p;
    const QColor face = QColor::fromRgb(colors::kButtonFace);
    const QColor light = QColor::fromRgb(colors::kButtonHighlight);
    const QColor shadow = QColor::fromRgb(colors::kButtonShadow);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::WindowText, QColor::fromRgb(colors::kWindowText));
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::ButtonText, QColor::fromRgb(colors::kButtonText));
        p.setColor(group, QPalette::Base, QColor::fromRgb(colors::kWindow));
        p.setColor(group, QPalette::AlternateBase, face);
        p.setColor(group, QPalette::Text, QColor::fromRgb(colors::kWindowText));
        p.setColor(group, QPalette::Light, light);
        p.setColor(group, QPalette::Midlight, face);
        p.setColor(group, QPalette::Mid, shadow);
        p.setColor(group, QPalette::Dark, shadow);
        p.setColor(group, QPalette::Shadow, QColor(Qt::black));
        p.setColor(group, QPalette::Highlight, QColor::fromRgb(colors::kHighlight));
        p.setColor(group, QPalette::HighlightedText, QColor::fromRgb(colors::kHighlightText));
        p.setColor(group, QPalette::ToolTipBase, QColor::fromRgb(colors::kToolTip));
        p.setColor(group, QPalette::ToolTipText, QColor(Qt::black));
        p.setColor(group, QPalette::BrightText, light);
    }
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, shadow);
    return p;
}

void InstallFonts() {
    // A bitmap strike has glyphs for one pixel size only. On a scaled screen
    // Qt asks for a multiple of it, gets the one strike and spaces the glyphs
    // for the larger size; the outline fallback scales cleanly instead.
    if (qGuiApp->devicePixelRatio() != 1.0) return;
    for (const Substitute& s : kSubstitutes) {
        if (!s.file || Installed(s.designed)) continue;
        Installed(s.designed) = QFile::exists(QString::fromLatin1(s.file)) &&
                                QFontDatabase::addApplicationFont(QString::fromLatin1(s.file)) >= 0;
    }
}

QString SubstituteFamily(QStringView designed) {
    for (const Substitute& s : kSubstitutes) {
        if (designed != QLatin1StringView(s.designed)) continue;
        if (s.file && !Installed(s.designed)) return QString::fromLatin1(kFallbackFamily);
        return QString::fromLatin1(s.family);
    }
    return designed.toString();
}

QFont DesignFont(QStringView name, int height, bool bold) {
    const QString family = SubstituteFamily(name);
    int pixels = height < 0 ? -height : (height > 0 ? height : 13);
    for (const Substitute& s : kSubstitutes)
        if (name == QLatin1StringView(s.designed) && s.file &&
            family == QLatin1StringView(s.family) && pixels == s.characterHeight)
            pixels = s.strikePixelSize;
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    // Bitmap fonts must not be replaced by a scaled outline look-alike.
    QFont::StyleStrategy strategy = QFont::PreferMatch;
    // "Arial" is drawn as the windows were designed to show it: its outlines
    // fitted to whole pixels by the font's own hinting, in solid pixels. Only
    // so do texts keep the designed widths (Liberation Sans 11 pixels:
    // "namotaja" 43, "mm" 16; smoothed, with fractional advances, 47 and 19).
    if (name == u"Arial" && family == QLatin1StringView(kSubstitutes[0].family)) {
        f.setHintingPreference(QFont::PreferFullHinting);
        strategy = QFont::StyleStrategy(strategy | QFont::NoAntialias);
    }
    f.setStyleStrategy(strategy);
    return f;
}

}  // namespace kordax::gui
