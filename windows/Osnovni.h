// The main window: the menu "&Izbor", four pictures and the instruction panel
// that shows the long hint of whatever lies under the mouse pointer.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace Ui {
class TfrmKordax10;
}

class TfrmKordax10 : public kordax::gui::Form {
    Q_OBJECT

  public:
    TfrmKordax10();
    ~TfrmKordax10() override;

  private:
    std::unique_ptr<Ui::TfrmKordax10> ui;

  public:
    QMenuBar* MainMenu1;
    QMenu* mnuIzbor;
    QAction* mnuBas;
    QAction* mnuSrednji;
    QAction* mnuVisoki;
    QAction* mnuKalem;
    QAction* mnuAutor;
    QAction* N1;
    QAction* mnuIzlaz;
    kordax::gui::Image* Image1;
    kordax::gui::Image* Image2;
    kordax::gui::Image* Image3;
    kordax::gui::Image* Image4;
    kordax::gui::Panel* ploUputstvo;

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
