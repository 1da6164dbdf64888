// The designer's number field: a QDoubleSpinBox that takes a decimal comma
// as its decimal point, however it comes in (typed, pasted by key or menu,
// dropped). The fields write numbers with a point in both languages, and a
// builder copies "6,5" from a datasheet or types it as Serbian is written;
// the toolkit read that comma as a thousands separator (65).
#pragma once

#include <QDoubleSpinBox>

namespace kordax::projektant {

class NumberBox : public QDoubleSpinBox {
    Q_OBJECT

  public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

}  // namespace kordax::projektant
