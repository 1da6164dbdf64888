#include "windows/Kalem.h"

#include "calc/lines.h"

using kordax::gui::SetText;
using kordax::gui::TextOf;

TfrmKalem* frmKalem = nullptr;

TfrmKalem::TfrmKalem() {
    Load(static_cast<Ui::TfrmKalem&>(*this));
    kordax::gui::OnClick(IzracunajL, this, &TfrmKalem::IzracunajLClick);
}

void TfrmKalem::IzracunajLClick(QObject*) {
    SetText(Edit5, kordax::kalem::Line(TextOf(Edit1), TextOf(Edit2), TextOf(Edit3), TextOf(Edit4)));
}
