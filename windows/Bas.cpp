#include "windows/Bas.h"

#include "calc/lines.h"

using kordax::gui::SetText;
using kordax::gui::TextOf;

TfrmBas* frmBas = nullptr;

TfrmBas::TfrmBas() {
    Load(static_cast<Ui::TfrmBas&>(*this));
    kordax::gui::OnClick(IzracunajL, this, &TfrmBas::IzracunajLClick);
    kordax::gui::OnClick(IzracunajLC, this, &TfrmBas::IzracunajLCClick);
}

void TfrmBas::IzracunajLClick(QObject*) {
    SetText(Edit3, kordax::bas::Line6(TextOf(Edit1), TextOf(Edit2)));
}

void TfrmBas::IzracunajLCClick(QObject*) {
    SetText(Edit6, kordax::bas::Line12(TextOf(Edit4), TextOf(Edit5)));
}
