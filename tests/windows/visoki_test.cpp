// The high-pass window's own behaviours (what all calculator windows share is
// in calc_windows_test.cpp): layout, fonts and the schematic's hint.
#include <QApplication>
#include <QTabBar>

#include "platform/Hints.h"
#include "platform/Theme.h"
#include "tests/windows/calc_window_checks.h"
#include "tests/windows/fixture.h"
#include "windows/Osnovni.h"
#include "windows/Visoki.h"

namespace {

using kordax::gui::DesignFont;

class VisokiTest : public CalcWindowTest {
  protected:
    void SetUp() override {
        CalcWindowTest::SetUp();
        frmVisoki->Show();
        QApplication::processEvents();
    }
};

TEST_F(VisokiTest, LayoutAsDesigned) {
    ExpectDesigned({
        {frmVisoki->Image1, {160, 10, 236, 177}, {}},
        {frmVisoki->Edit1, {10, 205, 386, 24}, ""},
        {frmVisoki->Edit2, {40, 30, 60, 20}, "5000"},
        {frmVisoki->Edit3, {40, 75, 60, 20}, "4"},
        {frmVisoki->Panel1, {10, 10, 120, 20}, "Prelomna frekvenca"},
        {frmVisoki->Panel2, {10, 30, 30, 20}, "Fp = "},  // with its trailing blank
        {frmVisoki->Panel3, {100, 30, 30, 20}, "Hz"},
        {frmVisoki->Panel4, {10, 55, 120, 20}, "Impedansa zvucnika"},
        {frmVisoki->Panel5, {10, 75, 30, 20}, "Z ="},
        {frmVisoki->Panel6, {100, 75, 30, 20}, "Oma"},
        {frmVisoki->IzracunajC, {10, 155, 120, 30}, "Izracunaj C"},
        {frmVisoki->Image2, {160, 10, 236, 177}, {}},
        {frmVisoki->Panel7, {10, 10, 120, 20}, "Prelomna frekvenca"},
        {frmVisoki->Panel8, {10, 30, 30, 20}, "Fp ="},
        {frmVisoki->Panel9, {100, 30, 30, 20}, "Hz"},
        {frmVisoki->Panel10, {10, 55, 120, 20}, "Impedansa zvucnika"},
        {frmVisoki->Panel11, {10, 75, 30, 20}, "Z ="},
        {frmVisoki->Panel12, {100, 75, 30, 20}, "Oma"},
        {frmVisoki->Edit4, {40, 30, 60, 20}, "5000"},
        {frmVisoki->Edit5, {40, 75, 60, 20}, "4"},
        {frmVisoki->IzracunajLC, {10, 155, 120, 30}, "Izracunaj LC"},
        {frmVisoki->Edit6, {10, 205, 386, 24}, ""},
    });
    EXPECT_TRUE(frmVisoki->Image1->hasPicture());
    EXPECT_TRUE(frmVisoki->Image2->hasPicture());
    EXPECT_EQ(frmVisoki->Image1->picture(), ":/res/visoki1.svg");
    EXPECT_EQ(frmVisoki->Image2->picture(), ":/res/visoki2.svg");
}

TEST_F(VisokiTest, ButtonsAndResultFieldsShowTheNotebooksBoldFont) {
    const QFont bold = DesignFont(u"System", -13, true);
    EXPECT_EQ(frmVisoki->font(), DesignFont(u"System", -13));
    EXPECT_EQ(frmVisoki->TabbedNotebook1->font(), bold);
    for (QWidget* w : std::initializer_list<QWidget*>{
             frmVisoki->Edit1, frmVisoki->Edit6, frmVisoki->IzracunajC, frmVisoki->IzracunajLC}) {
        EXPECT_EQ(w->font(), bold) << w->objectName().toStdString();
        EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
        EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::black));
    }
    EXPECT_EQ(frmVisoki->TabbedNotebook1->tabBar()->font(), DesignFont(u"MS Sans Serif", -11));
    ExpectFontWithBlackText({frmVisoki->Panel1, frmVisoki->Panel2, frmVisoki->Panel12,
                             frmVisoki->Edit2, frmVisoki->Edit5},
                            DesignFont(u"Arial", -11));
    ExpectFieldColour({frmVisoki->Edit1, frmVisoki->Edit2, frmVisoki->Edit3, frmVisoki->Edit4,
                       frmVisoki->Edit5, frmVisoki->Edit6},
                      kordax::gui::NamedColor(u"menu"));
    EXPECT_EQ(frmVisoki->Panel7->palette().color(QPalette::Window),
              kordax::gui::NamedColor(u"buttonFace"));
}

TEST_F(VisokiTest, OnlyTheFirstSchematicHasAHint) {
    using kordax::gui::TooltipFor;
    EXPECT_EQ(TooltipFor(frmVisoki->Image1), "Upisi Fp i Z i Izracunaj");
    for (QWidget* w : std::initializer_list<QWidget*>{
             frmVisoki->Image2, frmVisoki->IzracunajC, frmVisoki->IzracunajLC, frmVisoki->Edit1,
             frmVisoki->Edit2, frmVisoki->Panel1, frmVisoki->TabbedNotebook1, frmVisoki})
        EXPECT_EQ(TooltipFor(w), "") << w->objectName().toStdString();

    // The tooltip, as the pointer resting on the picture asks for it.
    ExpectTooltipOnRest(frmVisoki->Image1, {20, 20}, "Upisi Fp i Z i Izracunaj");

    // The long hint, in the main window's instruction panel.
    PointAt(frmVisoki->Image1, {30, 30});
    EXPECT_EQ(panel(), "Upisi Fp i Z i Izracunaj");
    PointAt(frmVisoki->IzracunajC, {5, 5});
    EXPECT_EQ(panel(), "");
    PointAt(frmVisoki->Image1, {200, 150});
    EXPECT_EQ(panel(), "Upisi Fp i Z i Izracunaj");
    PointAt(frmVisoki->Edit1, {5, 5});
    EXPECT_EQ(panel(), "");
}

}  // namespace
