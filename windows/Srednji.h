// The band-pass calculator window: C and L in series for a band of Fp1 to
// 4 Fp1 (6 dB/oct), or a second-order high-pass section for Fp1 followed by a
// second-order low-pass section for Fp2 (12 dB/oct). It opens on the second
// page.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace Ui {
class TfrmSrednji;
}

class TfrmSrednji : public kordax::gui::Form {
    Q_OBJECT

  public:
    TfrmSrednji();
    ~TfrmSrednji() override;

  private:
    std::unique_ptr<Ui::TfrmSrednji> ui;

  public:
    // The controls, in the order the window declares them.
    kordax::gui::Notebook* TabbedNotebook1;
    kordax::gui::Image* Image1;
    kordax::gui::Image* Image2;
    kordax::gui::Panel* Panel1;
    kordax::gui::Panel* Panel2;
    kordax::gui::Panel* Panel3;
    kordax::gui::Panel* Panel4;
    kordax::gui::Panel* Panel5;
    kordax::gui::Panel* Panel6;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* IzracunajLC;
    QLabel* Label1;
    kordax::gui::Panel* Panel7;
    kordax::gui::Panel* Panel8;
    kordax::gui::Panel* Panel9;
    kordax::gui::Panel* Panel10;
    kordax::gui::Panel* Panel11;
    kordax::gui::Panel* Panel12;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QPushButton* Izracunaj;
    kordax::gui::Panel* Panel13;
    kordax::gui::Panel* Panel14;
    kordax::gui::Panel* Panel15;
    QLineEdit* Edit7;

    void IzracunajLCClick(QObject* Sender);
    void IzracunajClick(QObject* Sender);
};

extern TfrmSrednji* frmSrednji;
