#include "windows/Kalem.h"

#include "calc/lines.h"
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
    kordax::gui::OnClick(IzracunajL, this, &TfrmKalem::IzracunajLClick);
}

TfrmKalem::~TfrmKalem() = default;

void TfrmKalem::IzracunajLClick(QObject*) {
    SetText(Edit5, kordax::kalem::Line(TextOf(Edit1), TextOf(Edit2), TextOf(Edit3), TextOf(Edit4)));
}
