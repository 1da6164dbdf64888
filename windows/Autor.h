// The About dialog: a monogram, the credits and one button, "Nazad", that
// closes it. It is not modal; the other windows stay usable while it is shown.
#pragma once

#include <QLabel>
#include <memory>

#include "platform/BitButton.h"
#include "platform/Controls.h"
#include "platform/Form.h"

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
    kordax::gui::BitButton* OKButton;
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
