// The band-pass window: both pages' result lines and faults through the
// buttons, the page it opens on and keeps, the label drawn over the first
// schematic, layout, fonts, no hints, and the tab order.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolTip>

#include "Bas.h"
#include "Hints.h"
#include "Osnovni.h"
#include "Srednji.h"
#include "Theme.h"
#include "calc_window_checks.h"
#include "fixture.h"

namespace {

using kordax::gui::DesignFont;

const QString kDivZero = QStringLiteral("Floating point division by zero.");
const QString kInvalid = QStringLiteral("Invalid floating point operation.");
const QString kOverflow = QStringLiteral("Floating point overflow.");

class SrednjiTest : public WindowsTest {
  protected:
    void ShowIt() {
        frmSrednji->Show();
        QApplication::processEvents();
    }
    // Types the first page's inputs, presses "IzracunajLC" and returns Edit3.
    QLineEdit* First(const QString& fp1, const QString& z) {
        frmSrednji->TabbedNotebook1->setCurrentIndex(0);
        Type(frmSrednji->Edit1, fp1);
        Type(frmSrednji->Edit2, z);
        Press(frmSrednji->IzracunajLC);
        return frmSrednji->Edit3;
    }
    // Types the second page's inputs, presses "Izracunaj" and returns Edit7.
    QLineEdit* Second(const QString& fp1, const QString& fp2, const QString& z) {
        frmSrednji->TabbedNotebook1->setCurrentIndex(1);
        Type(frmSrednji->Edit4, fp1);
        Type(frmSrednji->Edit5, fp2);
        Type(frmSrednji->Edit6, z);
        Press(frmSrednji->Izracunaj);
        return frmSrednji->Edit7;
    }
    QString panel() { return frmKordax10->ploUputstvo->text(); }
};

struct Outcome {
    QString line;     // the result line, or empty for a fault
    QString message;  // the fault's message box text
};

// What a press left: the line in `result`, or the one message of a fault
// with the result field unchanged.
void ExpectOutcome(const QLineEdit* result, const std::vector<ShownMessage>& messages,
                   const Outcome& expected) {
    if (expected.message.isEmpty()) {
        EXPECT_EQ(result->text(), expected.line);
        EXPECT_TRUE(messages.empty());
    } else {
        EXPECT_EQ(result->text(), "previous");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, expected.message);
        EXPECT_EQ(messages[0].caption, "Kordax10");
    }
}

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
    ShowIt();
    const struct {
        QString fp1, z;
        Outcome outcome;
    } cases[] = {
        {"1000", "8", {" L = 0.32 mH     C = 19.88 uF", {}}},  // C = 19.875 rounds up
        {"300", "8", {" L = 1.07 mH     C = 66.25 uF", {}}},
        {"500", "-4", {" L = -0.32 mH     C = -79.50 uF", {}}},
        {"500", "-0.01", {" L = -0.00 mH     C = -31800.00 uF", {}}},
        {"1e30", "1e-30", {" L = 0.00 mH     C = 159000.00 uF", {}}},
        {"   500", "4", {" L = 0.32 mH     C = 79.50 uF", {}}},
        {"5e2", "4", {" L = 0.32 mH     C = 79.50 uF", {}}},
        {"0", "4", {{}, kDivZero}},
        {"500 ", "4", {{}, kDivZero}},
        {"0,5", "4", {{}, kDivZero}},
        {"", "4", {{}, kDivZero}},
        {"0", "0", {{}, kInvalid}},
        {"500", "0", {{}, kDivZero}},  // at C, after L = 0
        {"500", "", {{}, kDivZero}},
        {"1e-37", "4", {{}, kOverflow}},
        {"1e39", "4", {{}, kOverflow}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("Fp1 \"%1\", Z \"%2\"").arg(c.fp1, c.z).toStdString());
        frmSrednji->Edit3->setText(QStringLiteral("previous"));
        messages_.clear();
        First(c.fp1, c.z);
        ExpectOutcome(frmSrednji->Edit3, messages_, c.outcome);
        EXPECT_EQ(frmSrednji->Edit1->text(), c.fp1);
        EXPECT_EQ(frmSrednji->Edit2->text(), c.z);
    }
}

TEST_F(SrednjiTest, SecondOrderLinesAndFaults) {
    ShowIt();
    const struct {
        QString fp1, fp2, z;
        Outcome outcome;
    } cases[] = {
        {"300",
         "3000",
         "8",
         {"    L1 = 6.00 mH    L2 = 0.60 mH    C1 = 46.67 uF    C2 = 4.67 uF", {}}},
        // The corners swapped are accepted as typed.
        {"5000",
         "500",
         "4",
         {"    L1 = 0.18 mH    L2 = 1.80 mH    C1 = 5.60 uF    C2 = 56.00 uF", {}}},
        {"  500",
         "5e3",
         "4",
         {"    L1 = 1.80 mH    L2 = 0.18 mH    C1 = 56.00 uF    C2 = 5.60 uF", {}}},
        {"500", "", "4", {{}, kDivZero}},  // at L2, though L1 could be computed
        {"0", "5000", "4", {{}, kDivZero}},
        {"0", "5000", "0", {{}, kInvalid}},
        {"500", "0", "0", {{}, kInvalid}},     // L2 divides 0 by 0
        {"500", "5000", "0", {{}, kDivZero}},  // at C1, after L1 = L2 = 0
        {"500 ", "5000", "4", {{}, kDivZero}},
        {"500", "5000", "1e39", {{}, kOverflow}},
        {"1e39", "0", "0", {{}, kOverflow}},  // Fp1 is read first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("Fp1 \"%1\", Fp2 \"%2\", Z \"%3\"")
                         .arg(c.fp1, c.fp2, c.z)
                         .toStdString());
        frmSrednji->Edit7->setText(QStringLiteral("previous"));
        messages_.clear();
        Second(c.fp1, c.fp2, c.z);
        ExpectOutcome(frmSrednji->Edit7, messages_, c.outcome);
        EXPECT_EQ(frmSrednji->Edit4->text(), c.fp1);
        EXPECT_EQ(frmSrednji->Edit5->text(), c.fp2);
        EXPECT_EQ(frmSrednji->Edit6->text(), c.z);
    }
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
    frmKordax10->mnuBas->trigger();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frmBas);
    frmKordax10->mnuSrednji->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(frmSrednji->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), frmSrednji);
    EXPECT_EQ(frmSrednji->TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(frmSrednji->Edit1->text(), "300");
    EXPECT_EQ(frmSrednji->Edit3->text(), " L = 1.07 mH     C = 66.25 uF");

    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += qobject_cast<TfrmSrednji*>(w) != nullptr;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(frmSrednji->parentWidget(), frmKordax10);
    EXPECT_EQ(frmSrednji->windowType(), Qt::Tool);
}

TEST_F(SrednjiTest, LayoutAsDesigned) {
    ShowIt();
    EXPECT_EQ(frmSrednji->windowTitle(), "Pojasni propust");
    EXPECT_EQ(frmSrednji->size(), QSize(427, 273));
    auto* nb = frmSrednji->TabbedNotebook1;
    EXPECT_EQ(nb->geometry(), QRect(0, 0, 427, 273));
    ASSERT_EQ(nb->count(), 2);
    EXPECT_EQ(nb->tabText(0), "6db/oct");
    EXPECT_EQ(nb->tabText(1), "12db/oct");
    for (int page = 0; page < 2; ++page)
        EXPECT_EQ(nb->widget(page)->mapTo(nb, QPoint(0, 0)), QPoint(5, 26)) << page;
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
    const QFont arial = DesignFont(u"Arial", -11);
    for (QWidget* w : std::initializer_list<QWidget*>{frmSrednji->Panel1, frmSrednji->Panel15,
                                                      frmSrednji->Edit1, frmSrednji->Edit6}) {
        EXPECT_EQ(w->font(), arial) << w->objectName().toStdString();
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    for (QLineEdit* e :
         {frmSrednji->Edit1, frmSrednji->Edit3, frmSrednji->Edit5, frmSrednji->Edit7})
        EXPECT_EQ(e->palette().color(QPalette::Base), kordax::gui::NamedColor(u"menu"))
            << e->objectName().toStdString();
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
    using kordax::gui::HintOf;
    using kordax::gui::TooltipFor;
    QList<QWidget*> all = frmSrednji->findChildren<QWidget*>();
    all << frmSrednji;
    for (QWidget* w : all) {
        EXPECT_EQ(HintOf(w), "") << w->objectName().toStdString();
        EXPECT_EQ(TooltipFor(w), "") << w->objectName().toStdString();
    }
    for (int page = 0; page < 2; ++page) {
        frmSrednji->TabbedNotebook1->setCurrentIndex(page);
        QApplication::processEvents();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 page == 0 ? frmSrednji->Image1 : frmSrednji->Image2,
                 page == 0 ? static_cast<QWidget*>(frmSrednji->Label1) : frmSrednji->Panel13,
                 page == 0 ? frmSrednji->IzracunajLC : frmSrednji->Izracunaj,
                 page == 0 ? frmSrednji->Edit3 : frmSrednji->Edit7}) {
            SCOPED_TRACE(w->objectName().toStdString());
            // The instruction panel goes empty when the pointer comes here.
            app().SetHint(QStringLiteral("Upisi Fp i Z"));
            ASSERT_EQ(panel(), "Upisi Fp i Z");
            PointAt(w, {5, 5});
            EXPECT_EQ(panel(), "");
            QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(w, &event);
            EXPECT_FALSE(QToolTip::isVisible());
        }
    }
}

TEST_F(SrednjiTest, TabOrderPutsTheResultFieldBeforeTheButtonOnlyOnTheFirstPage) {
    EXPECT_EQ(TabOrder(frmSrednji, frmSrednji->TabbedNotebook1),
              QStringList({"TabbedNotebook1", "Edit1", "Edit2", "Edit3", "IzracunajLC", "Edit4",
                           "Edit5", "Edit6", "Izracunaj", "Edit7"}));
}

}  // namespace
