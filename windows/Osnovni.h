// The main window: the menu "&Izbor", four pictures and the instruction panel
// that shows the long hint of whatever lies under the mouse pointer.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "ui_Osnovni.h"

// The controls are the members of the class that uic makes from Osnovni.ui, one
// pointer for each, named as in the definition.
class TfrmKordax10 : public kordax::gui::Form, public Ui::TfrmKordax10 {
    Q_OBJECT

  public:
    TfrmKordax10();

    void mnuBasClick(QObject* Sender);
    void mnuSrednjiClick(QObject* Sender);
    void mnuVisokiClick(QObject* Sender);
    void mnuKalemClick(QObject* Sender);
    void mnuAutorClick(QObject* Sender);
    void mnuIzlazClick(QObject* Sender);
    void FormCreate(QObject* Sender);

    void DisplayHint(QObject* Sender);
};

extern TfrmKordax10* frmKordax10;
