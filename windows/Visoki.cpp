#include "windows/Visoki.h"

#include "calc/lines.h"
#include "ui_Visoki.h"

using kordax::gui::SetText;
using kordax::gui::TextOf;

TfrmVisoki* frmVisoki = nullptr;

TfrmVisoki::TfrmVisoki()
    : ui(std::make_unique<Ui::TfrmVisoki>()),
      TabbedNotebook1((Load(*ui), ui->TabbedNotebook1)),
      Image2(ui->Image2),
      Image1(ui->Image1),
      Edit1(ui->Edit1),
      Edit2(ui->Edit2),
      Edit3(ui->Edit3),
      Panel1(ui->Panel1),
      Panel2(ui->Panel2),
      Panel3(ui->Panel3),
      Panel4(ui->Panel4),
      Panel5(ui->Panel5),
      Panel6(ui->Panel6),
      IzracunajC(ui->IzracunajC),
      Panel7(ui->Panel7),
      Panel8(ui->Panel8),
      Panel9(ui->Panel9),
      Panel10(ui->Panel10),
      Panel11(ui->Panel11),
      Panel12(ui->Panel12),
      Edit4(ui->Edit4),
      Edit5(ui->Edit5),
      IzracunajLC(ui->IzracunajLC),
      Edit6(ui->Edit6) {
    kordax::gui::OnClick(IzracunajC, this, &TfrmVisoki::IzracunajCClick);
    kordax::gui::OnClick(IzracunajLC, this, &TfrmVisoki::IzracunajLCClick);
}

TfrmVisoki::~TfrmVisoki() = default;

void TfrmVisoki::IzracunajCClick(QObject*) {
    SetText(Edit1, kordax::visoki::Line6(TextOf(Edit2), TextOf(Edit3)));
}

void TfrmVisoki::IzracunajLCClick(QObject*) {
    SetText(Edit6, kordax::visoki::Line12(TextOf(Edit4), TextOf(Edit5)));
}
