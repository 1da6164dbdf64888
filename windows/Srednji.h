// The band-pass calculator window: C and L in series for a band of Fp1 to
// 4 Fp1 (6 dB/oct), or a second-order high-pass section for Fp1 followed by a
// second-order low-pass section for Fp2 (12 dB/oct). It opens on the second
// page.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "ui_Srednji.h"

// The controls are the members of the class that uic makes from Srednji.ui, one
// pointer for each, named as in the definition.
class TfrmSrednji : public kordax::gui::Form, public Ui::TfrmSrednji {
    Q_OBJECT

  public:
    TfrmSrednji();

    void IzracunajLCClick(QObject* Sender);
    void IzracunajClick(QObject* Sender);
};

extern TfrmSrednji* frmSrednji;
