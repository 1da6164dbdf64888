// The high-pass calculator window: C in series (6 dB/oct), then L across the
// loudspeaker as well (12 dB/oct).
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "ui_Visoki.h"

// The controls are the members of the class that uic makes from Visoki.ui, one
// pointer for each, named as in the definition.
class TfrmVisoki : public kordax::gui::Form, public Ui::TfrmVisoki {
    Q_OBJECT

  public:
    TfrmVisoki();

    void IzracunajCClick(QObject* Sender);
    void IzracunajLCClick(QObject* Sender);
};

extern TfrmVisoki* frmVisoki;
