#include "windows/Autor.h"

TAutorBox* AutorBox = nullptr;

TAutorBox::TAutorBox() {
    Load(static_cast<Ui::TAutorBox&>(*this));
    // The only control that takes the focus has it whenever the dialog is active.
    OKButton->setFocus();
    kordax::gui::OnClick(OKButton, this, &TAutorBox::OKButtonClick);
}

void TAutorBox::OKButtonClick(QObject*) {
    close();
}
