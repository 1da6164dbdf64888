#pragma once

#include <QPushButton>
#include <QSvgRenderer>

namespace kordax::gui {

// A push button of the OK kind: the check-mark glyph 2 pixels from its left
// edge (a greyed one while disabled), the caption centred between the glyph
// and the right edge, and it is its window's default button, so Enter presses
// it while it has the focus. It is not a cancel button: Escape does nothing.
class BitButton : public QPushButton {
    Q_OBJECT

  public:
    explicit BitButton(QWidget* parent = nullptr);

    static constexpr int kMargin = 2;  // from the left edge to the glyph

    // Where the glyph and the caption's text line are drawn, unpressed.
    QRect glyphRect() const;
    QRect captionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A bold caption in a font without a bold face (a bitmap font) is drawn
    // twice, the second time one pixel to the right, one pixel wider.
    bool overstruck() const;

    QSvgRenderer glyph_;
    QSvgRenderer greyed_;
};

}  // namespace kordax::gui
