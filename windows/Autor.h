// The About dialog: a monogram, the credits and one button, "Nazad", that
// closes it. It is not modal; the other windows stay usable while it is shown.
#pragma once

#include <QLabel>

#include "platform/BitButton.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "ui_Autor.h"

// The controls are the members of the class that uic makes from Autor.ui, one
// pointer for each, named as in the definition.
class TAutorBox : public kordax::gui::Form, public Ui::TAutorBox {
    Q_OBJECT

  public:
    TAutorBox();

    void OKButtonClick(QObject* Sender);
};

extern TAutorBox* AutorBox;
