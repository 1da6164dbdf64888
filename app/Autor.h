// The About dialog: a monogram, the credits and one button, "Nazad", that
// closes it. It is not modal; the other windows stay usable while it is shown.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <memory>

#include "Controls.h"
#include "Form.h"

namespace kordax::app {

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

}  // namespace kordax::app

namespace Ui {
class TAutorBox;
}

class TAutorBox : public kordax::gui::Form {
    Q_OBJECT

  public:
    TAutorBox();
    ~TAutorBox() override;

  private:
    std::unique_ptr<Ui::TAutorBox> ui;

  public:
    // The controls, in the order the window declares them.
    kordax::gui::Panel* Panel1;
    kordax::app::BitButton* OKButton;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    kordax::gui::Image* Image1;

    void OKButtonClick(QObject* Sender);
};

extern TAutorBox* AutorBox;
