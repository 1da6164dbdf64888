#include "windows/Osnovni.h"

#include "windows/Autor.h"
#include "windows/Bas.h"
#include "windows/Kalem.h"
#include "windows/Srednji.h"
#include "windows/Visoki.h"

using kordax::gui::Application;
using kordax::gui::Form;

TfrmKordax10* frmKordax10 = nullptr;

TfrmKordax10::TfrmKordax10() {
    Load(static_cast<Ui::TfrmKordax10&>(*this));
    const struct {
        QAction* item;
        void (TfrmKordax10::*handler)(QObject*);
    } items[] = {
        {mnuBas, &TfrmKordax10::mnuBasClick},       {mnuSrednji, &TfrmKordax10::mnuSrednjiClick},
        {mnuVisoki, &TfrmKordax10::mnuVisokiClick}, {mnuKalem, &TfrmKordax10::mnuKalemClick},
        {mnuAutor, &TfrmKordax10::mnuAutorClick},   {mnuIzlaz, &TfrmKordax10::mnuIzlazClick},
    };
    for (const auto& [item, handler] : items) kordax::gui::OnClick(item, this, handler);
    kordax::gui::Guarded([this] { FormCreate(this); });
}

void TfrmKordax10::mnuBasClick(QObject*) {
    frmBas->Show();
}

void TfrmKordax10::mnuSrednjiClick(QObject*) {
    frmSrednji->Show();
}

void TfrmKordax10::mnuVisokiClick(QObject*) {
    frmVisoki->Show();
}

void TfrmKordax10::mnuKalemClick(QObject*) {
    frmKalem->Show();
}

void TfrmKordax10::mnuAutorClick(QObject*) {
    AutorBox->Show();
}

void TfrmKordax10::mnuIzlazClick(QObject*) {
    close();
}

void TfrmKordax10::FormCreate(QObject*) {
    Application::Instance()->SetOnHint([this](QObject* sender) { DisplayHint(sender); });
}

void TfrmKordax10::DisplayHint(QObject*) {
    ploUputstvo->setText(Application::Instance()->Hint());
}
