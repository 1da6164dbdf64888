// The high-pass calculator window: C in series (6 dB/oct), then L across the
// loudspeaker as well (12 dB/oct).
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace Ui {
class TfrmVisoki;
}

class TfrmVisoki : public kordax::gui::Form {
    Q_OBJECT

  public:
    TfrmVisoki();
    ~TfrmVisoki() override;

  private:
    std::unique_ptr<Ui::TfrmVisoki> ui;

  public:
    // The controls, in the order the window declares them: the first page's
    // result field Edit1 comes before its inputs.
    kordax::gui::Notebook* TabbedNotebook1;
    kordax::gui::Image* Image2;
    kordax::gui::Image* Image1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    kordax::gui::Panel* Panel1;
    kordax::gui::Panel* Panel2;
    kordax::gui::Panel* Panel3;
    kordax::gui::Panel* Panel4;
    kordax::gui::Panel* Panel5;
    kordax::gui::Panel* Panel6;
    QPushButton* IzracunajC;
    kordax::gui::Panel* Panel7;
    kordax::gui::Panel* Panel8;
    kordax::gui::Panel* Panel9;
    kordax::gui::Panel* Panel10;
    kordax::gui::Panel* Panel11;
    kordax::gui::Panel* Panel12;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QPushButton* IzracunajLC;
    QLineEdit* Edit6;

    void IzracunajCClick(QObject* Sender);
    void IzracunajLCClick(QObject* Sender);
};

extern TfrmVisoki* frmVisoki;
