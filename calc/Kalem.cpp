#include "Kalem.h"

#include <algorithm>

#include "lines.h"
#include "ui_Kalem.h"

using kordax::gui::SetText;
using kordax::gui::TextOf;

TfrmKalem* frmKalem = nullptr;

TfrmKalem::TfrmKalem()
    : ui(std::make_unique<Ui::TfrmKalem>()),
      Image1((Load(*ui), ui->Image1)),
      Panel1(ui->Panel1),
      Panel2(ui->Panel2),
      Panel3(ui->Panel3),
      Panel4(ui->Panel4),
      Edit1(ui->Edit1),
      Edit2(ui->Edit2),
      Edit3(ui->Edit3),
      Edit4(ui->Edit4),
      Edit5(ui->Edit5),
      IzracunajL(ui->IzracunajL),
      Label1(ui->Label1),
      Label2(ui->Label2),
      Label3(ui->Label3),
      Label4(ui->Label4) {
    // The unit captions size themselves to their text, as they did in the
    // design: the substitute Arial sets "mm" and "namotaja" a pixel or two
    // wider than the designed widths, which would cut the last letter.
    for (QLabel* label : {Label1, Label2, Label3, Label4})
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    kordax::gui::OnClick(IzracunajL, this, &TfrmKalem::IzracunajLClick);
}

TfrmKalem::~TfrmKalem() = default;

void TfrmKalem::IzracunajLClick(QObject*) {
    SetText(Edit5, kordax::kalem::Line(TextOf(Edit1), TextOf(Edit2), TextOf(Edit3), TextOf(Edit4)));
}
