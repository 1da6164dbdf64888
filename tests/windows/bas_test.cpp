// The low-pass window: both pages' result lines and faults through the
// buttons, the message box, showing and closing, layout, fonts, tooltips,
// tab order and accessible names.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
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

class BasTest : public CalcWindowTest {
  protected:
    // Page 0, "6db/oct": Fp and Z give L. Page 1, "12db/oct": Fp and Z give L and C.
    static std::vector<CalcPage> Pages() {
        return {
            {frmBas->TabbedNotebook1,
             0,
             {frmBas->Edit1, frmBas->Edit2},
             frmBas->IzracunajL,
             frmBas->Edit3},
            {frmBas->TabbedNotebook1,
             1,
             {frmBas->Edit4, frmBas->Edit5},
             frmBas->IzracunajLC,
             frmBas->Edit6},
        };
    }
    // Types the inputs of a page, presses its button and returns the result field.
    static QLineEdit* Compute(int page, const QString& fp, const QString& z) {
        return Enter(Pages()[page], {fp, z});
    }
};

TEST_F(BasTest, ResultLinesAndFaultsOfBothPages) {
    const std::vector<CalcCase> cases = {
        {0, {"500", "4"}, Line(" L = 1.27 mH")},
        {0, {"5088", "4"}, Line(" L = 0.13 mH")},
        {0, {"-500", "4"}, Line(" L = -1.27 mH")},
        {0, {"1000000", "-4"}, Line(" L = -0.00 mH")},
        {0, {"500", "0"}, Line(" L = 0.00 mH")},
        {0, {"-500", "0"}, Line(" L = 0.00 mH")},
        {0, {"   500", "4"}, Line(" L = 1.27 mH")},
        {0, {"5e2", "4"}, Line(" L = 1.27 mH")},
        {0, {"+500", "4"}, Line(" L = 1.27 mH")},
        {0, {"500", "4,0"}, Line(" L = 0.00 mH")},
        {0, {"1e38", "-1e-5"}, Line(" L = 0.00 mH")},
        {0, {"500 ", "4"}, Fault(kDivZero)},
        {0, {"", "4"}, Fault(kDivZero)},
        {0, {"500 Hz", "4"}, Fault(kDivZero)},
        {0, {"0", "0"}, Fault(kInvalid)},
        {0, {"1e-38", "4"}, Fault(kOverflow)},
        {0, {"1e39", "4"}, Fault(kOverflow)},
        {1, {"500", "4"}, Line(" L = 1.80 mH     C = 56.00 uF")},
        {1, {"-500", "4"}, Line(" L = -1.80 mH     C = -56.00 uF")},
        {1, {"1000", "8"}, Line(" L = 1.80 mH     C = 14.00 uF")},
        {1, {"1000000", "8"}, Line(" L = 0.00 mH     C = 0.01 uF")},
        {1, {"500", "0"}, Fault(kDivZero)},
        {1, {"0", "4"}, Fault(kDivZero)},
        {1, {"0", "0"}, Fault(kInvalid)},
        {1, {"1e39", "4"}, Fault(kOverflow)},
    };
    RunCases(frmBas, Pages(), cases);
}

TEST_F(BasTest, PagesAreIndependent) {
    Compute(0, "500", "4");
    EXPECT_EQ(frmBas->Edit6->text(), "");
    Compute(1, "1000", "8");
    EXPECT_EQ(frmBas->Edit3->text(), " L = 1.27 mH");
    EXPECT_EQ(frmBas->Edit1->text(), "500");
}

TEST_F(BasTest, ExponentFormHasTwoBlanksAfterTheLabel) {
    // L is about 6.36e37: the exponent form, which puts a blank before a
    // positive number.
    const QString line = Compute(0, "1e-35", "4")->text();
    EXPECT_TRUE(QRegularExpression(R"(^ L =  6\.3\d{16}E\+0037 mH$)").match(line).hasMatch())
        << line.toStdString();
}

TEST_F(BasTest, OnlyTheFirst255SingleByteCharactersAreRead) {
    // Blanks, then the number ending exactly at character 255, then junk.
    EXPECT_EQ(Compute(0, QString(252, u' ') + "500xyz", "4")->text(), " L = 1.27 mH");
    // A character outside Latin-1 is no digit.
    messages_.clear();
    Compute(0, QString::fromUtf8("50\u20ac"), "4");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, kDivZero);
}

TEST_F(BasTest, CorrectingTheInputAfterAFaultWritesTheNewLine) {
    frmBas->Edit3->clear();
    Compute(0, "0", "4");
    EXPECT_EQ(frmBas->Edit3->text(), "");
    Compute(0, "500", "4");
    Compute(0, "500", "4");
    EXPECT_EQ(frmBas->Edit3->text(), " L = 1.27 mH");
    EXPECT_EQ(messages_.size(), 1u);
}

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

TEST_F(BasTest, MenuShowsOneWindowAndClosingKeepsEverything) {
    frmKordax10->ShowFirst();
    EXPECT_FALSE(frmBas->isVisible());  // created hidden
    frmKordax10->mnuBas->trigger();
    EXPECT_TRUE(frmBas->isVisible());
    EXPECT_EQ(frmBas->TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(frmBas->pos(), QPoint(114, 51));  // its frame at the designed place

    Compute(1, "1000", "8");
    frmBas->Edit1->setText("typed");
    frmBas->move(150, 80);
    frmBas->close();
    EXPECT_FALSE(frmBas->isVisible());
    EXPECT_TRUE(frmKordax10->isVisible());

    frmKordax10->mnuBas->trigger();
    frmKordax10->mnuBas->trigger();
    EXPECT_TRUE(frmBas->isVisible());
    EXPECT_EQ(frmBas->TabbedNotebook1->currentIndex(), 1);
    EXPECT_EQ(frmBas->Edit1->text(), "typed");
    EXPECT_EQ(frmBas->Edit6->text(), " L = 1.80 mH     C = 14.00 uF");
    EXPECT_EQ(frmBas->pos(), QPoint(150, 80));

    EXPECT_EQ(TopLevelCount<TfrmBas>(), 1);
}

TEST_F(BasTest, StaysAboveTheMainWindowButNotAboveEverything) {
    EXPECT_EQ(frmBas->parentWidget(), frmKordax10);
    EXPECT_EQ(frmBas->windowType(), Qt::Tool);
    EXPECT_FALSE(frmBas->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(frmKordax10->windowType(), Qt::Window);
}

TEST_F(BasTest, LayoutAsDesigned) {
    frmKordax10->ShowFirst();
    frmBas->Show();
    QApplication::processEvents();
    EXPECT_EQ(frmBas->windowTitle(), "Bas");
    ExpectCrossoverNotebook(frmBas, frmBas->TabbedNotebook1);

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

TEST_F(BasTest, TabOrder) {
    EXPECT_EQ(TabOrder(frmBas, frmBas->TabbedNotebook1),
              QStringList({"TabbedNotebook1", "Edit1", "Edit2", "IzracunajL", "Edit3", "Edit4",
                           "Edit5", "Edit6", "IzracunajLC"}));
}

TEST_F(BasTest, FieldsAndButtonsHaveAccessibleNames) {
    const struct {
        QWidget* w;
        const char* name;
    } names[] = {
        {frmBas->Edit1, "Prelomna frekvenca, Fp, Hz"},
        {frmBas->Edit2, "Impedansa zvucnika, Z, Oma"},
        {frmBas->Edit3, "Rezultat, Izracunaj L"},
        {frmBas->Edit4, "Prelomna frekvenca, Fp, Hz"},
        {frmBas->Edit5, "Impedansa zvucnika, Z, Oma"},
        {frmBas->Edit6, "Rezultat, Izracunaj LC"},
        {frmBas->IzracunajL, "Izracunaj L"},
        {frmBas->IzracunajLC, "Izracunaj LC"},
    };
    for (const auto& n : names) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(n.w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), n.name) << n.w->objectName().toStdString();
    }
}

}  // namespace
