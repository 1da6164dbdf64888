#include "platform/Hints.h"

#include <QVariant>
#include <QWidget>

namespace kordax::gui {

namespace {
constexpr const char* kHintProperty = "hint";
constexpr const char* kShowHintProperty = "showHint";
}  // namespace

QString HintOf(const QObject* control) {
    return control ? control->property(kHintProperty).toString() : QString();
}

void SetHint(QObject* control, const QString& hint) {
    control->setProperty(kHintProperty, hint);
}

QString ShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return (bar < 0 ? hint : hint.mid(bar + 1)).left(kMaxHint);
}

QWidget* HintedAncestor(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget())
        if (!HintOf(w).isEmpty()) return w;
    return nullptr;
}

bool ShowsHint(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const QVariant flag = w->property(kShowHintProperty);
        if (flag.isValid()) return flag.toBool();
        if (w->isWindow()) break;
    }
    return false;
}

QString TooltipFor(QWidget* control) {
    if (!control || !ShowsHint(control)) return {};
    return ShortHint(HintOf(HintedAncestor(control)));
}

}  // namespace kordax::gui
