// The low-pass calculator window: L in series (6 dB/oct), then C across the
// loudspeaker as well (12 dB/oct).
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace Ui {
class TfrmBas;
}

class TfrmBas : public kordax::gui::Form {
    Q_OBJECT

  public:
    TfrmBas();
    ~TfrmBas() override;

  private:
    std::unique_ptr<Ui::TfrmBas> ui;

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
    QPushButton* IzracunajL;
    kordax::gui::Panel* Panel7;
    kordax::gui::Panel* Panel8;
    kordax::gui::Panel* Panel9;
    kordax::gui::Panel* Panel10;
    kordax::gui::Panel* Panel11;
    kordax::gui::Panel* Panel12;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit3;
    QPushButton* IzracunajLC;

    void IzracunajLClick(QObject* Sender);
    void IzracunajLCClick(QObject* Sender);
};

extern TfrmBas* frmBas;
