// The low-pass calculator window: L in series (6 dB/oct), then C across the
// loudspeaker as well (12 dB/oct).
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "ui_Bas.h"

// The controls are the members of the class that uic makes from Bas.ui, one
// pointer for each, named as in the definition.
class TfrmBas : public kordax::gui::Form, public Ui::TfrmBas {
    Q_OBJECT

  public:
    TfrmBas();

    void IzracunajLClick(QObject* Sender);
    void IzracunajLCClick(QObject* Sender);
};

extern TfrmBas* frmBas;
