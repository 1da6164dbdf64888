// The band-pass window: both pages' result lines and faults through the
// buttons, the page it opens on and keeps, the label drawn over the first
// schematic, layout, fonts, no hints, and the tab order.
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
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
    // Page 0, "6db/oct": Fp1 and Z give L and C, with "IzracunajLC".
    // Page 1, "12db/oct": Fp1, Fp2 and Z give L1, L2, C1 and C2, with "Izracunaj".
    static std::vector<CalcPage> Pages() {
        return {
            {frmSrednji->TabbedNotebook1,
             0,
             {frmSrednji->Edit1, frmSrednji->Edit2},
             frmSrednji->IzracunajLC,
             frmSrednji->Edit3},
            {frmSrednji->TabbedNotebook1,
             1,
             {frmSrednji->Edit4, frmSrednji->Edit5, frmSrednji->Edit6},
             frmSrednji->Izracunaj,
             frmSrednji->Edit7},
        };
    }
    // Types the first page's inputs, presses "IzracunajLC" and returns Edit3.
    static QLineEdit* First(const QString& fp1, const QString& z) {
        return Enter(Pages()[0], {fp1, z});
    }
    // Types the second page's inputs, presses "Izracunaj" and returns Edit7.
    static QLineEdit* Second(const QString& fp1, const QString& fp2, const QString& z) {
        return Enter(Pages()[1], {fp1, fp2, z});
    }
};

TEST_F(SrednjiTest, InitialTextsGiveTheDesignedLines) {
    ShowIt();
    Press(frmSrednji->Izracunaj);
    EXPECT_EQ(frmSrednji->Edit7->text(),
              "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF");
    EXPECT_EQ(frmSrednji->Edit3->text(), "");  // the other page is not touched
    frmSrednji->TabbedNotebook1->setCurrentIndex(0);
    Press(frmSrednji->IzracunajLC);
    EXPECT_EQ(frmSrednji->Edit3->text(), " L = 0.32 mH     C = 79.50 uF");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SrednjiTest, FirstOrderLinesAndFaults) {
    const std::vector<CalcCase> cases = {
        {0, {"1000", "8"}, Line(" L = 0.32 mH     C = 19.88 uF")},  // C = 19.875 rounds up
        {0, {"300", "8"}, Line(" L = 1.07 mH     C = 66.25 uF")},
        {0, {"500", "-4"}, Line(" L = -0.32 mH     C = -79.50 uF")},
        {0, {"500", "-0.01"}, Line(" L = -0.00 mH     C = -31800.00 uF")},
        {0, {"1e30", "1e-30"}, Line(" L = 0.00 mH     C = 159000.00 uF")},
        {0, {"   500", "4"}, Line(" L = 0.32 mH     C = 79.50 uF")},
        {0, {"5e2", "4"}, Line(" L = 0.32 mH     C = 79.50 uF")},
        {0, {"0", "4"}, Fault(kDivZero)},
        {0, {"500 ", "4"}, Fault(kDivZero)},
        {0, {"0,5", "4"}, Fault(kDivZero)},
        {0, {"", "4"}, Fault(kDivZero)},
        {0, {"0", "0"}, Fault(kInvalid)},
        {0, {"500", "0"}, Fault(kDivZero)},  // at C, after L = 0
        {0, {"500", ""}, Fault(kDivZero)},
        {0, {"1e-37", "4"}, Fault(kOverflow)},
        {0, {"1e39", "4"}, Fault(kOverflow)},
    };
    RunCases(frmSrednji, Pages(), cases);
}

TEST_F(SrednjiTest, SecondOrderLinesAndFaults) {
    const std::vector<CalcCase> cases = {
        {1,
         {"300", "3000", "8"},
         Line("    L1 = 6.00 mH    L2 = 0.60 mH    C1 = 46.67 uF    C2 = 4.67 uF")},
        // The corners swapped are accepted as typed.
        {1,
         {"5000", "500", "4"},
         Line("    L1 = 0.18 mH    L2 = 1.80 mH    C1 = 5.60 uF    C2 = 56.00 uF")},
        {1,
         {"  500", "5e3", "4"},
         Line("    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF")},
        {1, {"500", "", "4"}, Fault(kDivZero)},  // at L2, though L1 could be computed
        {1, {"0", "5000", "4"}, Fault(kDivZero)},
        {1, {"0", "5000", "0"}, Fault(kInvalid)},
        {1, {"500", "0", "0"}, Fault(kInvalid)},     // L2 divides 0 by 0
        {1, {"500", "5000", "0"}, Fault(kDivZero)},  // at C1, after L1 = L2 = 0
        {1, {"500 ", "5000", "4"}, Fault(kDivZero)},
        {1, {"500", "5000", "1e39"}, Fault(kOverflow)},
        {1, {"1e39", "0", "0"}, Fault(kOverflow)},  // Fp1 is read first
    };
    RunCases(frmSrednji, Pages(), cases);
}

TEST_F(SrednjiTest, FixedAndExponentFormInOneLine) {
    ShowIt();
    // L about 4e34 in fixed form, C about 1.59e38 in the exponent form.
    const QString line = First("1e-33", "1")->text();
    EXPECT_TRUE(QRegularExpression(R"(^ L = 4\d{34}\.\d\d mH     C =  1\.59\d{15}E\+0038 uF$)")
                    .match(line)
                    .hasMatch())
        << line.toStdString();
}

TEST_F(SrednjiTest, TheFirstFp1AndTheSecondAreSeparateFields) {
    ShowIt();
    First("1000", "8");
    Press(frmSrednji->Izracunaj);
    EXPECT_EQ(frmSrednji->Edit4->text(), "500");
    EXPECT_EQ(frmSrednji->Edit7->text(),
              "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF");
    EXPECT_EQ(frmSrednji->Edit3->text(), " L = 0.32 mH     C = 19.88 uF");
}

TEST_F(SrednjiTest, AFaultAfterAGoodLineKeepsItAndACorrectionReplacesIt) {
    ShowIt();
    Second("500", "5000", "4");
    Press(frmSrednji->Izracunaj);  // the same line again
    const QString good = "    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF";
    EXPECT_EQ(frmSrednji->Edit7->text(), good);
    Second("500", "", "4");
    EXPECT_EQ(frmSrednji->Edit7->text(), good);
    Type(frmSrednji->Edit5, "3000");
    Type(frmSrednji->Edit4, "300");
    Type(frmSrednji->Edit6, "8");
    Press(frmSrednji->Izracunaj);
    EXPECT_EQ(frmSrednji->Edit7->text(),
              "    L1 = 6.00 mH    L2 = 0.60 mH    C1 = 46.67 uF    C2 = 4.67 uF");
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(SrednjiTest, OpensOnTheSecondPageAndKeepsThePageTheUserChose) {
    frmKordax10->ShowFirst();
    EXPECT_FALSE(frmSrednji->isVisible());  // created hidden
    frmKordax10->mnuSrednji->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(frmSrednji->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), frmSrednji);
    EXPECT_EQ(frmSrednji->pos(), QPoint(128, 65));
    EXPECT_EQ(frmSrednji->TabbedNotebook1->currentIndex(), 1);
    EXPECT_EQ(frmSrednji->TabbedNotebook1->tabBar()->currentIndex(), 1);

    frmSrednji->TabbedNotebook1->tabBar()->setCurrentIndex(0);  // as a click on the tab does
    First("300", "8");
    frmSrednji->close();
    EXPECT_FALSE(frmSrednji->isVisible());
    PickFromTheMenuOverAnother(frmKordax10->mnuSrednji, frmSrednji, 1);
    EXPECT_EQ(frmSrednji->TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(frmSrednji->Edit1->text(), "300");
    EXPECT_EQ(frmSrednji->Edit3->text(), " L = 1.07 mH     C = 66.25 uF");

    EXPECT_EQ(TopLevelCount<TfrmSrednji>(), 1);
    EXPECT_EQ(frmSrednji->parentWidget(), frmKordax10);
    EXPECT_EQ(frmSrednji->windowType(), Qt::Tool);
}

TEST_F(SrednjiTest, LayoutAsDesigned) {
    ShowIt();
    EXPECT_EQ(frmSrednji->windowTitle(), "Pojasni propust");
    auto* nb = frmSrednji->TabbedNotebook1;
    ExpectCrossoverNotebook(frmSrednji, nb);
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

TEST_F(SrednjiTest, TabOrderPutsTheResultFieldBeforeTheButtonOnlyOnTheFirstPage) {
    EXPECT_EQ(TabOrder(frmSrednji, frmSrednji->TabbedNotebook1),
              QStringList({"TabbedNotebook1", "Edit1", "Edit2", "Edit3", "IzracunajLC", "Edit4",
                           "Edit5", "Edit6", "Izracunaj", "Edit7"}));
}

}  // namespace
