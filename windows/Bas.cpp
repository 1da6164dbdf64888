#include "windows/Bas.h"

#include "calc/lines.h"
#include "ui_Bas.h"

using kordax::gui::SetText;
using kordax::gui::TextOf;

TfrmBas* frmBas = nullptr;

TfrmBas::TfrmBas()
    : ui(std::make_unique<Ui::TfrmBas>()),
      TabbedNotebook1((Load(*ui), ui->TabbedNotebook1)),
      Image1(ui->Image1),
      Image2(ui->Image2),
      Panel1(ui->Panel1),
      Panel2(ui->Panel2),
      Panel3(ui->Panel3),
      Panel4(ui->Panel4),
      Panel5(ui->Panel5),
      Panel6(ui->Panel6),
      Edit1(ui->Edit1),
      Edit2(ui->Edit2),
      IzracunajL(ui->IzracunajL),
      Panel7(ui->Panel7),
      Panel8(ui->Panel8),
      Panel9(ui->Panel9),
      Panel10(ui->Panel10),
      Panel11(ui->Panel11),
      Panel12(ui->Panel12),
      Edit4(ui->Edit4),
      Edit5(ui->Edit5),
      Edit6(ui->Edit6),
      Edit3(ui->Edit3),
      IzracunajLC(ui->IzracunajLC) {
    kordax::gui::OnClick(IzracunajL, this, &TfrmBas::IzracunajLClick);
    kordax::gui::OnClick(IzracunajLC, this, &TfrmBas::IzracunajLCClick);
}

TfrmBas::~TfrmBas() = default;

void TfrmBas::IzracunajLClick(QObject*) {
    SetText(Edit3, kordax::bas::Line6(TextOf(Edit1), TextOf(Edit2)));
}

void TfrmBas::IzracunajLCClick(QObject*) {
    SetText(Edit6, kordax::bas::Line12(TextOf(Edit4), TextOf(Edit5)));
}
