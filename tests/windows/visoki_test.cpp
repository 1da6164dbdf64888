// The high-pass window: both pages' result lines and faults through the
// buttons, the menu, layout, fonts, the schematic's hint and the tab order.
#include <QApplication>
#include <QRegularExpression>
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
    // Page 0, "6db/oct": Fp and Z give C. Page 1, "12db/oct": Fp and Z give L and C.
    static std::vector<CalcPage> Pages() {
        return {
            {frmVisoki->TabbedNotebook1,
             0,
             {frmVisoki->Edit2, frmVisoki->Edit3},
             frmVisoki->IzracunajC,
             frmVisoki->Edit1},
            {frmVisoki->TabbedNotebook1,
             1,
             {frmVisoki->Edit4, frmVisoki->Edit5},
             frmVisoki->IzracunajLC,
             frmVisoki->Edit6},
        };
    }
    // Types Fp and Z into a page's fields, presses its button and returns the
    // page's result field.
    static QLineEdit* Compute(int page, const QString& fp, const QString& z) {
        return Enter(Pages()[page], {fp, z});
    }
};

TEST_F(VisokiTest, InitialTextsGiveTheDesignedLines) {
    Press(frmVisoki->IzracunajC);
    EXPECT_EQ(frmVisoki->Edit1->text(), " C = 7.95 uF");
    EXPECT_EQ(frmVisoki->Edit6->text(), "");  // the other page is not touched
    Press(frmVisoki->IzracunajLC);
    EXPECT_EQ(frmVisoki->Edit6->text(), " L = 0.18 mH               C = 5.60 uF");
    EXPECT_EQ(frmVisoki->Edit1->text(), " C = 7.95 uF");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(VisokiTest, ResultLinesAndFaultsOfBothPages) {
    const std::vector<CalcCase> cases = {
        {0, {"3000", "8"}, Line(" C = 6.63 uF")},  // 6.625 exactly rounds up
        {0, {"2.5e3", "4"}, Line(" C = 15.90 uF")},
        {0, {"-5000", "4"}, Line(" C = -7.95 uF")},
        {0, {"   5000", "4"}, Line(" C = 7.95 uF")},
        {0, {"+5e3", "4"}, Line(" C = 7.95 uF")},
        {0, {"5000", "0"}, Fault(kDivZero)},
        {0, {"0", "0"}, Fault(kDivZero)},  // never an invalid operation
        {0, {"5000 ", "4"}, Fault(kDivZero)},
        {0, {"", "4"}, Fault(kDivZero)},
        {0, {"5000 Hz", "4"}, Fault(kDivZero)},
        {0, {"5000", "0,5"}, Fault(kDivZero)},
        {0, {"1e-20", "1e-20"}, Fault(kOverflow)},
        {0, {"1e39", "4"}, Fault(kOverflow)},
        {1, {"3000", "8"}, Line(" L = 0.60 mH               C = 4.67 uF")},
        {1, {"2000", "8"}, Line(" L = 0.90 mH               C = 7.00 uF")},
        {1, {"-5000", "4"}, Line(" L = -0.18 mH               C = -5.60 uF")},
        // L is below the smallest value and loses its sign; C keeps it.
        {1, {"1e38", "-1e-5"}, Line(" L = 0.00 mH               C = -0.00 uF")},
        {1, {"5000", "0"}, Fault(kDivZero)},  // C comes first, before L's 0
        {1, {"0", "4"}, Fault(kDivZero)},
        {1, {"0", "0"}, Fault(kDivZero)},
        {1, {"", ""}, Fault(kDivZero)},
        {1, {"4", "1e39"}, Fault(kOverflow)},
    };
    RunCases(frmVisoki, Pages(), cases);
}

TEST_F(VisokiTest, ExponentFormHasTwoBlanksAfterTheLabel) {
    const QString line = Compute(0, "1e-16", "1e-16")->text();  // C about 1.59e37
    EXPECT_TRUE(QRegularExpression(R"(^ C =  1\.59\d{15}E\+0037 uF$)").match(line).hasMatch())
        << line.toStdString();
}

TEST_F(VisokiTest, PressingAgainAndCorrectingAfterAFault) {
    Compute(1, "3000", "8");
    Press(frmVisoki->IzracunajLC);
    EXPECT_EQ(frmVisoki->Edit6->text(), " L = 0.60 mH               C = 4.67 uF");
    Compute(1, "3000", "");
    EXPECT_EQ(frmVisoki->Edit6->text(), " L = 0.60 mH               C = 4.67 uF");
    Type(frmVisoki->Edit5, "8");
    frmVisoki->Edit4->setText("2000");
    Press(frmVisoki->IzracunajLC);
    EXPECT_EQ(frmVisoki->Edit6->text(), " L = 0.90 mH               C = 7.00 uF");
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(VisokiTest, MenuShowsOneWindowAtTheFrontAndClosingKeepsEverything) {
    frmVisoki->close();
    frmKordax10->ShowFirst();
    PickFromTheMenuOverAnother(frmKordax10->mnuVisoki, frmVisoki, 1);
    EXPECT_EQ(frmVisoki->TabbedNotebook1->currentIndex(), 0);

    Compute(1, "2000", "8");
    frmVisoki->Edit2->setText("typed");
    frmVisoki->close();
    EXPECT_FALSE(frmVisoki->isVisible());
    PickFromTheMenuOverAnother(frmKordax10->mnuVisoki, frmVisoki, 2);
    EXPECT_EQ(frmVisoki->TabbedNotebook1->currentIndex(), 1);
    EXPECT_EQ(frmVisoki->Edit2->text(), "typed");
    EXPECT_EQ(frmVisoki->Edit6->text(), " L = 0.90 mH               C = 7.00 uF");

    EXPECT_EQ(TopLevelCount<TfrmVisoki>(), 1);
    EXPECT_EQ(frmVisoki->parentWidget(), frmKordax10);  // stays above the main window
    EXPECT_EQ(frmVisoki->windowType(), Qt::Tool);
}

TEST_F(VisokiTest, FirstShownAtItsDesignedPlace) {
    EXPECT_EQ(frmVisoki->pos(), QPoint(117, 13));
}

TEST_F(VisokiTest, LayoutAsDesigned) {
    EXPECT_EQ(frmVisoki->windowTitle(), "Visoki propust");
    auto* nb = frmVisoki->TabbedNotebook1;
    ExpectCrossoverNotebook(frmVisoki, nb);
    EXPECT_EQ(frmVisoki->Edit1->parentWidget(), nb->widget(0));
    EXPECT_EQ(frmVisoki->Edit6->parentWidget(), nb->widget(1));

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

TEST_F(VisokiTest, TabOrderPutsTheFirstResultFieldBeforeTheInputs) {
    EXPECT_EQ(TabOrder(frmVisoki, frmVisoki->TabbedNotebook1),
              QStringList({"TabbedNotebook1", "Edit1", "Edit2", "Edit3", "IzracunajC", "Edit4",
                           "Edit5", "IzracunajLC", "Edit6"}));
}

}  // namespace
