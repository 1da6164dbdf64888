// The coil window's own behaviours (what all calculator windows share is in
// calc_windows_test.cpp): layout, fonts and colours, no hints.
#include <QApplication>
#include <QFontMetrics>

#include "platform/Hints.h"
#include "platform/Theme.h"
#include "tests/windows/calc_window_checks.h"
#include "tests/windows/fixture.h"
#include "windows/Kalem.h"
#include "windows/Osnovni.h"

namespace {

using kordax::gui::DesignFont;
using kordax::gui::NamedColor;

class KalemTest : public CalcWindowTest {
  protected:
    void SetUp() override {
        CalcWindowTest::SetUp();
        frmKalem->Show();
        QApplication::processEvents();
    }
};

TEST_F(KalemTest, LayoutAsDesigned) {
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
    ExpectFontWithBlackText(
        {frmKalem->Label1, frmKalem->Label2, frmKalem->Label3, frmKalem->Label4, frmKalem->Edit1,
         frmKalem->Edit2, frmKalem->Edit3, frmKalem->Edit4, frmKalem->IzracunajL},
        DesignFont(u"Arial", -11));
    ExpectFieldColour({frmKalem->Edit1, frmKalem->Edit4, frmKalem->Edit5}, NamedColor(u"menu"));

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
    ExpectNoHints(frmKalem);
    // The instruction panel goes empty over the window.
    for (QWidget* w :
         std::initializer_list<QWidget*>{frmKalem->Image1, frmKalem->Label1, frmKalem->Panel2,
                                         frmKalem->Edit5, frmKalem->IzracunajL})
        ExpectPointingEmptiesThePanel(w, {3, 3});
}

}  // namespace
