// The coil calculator window: the inductance of a multilayer air-core coil
// from its turns and the dimensions of its winding. Not a notebook window: its
// controls stand directly in the client area.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "ui_Kalem.h"

// The controls are the members of the class that uic makes from Kalem.ui, one
// pointer for each, named as in the definition.
class TfrmKalem : public kordax::gui::Form, public Ui::TfrmKalem {
    Q_OBJECT

  public:
    TfrmKalem();

    void IzracunajLClick(QObject* Sender);
};

extern TfrmKalem* frmKalem;
