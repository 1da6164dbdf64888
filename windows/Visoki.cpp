#include "windows/Visoki.h"

#include "calc/lines.h"

using kordax::gui::SetText;
using kordax::gui::TextOf;

TfrmVisoki* frmVisoki = nullptr;

TfrmVisoki::TfrmVisoki() {
    Load(static_cast<Ui::TfrmVisoki&>(*this));
    kordax::gui::OnClick(IzracunajC, this, &TfrmVisoki::IzracunajCClick);
    kordax::gui::OnClick(IzracunajLC, this, &TfrmVisoki::IzracunajLCClick);
}

void TfrmVisoki::IzracunajCClick(QObject*) {
    SetText(Edit1, kordax::visoki::Line6(TextOf(Edit2), TextOf(Edit3)));
}

void TfrmVisoki::IzracunajLCClick(QObject*) {
    SetText(Edit6, kordax::visoki::Line12(TextOf(Edit4), TextOf(Edit5)));
}
