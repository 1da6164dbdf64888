// The coil window: its result line and faults through the button, the menu,
// layout, fonts and colours, no hints, and the tab order.
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include "Bas.h"
#include "Hints.h"
#include "Kalem.h"
#include "Osnovni.h"
#include "Theme.h"
#include "calc_window_checks.h"
#include "fixture.h"

namespace {

using kordax::gui::DesignFont;
using kordax::gui::NamedColor;

const QString kDivZero = QStringLiteral("Floating point division by zero.");
const QString kInvalid = QStringLiteral("Invalid floating point operation.");
const QString kOverflow = QStringLiteral("Floating point overflow.");

class KalemTest : public WindowsTest {
  protected:
    void SetUp() override {
        WindowsTest::SetUp();
        frmKalem->Show();
        QApplication::processEvents();
    }
    // Types N, d0, l and h, presses "Izracunaj L" and returns the result field.
    QLineEdit* Compute(const QString& n, const QString& d0, const QString& l, const QString& h) {
        Type(frmKalem->Edit1, n);
        Type(frmKalem->Edit2, d0);
        Type(frmKalem->Edit3, l);
        Type(frmKalem->Edit4, h);
        Press(frmKalem->IzracunajL);
        return frmKalem->Edit5;
    }
    QString panel() { return frmKordax10->ploUputstvo->text(); }
};

TEST_F(KalemTest, InitialTextsGiveTheDesignedLine) {
    EXPECT_EQ(frmKalem->Edit5->text(), "");
    Press(frmKalem->IzracunajL);
    EXPECT_EQ(frmKalem->Edit5->text(), "1.0838mH");
    Press(frmKalem->IzracunajL);
    EXPECT_EQ(frmKalem->Edit5->text(), "1.0838mH");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(KalemTest, ResultLinesAndFaults) {
    const struct {
        QString n, d0, l, h;
        QString line;     // the result line, or empty for a fault
        QString message;  // the fault's message box text
    } cases[] = {
        {"100", "20", "10", "5", "0.1572mH", {}},  // the quotient is exactly 157200
        {"400", "50", "40", "15", "4.7636mH", {}},
        {"220", "35", "0", "0", "4.4383mH", {}},
        {"0", "35", "25", "10", "0.0000mH", {}},
        {"-220", "35", "25", "10", "1.0838mH", {}},
        {"220", "35", "25", "-10", "2.0262mH", {}},
        {"220", "35", "25", "10 ", "1.4122mH", {}},   // h counts as 0
        {"220", "35,5", "25", "10", "0.0000mH", {}},  // d0 counts as 0
        {"5", "1", "1", "1", "0.0000mH", {}},
        {"  220", "3.5e1", "+25", "10", "1.0838mH", {}},
        {"", "", "", "", {}, kInvalid},
        {"0", "30", "-10", "0", {}, kInvalid},
        {"220", "30", "-10", "0", {}, kDivZero},
        {"1e19", "1", "0", "0", {}, kOverflow},  // the quotient, though L would fit
        {"220", "35", "1e39", "10", {}, kOverflow},
        {"1e39", "", "", "", {}, kOverflow},  // N is read first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("N \"%1\", d0 \"%2\", l \"%3\", h \"%4\"")
                         .arg(c.n, c.d0, c.l, c.h)
                         .toStdString());
        frmKalem->Edit5->setText(QStringLiteral("previous"));
        messages_.clear();
        const QLineEdit* result = Compute(c.n, c.d0, c.l, c.h);
        if (c.message.isEmpty()) {
            EXPECT_EQ(result->text(), c.line);
            EXPECT_TRUE(messages_.empty());
        } else {
            EXPECT_EQ(result->text(), "previous");  // a fault writes nothing
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_EQ(messages_[0].text, c.message);
            EXPECT_EQ(messages_[0].caption, "Kordax10");
        }
        EXPECT_EQ(frmKalem->Edit1->text(), c.n);
        EXPECT_EQ(frmKalem->Edit4->text(), c.h);
    }
}

TEST_F(KalemTest, CorrectingTheInputAfterAFaultWritesTheNewLine) {
    Compute("220", "30", "-10", "0");
    EXPECT_EQ(frmKalem->Edit5->text(), "");
    Type(frmKalem->Edit3, "25");
    Type(frmKalem->Edit4, "10");
    Type(frmKalem->Edit2, "35");
    Press(frmKalem->IzracunajL);
    EXPECT_EQ(frmKalem->Edit5->text(), "1.0838mH");
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(KalemTest, MenuShowsOneWindowAtTheFrontAndClosingKeepsEverything) {
    frmKalem->close();
    frmKordax10->ShowFirst();
    frmKordax10->mnuBas->trigger();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frmBas);
    frmKordax10->mnuKalem->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(frmKalem->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), frmKalem);

    Compute("100", "20", "10", "5");
    frmKalem->close();
    EXPECT_FALSE(frmKalem->isVisible());
    frmKordax10->mnuBas->trigger();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frmBas);
    frmKordax10->mnuKalem->trigger();
    frmKordax10->mnuKalem->trigger();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), frmKalem);
    EXPECT_EQ(frmKalem->Edit1->text(), "100");
    EXPECT_EQ(frmKalem->Edit5->text(), "0.1572mH");

    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += qobject_cast<TfrmKalem*>(w) != nullptr;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(frmKalem->parentWidget(), frmKordax10);
    EXPECT_EQ(frmKalem->windowType(), Qt::Tool);
}

TEST_F(KalemTest, LayoutAsDesigned) {
    EXPECT_EQ(frmKalem->windowTitle(), "Kalem");
    EXPECT_EQ(frmKalem->pos(), QPoint(142, 97));
    // The outer 490 x 300 less the frame of the crossover windows (8 x 27).
    EXPECT_EQ(frmKalem->size(), QSize(482, 273));
    QWidget* client = frmKalem->centralWidget();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->geometry(), QRect(0, 0, 482, 273));
    EXPECT_TRUE(frmKalem->findChildren<QTabWidget*>().isEmpty());  // no notebook

    ExpectDesigned({
        {frmKalem->Image1, {140, 25, 330, 200}, {}},
        {frmKalem->Panel1, {10, 25, 30, 20}, "N"},
        {frmKalem->Panel2, {10, 50, 30, 20}, "do"},
        {frmKalem->Panel3, {10, 75, 30, 20}, "l"},
        {frmKalem->Panel4, {10, 100, 30, 20}, "h"},
        {frmKalem->Edit1, {45, 25, 40, 20}, "220"},
        {frmKalem->Edit2, {45, 50, 40, 20}, "35"},
        {frmKalem->Edit3, {45, 75, 40, 20}, "25"},
        {frmKalem->Edit4, {45, 100, 40, 20}, "10"},
        {frmKalem->Edit5, {10, 205, 71, 24}, ""},
        {frmKalem->IzracunajL, {10, 165, 70, 33}, "Izracunaj L"},
    });
    EXPECT_EQ(frmKalem->Image1->picture(), ":/res/kalem.svg");
    EXPECT_TRUE(frmKalem->Image1->hasPicture());

    // The unit captions stand 5 pixels below their fields' tops, right of them;
    // each is at least as wide as designed and as its text, so no letter is cut.
    const struct {
        QLabel* label;
        QLineEdit* field;
        QString text;
        int width;
    } units[] = {
        {frmKalem->Label1, frmKalem->Edit1, "namotaja", 43},
        {frmKalem->Label2, frmKalem->Edit2, "mm", 16},
        {frmKalem->Label3, frmKalem->Edit3, "mm", 16},
        {frmKalem->Label4, frmKalem->Edit4, "mm", 16},
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.label->objectName().toStdString());
        EXPECT_EQ(u.label->text(), u.text);
        EXPECT_EQ(u.label->pos(), QPoint(90, u.field->y() + 5));
        EXPECT_EQ(u.label->height(), 14);
        EXPECT_GE(u.label->width(), u.width);
        EXPECT_GE(u.label->width(), QFontMetrics(u.label->font()).horizontalAdvance(u.text));
        EXPECT_LT(u.label->geometry().right(), frmKalem->Image1->x());  // no overlap
        EXPECT_EQ(u.label->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(KalemTest, FontsAndColoursAsDesigned) {
    EXPECT_EQ(frmKalem->font(), DesignFont(u"System", -13));
    EXPECT_EQ(frmKalem->palette().color(QPalette::Window), NamedColor(u"window"));
    EXPECT_EQ(frmKalem->Edit5->font(), DesignFont(u"System", -13));
    const QFont arial13 = DesignFont(u"Arial", -13);
    for (kordax::gui::Panel* p :
         {frmKalem->Panel1, frmKalem->Panel2, frmKalem->Panel3, frmKalem->Panel4}) {
        EXPECT_EQ(p->font(), arial13) << p->objectName().toStdString();
        EXPECT_EQ(p->palette().color(QPalette::Window), NamedColor(u"buttonFace"));
        EXPECT_EQ(p->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    const QFont arial11 = DesignFont(u"Arial", -11);
    for (QWidget* w :
         std::initializer_list<QWidget*>{frmKalem->Label1, frmKalem->Label2, frmKalem->Label3,
                                         frmKalem->Label4, frmKalem->Edit1, frmKalem->Edit2,
                                         frmKalem->Edit3, frmKalem->Edit4, frmKalem->IzracunajL}) {
        EXPECT_EQ(w->font(), arial11) << w->objectName().toStdString();
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    for (QLineEdit* e : {frmKalem->Edit1, frmKalem->Edit4, frmKalem->Edit5})
        EXPECT_EQ(e->palette().color(QPalette::Base), NamedColor(u"menu"));

    // "namotaja" on a button-face background of its own; the "mm" captions on
    // the window's colour.
    const QImage shot = frmKalem->centralWidget()->grab().toImage();
    EXPECT_TRUE(frmKalem->Label1->autoFillBackground());
    EXPECT_EQ(shot.pixelColor(frmKalem->Label1->geometry().topRight()), NamedColor(u"buttonFace"));
    for (QLabel* l : {frmKalem->Label2, frmKalem->Label3, frmKalem->Label4}) {
        EXPECT_FALSE(l->autoFillBackground());
        EXPECT_EQ(shot.pixelColor(l->geometry().topRight()), NamedColor(u"window"));
    }
    EXPECT_EQ(shot.pixelColor(120, 10), NamedColor(u"window"));  // the client area
}

TEST_F(KalemTest, NoHintsAnywhere) {
    using kordax::gui::HintOf;
    using kordax::gui::TooltipFor;
    QList<QWidget*> all = frmKalem->findChildren<QWidget*>();
    all << frmKalem;
    for (QWidget* w : all) {
        EXPECT_EQ(HintOf(w), "") << w->objectName().toStdString();
        EXPECT_EQ(TooltipFor(w), "") << w->objectName().toStdString();
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{frmKalem->Image1, frmKalem->Label1, frmKalem->Panel2,
                                         frmKalem->Edit5, frmKalem->IzracunajL}) {
        SCOPED_TRACE(w->objectName().toStdString());
        app().SetHint(QStringLiteral("Upisi Fp i Z"));
        ASSERT_EQ(panel(), "Upisi Fp i Z");
        PointAt(w, {3, 3});
        EXPECT_EQ(panel(), "");  // the instruction panel goes empty over the window
        QHelpEvent event(QEvent::ToolTip, QPoint(3, 3), w->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(w, &event);
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

TEST_F(KalemTest, TabOrderPutsTheResultFieldBeforeTheButton) {
    EXPECT_EQ(TabOrder(frmKalem, frmKalem->Edit1),
              QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "IzracunajL"}));
}

}  // namespace
