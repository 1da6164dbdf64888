#include "windows/Srednji.h"

#include "calc/lines.h"

using kordax::gui::SetText;
using kordax::gui::TextOf;

TfrmSrednji* frmSrednji = nullptr;

TfrmSrednji::TfrmSrednji() {
    Load(static_cast<Ui::TfrmSrednji&>(*this));
    kordax::gui::OnClick(IzracunajLC, this, &TfrmSrednji::IzracunajLCClick);
    kordax::gui::OnClick(Izracunaj, this, &TfrmSrednji::IzracunajClick);
}

void TfrmSrednji::IzracunajLCClick(QObject*) {
    SetText(Edit3, kordax::srednji::Line6(TextOf(Edit1), TextOf(Edit2)));
}

void TfrmSrednji::IzracunajClick(QObject*) {
    SetText(Edit7, kordax::srednji::Line12(TextOf(Edit4), TextOf(Edit5), TextOf(Edit6)));
}
