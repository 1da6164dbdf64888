#include "projektant/NumberBox.h"

namespace kordax::projektant {

QValidator::State NumberBox::validate(QString& text, int& pos) const {
    // The field's own text is changed, so that what it shows is what it reads.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return QDoubleSpinBox::validate(text, pos);
}

void NumberBox::fixup(QString& text) const {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    QDoubleSpinBox::fixup(text);
}

}  // namespace kordax::projektant
