#include "Definition.h"

#include <QLineEdit>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include "Controls.h"
#include "Theme.h"

namespace kordax::gui {

namespace {

// The font a definition gives with the properties `prefix`Name, `prefix`Height
// and `prefix`Bold; false if it gives none.
bool DefinedFont(const QWidget* w, const char* name, const char* height, const char* bold,
                 QFont* font) {
    const QVariant n = w->property(name);
    if (!n.isValid()) return false;
    *font = DesignFont(n.toString(), w->property(height).toInt(), w->property(bold).toBool());
    return true;
}

void SetForeground(QPalette& p, const QColor& c) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Active, role, c), p.setColor(QPalette::Inactive, role, c);
}

void ApplyTo(QWidget* w) {
    QFont font;
    if (DefinedFont(w, "fontName", "fontHeight", "fontBold", &font)) w->setFont(font);

    const QVariant fg = w->property("fontColor");
    const QVariant bg = w->property("color");
    if (fg.isValid() || bg.isValid()) {
        QPalette p = w->palette();
        if (fg.isValid()) SetForeground(p, NamedColor(fg.toString()));
        if (bg.isValid()) {
            const QColor c = NamedColor(bg.toString());
            if (qobject_cast<QLineEdit*>(w)) {
                p.setColor(QPalette::Base, c);
            } else {
                p.setColor(QPalette::Window, c);
                w->setAutoFillBackground(!qobject_cast<Panel*>(w));
            }
        }
        w->setPalette(p);
    }

    if (auto* notebook = qobject_cast<Notebook*>(w)) {
        if (DefinedFont(w, "tabFontName", "tabFontHeight", "tabFontBold", &font))
            notebook->setTabFont(font);
        const QVariant tabColor = w->property("tabFontColor");
        if (tabColor.isValid()) {
            QPalette p = notebook->tabBar()->palette();
            SetForeground(p, NamedColor(tabColor.toString()));
            notebook->tabBar()->setPalette(p);
        }
    }
}

}  // namespace

void ApplyDefinition(QWidget* root) {
    ApplyTo(root);
    for (QWidget* w : root->findChildren<QWidget*>()) ApplyTo(w);
}

std::string TextOf(const QLineEdit* edit) {
    return edit->text().left(kMaxText).toLatin1().toStdString();
}

void SetText(QLineEdit* edit, std::string_view text) {
    edit->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace kordax::gui
