// The band-pass window's own behaviours (what all calculator windows share,
// the page it opens on among them, is in calc_windows_test.cpp): the label
// drawn over the first schematic, layout, fonts and no hints.
#include <QApplication>
#include <QImage>
#include <QTabBar>

#include "platform/Hints.h"
#include "platform/Theme.h"
#include "tests/windows/calc_window_checks.h"
#include "tests/windows/fixture.h"
#include "windows/Osnovni.h"
#include "windows/Srednji.h"

namespace {

using kordax::gui::DesignFont;

class SrednjiTest : public CalcWindowTest {
  protected:
    void ShowIt() {
        frmSrednji->Show();
        QApplication::processEvents();
    }
};

TEST_F(SrednjiTest, LayoutAsDesigned) {
    ShowIt();
    auto* nb = frmSrednji->TabbedNotebook1;
    EXPECT_EQ(frmSrednji->Label1->parentWidget(), nb->widget(0));
    EXPECT_EQ(frmSrednji->Edit7->parentWidget(), nb->widget(1));

    ExpectDesigned({
        {frmSrednji->Image1, {160, 10, 236, 177}, {}},
        {frmSrednji->Label1, {220, 160, 72, 16}, "Fp2 = 4Fp1"},
        {frmSrednji->Panel1, {10, 10, 120, 20}, "Donja ucestanost"},
        {frmSrednji->Panel2, {10, 30, 30, 20}, "Fp1="},
        {frmSrednji->Panel3, {100, 30, 30, 20}, "Hz"},
        {frmSrednji->Panel4, {10, 55, 120, 20}, "Impedansa zvucnika"},
        {frmSrednji->Panel5, {10, 75, 30, 20}, "Z ="},
        {frmSrednji->Panel6, {100, 75, 30, 20}, "Oma"},
        {frmSrednji->Edit1, {40, 30, 60, 20}, "500"},
        {frmSrednji->Edit2, {40, 75, 60, 20}, "4"},
        {frmSrednji->Edit3, {10, 205, 391, 24}, ""},
        {frmSrednji->IzracunajLC, {10, 155, 120, 30}, "IzracunajLC"},
        {frmSrednji->Image2, {155, 10, 236, 177}, {}},
        {frmSrednji->Panel7, {10, 10, 120, 20}, "Donja ucestanost"},
        {frmSrednji->Panel8, {10, 30, 30, 20}, "Fp1="},
        {frmSrednji->Panel9, {100, 30, 30, 20}, "Hz"},
        {frmSrednji->Panel10, {10, 55, 120, 20}, "Gornja ucestanost"},
        {frmSrednji->Panel11, {10, 75, 30, 20}, "Fp2="},
        {frmSrednji->Panel12, {100, 75, 30, 20}, "Hz"},
        {frmSrednji->Edit4, {40, 30, 60, 20}, "500"},
        {frmSrednji->Edit5, {40, 75, 60, 20}, "5000"},
        {frmSrednji->Edit6, {40, 120, 60, 20}, "4"},
        {frmSrednji->Izracunaj, {10, 155, 120, 30}, "Izracunaj"},
        {frmSrednji->Panel13, {10, 100, 120, 20}, "Impedansa zvucnika"},
        {frmSrednji->Panel14, {10, 120, 30, 20}, "Z ="},
        {frmSrednji->Panel15, {100, 120, 30, 20}, "Oma"},
        {frmSrednji->Edit7, {10, 205, 386, 24}, ""},
    });
    EXPECT_EQ(frmSrednji->Image1->picture(), ":/res/srednji1.svg");
    EXPECT_EQ(frmSrednji->Image2->picture(), ":/res/srednji2.svg");
    EXPECT_TRUE(frmSrednji->Image1->hasPicture());
    EXPECT_TRUE(frmSrednji->Image2->hasPicture());
}

TEST_F(SrednjiTest, FontsAndColoursAsDesigned) {
    const QFont system = DesignFont(u"System", -13);
    for (QWidget* w : std::initializer_list<QWidget*>{
             frmSrednji, frmSrednji->TabbedNotebook1, frmSrednji->Edit3, frmSrednji->Edit7,
             frmSrednji->IzracunajLC, frmSrednji->Izracunaj, frmSrednji->Label1})
        EXPECT_EQ(w->font(), system) << w->objectName().toStdString();
    EXPECT_EQ(frmSrednji->TabbedNotebook1->tabBar()->font(), DesignFont(u"MS Sans Serif", -11));
    ExpectFontWithBlackText(
        {frmSrednji->Panel1, frmSrednji->Panel15, frmSrednji->Edit1, frmSrednji->Edit6},
        DesignFont(u"Arial", -11));
    ExpectFieldColour({frmSrednji->Edit1, frmSrednji->Edit3, frmSrednji->Edit5, frmSrednji->Edit7},
                      kordax::gui::NamedColor(u"menu"));
}

// Label1 lies over the first schematic, below its lower wire, and hides the
// picture behind its text with the page's colour.
TEST_F(SrednjiTest, TheCornerLabelIsDrawnOverThePictureOnThePageColour) {
    ShowIt();
    frmSrednji->TabbedNotebook1->setCurrentIndex(0);
    QApplication::processEvents();
    QWidget* page = frmSrednji->TabbedNotebook1->widget(0);
    EXPECT_TRUE(frmSrednji->Image1->geometry().contains(frmSrednji->Label1->geometry()));
    EXPECT_EQ(page->childAt(QPoint(222, 162)), frmSrednji->Label1);
    EXPECT_EQ(page->childAt(QPoint(200, 100)), frmSrednji->Image1);

    const QImage shot = page->grab().toImage();
    const QColor face = kordax::gui::NamedColor(u"buttonFace");
    const QColor pink(255, 153, 204);
    EXPECT_EQ(shot.pixelColor(221, 160), face);  // the label's top and bottom rows, no text there
    EXPECT_EQ(shot.pixelColor(290, 175), face);
    EXPECT_EQ(shot.pixelColor(219, 161), pink);  // the picture beside it
    EXPECT_EQ(shot.pixelColor(221, 177), pink);  // and below it
    int dark = 0;                                // the text itself
    for (int y = 160; y < 176; ++y)
        for (int x = 220; x < 292; ++x) dark += shot.pixelColor(x, y).lightness() < 64;
    EXPECT_GT(dark, 40);
}

TEST_F(SrednjiTest, NoHintsAnywhere) {
    ShowIt();
    ExpectNoHints(frmSrednji);
    for (int page = 0; page < 2; ++page) {
        frmSrednji->TabbedNotebook1->setCurrentIndex(page);
        QApplication::processEvents();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 page == 0 ? frmSrednji->Image1 : frmSrednji->Image2,
                 page == 0 ? static_cast<QWidget*>(frmSrednji->Label1) : frmSrednji->Panel13,
                 page == 0 ? frmSrednji->IzracunajLC : frmSrednji->Izracunaj,
                 page == 0 ? frmSrednji->Edit3 : frmSrednji->Edit7})
            ExpectPointingEmptiesThePanel(w, {5, 5});
    }
}

}  // namespace
