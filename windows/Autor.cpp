#include "windows/Autor.h"

#include "ui_Autor.h"

TAutorBox* AutorBox = nullptr;

TAutorBox::TAutorBox()
    : ui(std::make_unique<Ui::TAutorBox>()),
      Panel1((Load(*ui), ui->Panel1)),
      OKButton(ui->OKButton),
      Label1(ui->Label1),
      Label2(ui->Label2),
      Label3(ui->Label3),
      Label4(ui->Label4),
      Label5(ui->Label5),
      Label6(ui->Label6),
      Image1(ui->Image1) {
    // The only control that takes the focus has it whenever the dialog is active.
    OKButton->setFocus();
    kordax::gui::OnClick(OKButton, this, &TAutorBox::OKButtonClick);
}

TAutorBox::~TAutorBox() = default;

void TAutorBox::OKButtonClick(QObject*) {
    close();
}
