// The low-pass window's own behaviours (what all calculator windows share is
// in calc_windows_test.cpp): the real message box of a fault, layout, fonts
// and tooltips.
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>

#include "platform/Hints.h"
#include "platform/Theme.h"
#include "tests/windows/calc_window_checks.h"
#include "tests/windows/fixture.h"
#include "windows/Bas.h"
#include "windows/Osnovni.h"

namespace {

using kordax::gui::DesignFont;

using BasTest = CalcWindowTest;

// A real message box, answered from a timer while it is shown.
TEST_F(BasTest, FaultShowsAnApplicationModalStopBox) {
    app().SetExceptionSink(nullptr);
    frmKordax10->ShowFirst();
    frmBas->Show();
    QApplication::processEvents();
    frmBas->Edit3->setText("kept");
    frmBas->Edit1->setText("0");

    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool basEnabled = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        modality = box->windowModality();
        basEnabled = QApplication::activeModalWidget() == frmBas;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    frmBas->IzracunajL->click();  // returns once the box is closed
    poll.stop();

    EXPECT_EQ(text, kDivZero);
    EXPECT_EQ(caption, kFaultCaption);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_FALSE(basEnabled);
    EXPECT_EQ(frmBas->Edit3->text(), "kept");
    EXPECT_TRUE(frmBas->isVisible());
}

TEST_F(BasTest, LayoutAsDesigned) {
    frmKordax10->ShowFirst();
    frmBas->Show();
    QApplication::processEvents();
    ExpectDesigned({
        {frmBas->Image1, {160, 10, 236, 177}, {}},
        {frmBas->Panel1, {10, 10, 120, 20}, "Prelomna frekvenca"},
        {frmBas->Panel2, {10, 30, 30, 20}, "Fp ="},
        {frmBas->Panel3, {100, 30, 30, 20}, "Hz"},
        {frmBas->Panel4, {10, 55, 120, 20}, "Impedansa zvucnika"},
        {frmBas->Panel5, {10, 75, 30, 20}, "Z ="},
        {frmBas->Panel6, {100, 75, 30, 20}, "Oma"},
        {frmBas->Edit1, {40, 30, 60, 20}, "500"},
        {frmBas->Edit2, {40, 75, 60, 20}, "4"},
        {frmBas->IzracunajL, {10, 155, 120, 30}, "Izracunaj L"},
        {frmBas->Edit3, {10, 205, 391, 24}, ""},
        {frmBas->Image2, {160, 10, 236, 177}, {}},
        {frmBas->Panel7, {10, 10, 120, 20}, "Prelomna frekvenca"},
        {frmBas->Panel8, {10, 30, 30, 20}, "Fp ="},
        {frmBas->Panel9, {100, 30, 30, 20}, "Hz"},
        {frmBas->Panel10, {10, 55, 120, 20}, "Impedansa zvucnika"},
        {frmBas->Panel11, {10, 75, 30, 20}, "Z ="},
        {frmBas->Panel12, {100, 75, 30, 20}, "Oma"},
        {frmBas->Edit4, {40, 30, 60, 20}, "500"},
        {frmBas->Edit5, {40, 75, 60, 20}, "4"},
        {frmBas->Edit6, {10, 205, 391, 24}, ""},
        {frmBas->IzracunajLC, {10, 155, 120, 30}, "Izracunaj LC"},
    });
}

TEST_F(BasTest, FontsAndColoursAsDesigned) {
    const QFont system = DesignFont(u"System", -13);
    ExpectFontWithBlackText({frmBas->Panel1, frmBas->Panel12, frmBas->Edit1, frmBas->Edit5},
                            DesignFont(u"Arial", -11));
    for (QWidget* w : {static_cast<QWidget*>(frmBas->Edit3), static_cast<QWidget*>(frmBas->Edit6),
                       static_cast<QWidget*>(frmBas->IzracunajL)})
        EXPECT_EQ(w->font(), system) << w->objectName().toStdString();
    EXPECT_EQ(frmBas->TabbedNotebook1->tabBar()->font(), DesignFont(u"MS Sans Serif", -11));
    ExpectFieldColour({frmBas->Edit1, frmBas->Edit3, frmBas->Edit6},
                      kordax::gui::NamedColor(u"menu"));
    EXPECT_EQ(frmBas->Panel1->palette().color(QPalette::Window),
              kordax::gui::NamedColor(u"buttonFace"));
}

TEST_F(BasTest, TooltipsOnlyOnTheFirstSchematicAndItsButton) {
    using kordax::gui::TooltipFor;
    EXPECT_EQ(TooltipFor(frmBas->Image1), "Upisi Fp i Z");
    EXPECT_EQ(TooltipFor(frmBas->IzracunajL), "Pritisni da izracunas");
    for (QWidget* w : std::initializer_list<QWidget*>{frmBas->Image2, frmBas->IzracunajLC,
                                                      frmBas->Edit1, frmBas->Panel1, frmBas})
        EXPECT_EQ(TooltipFor(w), "") << w->objectName().toStdString();

    // And through Qt's tooltip event, as the pointer resting there sends it.
    frmKordax10->ShowFirst();
    frmBas->Show();
    QApplication::processEvents();
    ExpectTooltipOnRest(frmBas->Edit1, {5, 5}, "");
    ExpectTooltipOnRest(frmBas->Image1, {20, 20}, "Upisi Fp i Z");
}

}  // namespace
