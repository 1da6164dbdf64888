#include "Theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace kordax::gui {

namespace {

struct Substitute {
    const char* designed;
    const char* family;
    const char* file;  // a font file outside fontconfig's folders, or nullptr
};

// The one place where designed font names meet installed fonts. The bitmap
// fonts of fonts-wine fit only at their own sizes (System 13 px, MS Sans Serif
// 11 px), which are the sizes the windows use them at.
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans", nullptr},
    {"System", "System", "/usr/share/wine/fonts/vgasys.fon"},
    {"MS Sans Serif", "MS Sans Serif", "/usr/share/wine/fonts/sserife.fon"},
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
    QFont f(SubstituteFamily(name));
    f.setPixelSize(height < 0 ? -height : (height > 0 ? height : 13));
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    // Bitmap fonts must not be replaced by a scaled outline look-alike.
    f.setStyleStrategy(QFont::PreferMatch);
    return f;
}

}  // namespace kordax::gui
