// The coil calculator window: the inductance of a multilayer air-core coil
// from its turns and the dimensions of its winding. Not a notebook window: its
// controls stand directly in the client area.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace Ui {
class TfrmKalem;
}

class TfrmKalem : public kordax::gui::Form {
    Q_OBJECT

  public:
    TfrmKalem();
    ~TfrmKalem() override;

  private:
    std::unique_ptr<Ui::TfrmKalem> ui;

  public:
    // The controls, in the order the window declares them.
    kordax::gui::Image* Image1;
    kordax::gui::Panel* Panel1;
    kordax::gui::Panel* Panel2;
    kordax::gui::Panel* Panel3;
    kordax::gui::Panel* Panel4;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QPushButton* IzracunajL;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;

    void IzracunajLClick(QObject* Sender);
};

extern TfrmKalem* frmKalem;
