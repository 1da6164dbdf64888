#include "windows/Srednji.h"

#include "calc/lines.h"
#include "ui_Srednji.h"

using kordax::gui::SetText;
using kordax::gui::TextOf;

TfrmSrednji* frmSrednji = nullptr;

TfrmSrednji::TfrmSrednji()
    : ui(std::make_unique<Ui::TfrmSrednji>()),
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
      Edit3(ui->Edit3),
      IzracunajLC(ui->IzracunajLC),
      Label1(ui->Label1),
      Panel7(ui->Panel7),
      Panel8(ui->Panel8),
      Panel9(ui->Panel9),
      Panel10(ui->Panel10),
      Panel11(ui->Panel11),
      Panel12(ui->Panel12),
      Edit4(ui->Edit4),
      Edit5(ui->Edit5),
      Edit6(ui->Edit6),
      Izracunaj(ui->Izracunaj),
      Panel13(ui->Panel13),
      Panel14(ui->Panel14),
      Panel15(ui->Panel15),
      Edit7(ui->Edit7) {
    kordax::gui::OnClick(IzracunajLC, this, &TfrmSrednji::IzracunajLCClick);
    kordax::gui::OnClick(Izracunaj, this, &TfrmSrednji::IzracunajClick);
}

TfrmSrednji::~TfrmSrednji() = default;

void TfrmSrednji::IzracunajLCClick(QObject*) {
    SetText(Edit3, kordax::srednji::Line6(TextOf(Edit1), TextOf(Edit2)));
}

void TfrmSrednji::IzracunajClick(QObject*) {
    SetText(Edit7, kordax::srednji::Line12(TextOf(Edit4), TextOf(Edit5), TextOf(Edit6)));
}
