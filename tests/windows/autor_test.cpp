// The About dialog: centred at its first show and kept where it was left, the
// keys and commands that close it, one dialog however often "&Autor" is
// chosen, the empty instruction panel over it, and its look.
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/Hints.h"
#include "platform/Theme.h"
#include "tests/windows/fixture.h"
#include "windows/Autor.h"
#include "windows/Bas.h"
#include "windows/Osnovni.h"

namespace {

using kordax::gui::DesignFont;

class AutorTest : public WindowsTest {
  protected:
    void SetUp() override {
        WindowsTest::SetUp();
        frmKordax10->ShowFirst();
        QApplication::processEvents();
    }
    // Chooses "&Autor" in the main window's menu.
    void ChooseAutor() {
        frmKordax10->mnuAutor->trigger();
        QApplication::processEvents();
    }
};

// ---- First show: centred on the screen ------------------------------------

struct ScreenCase {
    QRect screen;  // the screen's whole geometry: a second monitor's does not start at (0, 0)
    QPoint at;     // where the frame's top left corner goes
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.screen.width() << "x" << c.screen.height() << "+" << c.screen.x() << "+"
        << c.screen.y() << " -> " << c.at.x() << "," << c.at.y();
}

class AutorCentringTest : public AutorTest, public ::testing::WithParamInterface<ScreenCase> {};

// The offscreen platform frames a window with 2 pixels on each side, so the
// outer size is 327 x 221: left = (width - 327) / 2, top = (height - 221) / 2,
// the fraction dropped, at least 0, from the screen's corner. Centring the
// client area instead would put the dialog 2 pixels further right and down.
TEST_P(AutorCentringTest, FirstShowIsCentredOnTheScreen) {
    const QRect screen = GetParam().screen;
    app().SetScreenSource([screen] { return screen; });
    ChooseAutor();
    ASSERT_TRUE(AutorBox->isVisible());
    ASSERT_EQ(AutorBox->frameGeometry().size(), QSize(327, 221));
    EXPECT_EQ(AutorBox->frameGeometry().topLeft(), GetParam().at);
    EXPECT_EQ(AutorBox->size(), QSize(323, 217));  // the client area keeps its size
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AutorCentringTest,
    ::testing::Values(
        ScreenCase{{0, 0, 640, 480}, {156, 129}}, ScreenCase{{0, 0, 1024, 768}, {348, 273}},
        ScreenCase{{0, 0, 1920, 1080}, {796, 429}}, ScreenCase{{0, 0, 1025, 769}, {349, 274}},
        ScreenCase{{0, 0, 329, 223}, {1, 1}}, ScreenCase{{0, 0, 328, 222}, {0, 0}},
        ScreenCase{{0, 0, 327, 221}, {0, 0}},
        // the client area would fit, the frame not
        ScreenCase{{0, 0, 325, 219}, {0, 0}}, ScreenCase{{0, 0, 200, 100}, {0, 0}},
        ScreenCase{{0, 0, 200, 1000}, {0, 389}},
        // a second monitor to the right, one below, one lower right
        ScreenCase{{1920, 0, 1024, 768}, {2268, 273}}, ScreenCase{{0, 768, 1024, 768}, {348, 1041}},
        ScreenCase{{1280, 200, 1280, 1024}, {1756, 601}},
        ScreenCase{{1920, 300, 200, 100}, {1920, 300}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        const QRect& s = info.param.screen;
        return std::to_string(s.width()) + "x" + std::to_string(s.height()) + "at" +
               std::to_string(s.x()) + "_" + std::to_string(s.y());
    });

// Qt's offscreen screen is 800 x 800 at (0, 0).
TEST_F(AutorTest, WithoutASeamTheWindowsOwnScreenIsUsed) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    ChooseAutor();
    EXPECT_EQ(AutorBox->frameGeometry().topLeft(), QPoint(236, 289));
}

// An X11 window manager frames the dialog only once it is shown, and may
// tell the frame's size in steps. Whenever a paint or activation finds the
// frame a different size from the one it was centred by, it is centred once
// more by the new size; never after it has been closed. (The offscreen frame
// cannot change, so a changed client size stands in for it.)
TEST_F(AutorTest, ReCentredWhenTheFrameTurnsOutDifferent) {
    app().SetScreenSource([] { return QRect(100, 50, 1024, 768); });
    ChooseAutor();
    ASSERT_EQ(AutorBox->frameGeometry().topLeft(), QPoint(448, 323));
    AutorBox->setFixedSize(423, 317);  // outer 427 x 321
    AutorBox->repaint();
    QApplication::processEvents();
    EXPECT_EQ(AutorBox->frameGeometry().topLeft(), QPoint(398, 273));

    AutorBox->setFixedSize(323, 217);  // the size told in a second step
    AutorBox->repaint();
    QApplication::processEvents();
    EXPECT_EQ(AutorBox->frameGeometry().topLeft(), QPoint(448, 323));

    AutorBox->move(40, 30);  // the user's move changes no size: it stays
    AutorBox->repaint();
    QApplication::processEvents();
    EXPECT_EQ(AutorBox->frameGeometry().topLeft(), QPoint(40, 30));
}

TEST_F(AutorTest, NotReCentredAfterItWasClosed) {
    app().SetScreenSource([] { return QRect(0, 0, 1024, 768); });
    ChooseAutor();
    AutorBox->OKButton->click();
    AutorBox->setFixedSize(423, 317);
    ChooseAutor();
    AutorBox->repaint();
    QApplication::processEvents();
    EXPECT_EQ(AutorBox->frameGeometry().topLeft(), QPoint(348, 273));
}

// ---- Later shows: where the user left it ----------------------------------

TEST_F(AutorTest, ComesBackWhereItWasLeftAfterEveryWayOfClosing) {
    app().SetScreenSource([] { return QRect(0, 0, 1024, 768); });
    const struct {
        QPoint movedTo;
        std::function<void()> close;
        bool hides;
        const char* what;
    } cases[] = {
        {{40, 30}, [] { AutorBox->OKButton->click(); }, true, "Nazad"},
        {{600, 500}, [] { AutorBox->close(); }, true, "close command"},
        {{0, 0}, [] { QTest::keyClick(AutorBox->windowHandle(), Qt::Key_Return); }, true, "Enter"},
        {{123, 45}, [] {}, false, "not closed: chosen again while visible"},
    };
    ChooseAutor();
    ASSERT_EQ(AutorBox->pos(), QPoint(348, 273));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AutorBox->move(c.movedTo);
        c.close();
        QApplication::processEvents();
        EXPECT_EQ(AutorBox->isVisible(), !c.hides);
        ChooseAutor();
        EXPECT_TRUE(AutorBox->isVisible());
        EXPECT_EQ(AutorBox->pos(), c.movedTo);
    }
    // Also when the screen has changed meanwhile: the first show alone centres.
    app().SetScreenSource([] { return QRect(0, 0, 640, 480); });
    AutorBox->close();
    ChooseAutor();
    EXPECT_EQ(AutorBox->pos(), QPoint(123, 45));
}

// ---- Closing: "Nazad", Enter, Space, the system menu; not Escape ----------

TEST_F(AutorTest, OKButtonHasTheFocusWhenTheDialogBecomesActive) {
    ChooseAutor();
    EXPECT_EQ(QApplication::activeWindow(), AutorBox);
    EXPECT_EQ(QApplication::focusWidget(), AutorBox->OKButton);

    // Again after another window was active in between.
    frmBas->Show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frmBas);
    ChooseAutor();
    EXPECT_EQ(QApplication::activeWindow(), AutorBox);
    EXPECT_EQ(QApplication::focusWidget(), AutorBox->OKButton);
}

TEST_F(AutorTest, EnterAndSpaceCloseTheDialogEscapeDoesNot) {
    const struct {
        Qt::Key key;
        bool closes;
        const char* what;
    } keys[] = {
        {Qt::Key_Escape, false, "Escape"},
        {Qt::Key_Return, true, "Enter"},
        {Qt::Key_Enter, true, "Enter of the keypad"},
        {Qt::Key_Space, true, "Space"},
        {Qt::Key_Tab, false, "Tab"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        ChooseAutor();
        ASSERT_EQ(QApplication::focusWidget(), AutorBox->OKButton);
        QSignalSpy clicked(AutorBox->OKButton, &QAbstractButton::clicked);
        // Through the window, as the keyboard sends it, to whatever has the focus.
        QTest::keyClick(AutorBox->windowHandle(), k.key);
        QApplication::processEvents();
        EXPECT_EQ(AutorBox->isVisible(), !k.closes);
        EXPECT_EQ(clicked.count(), k.closes ? 1 : 0);
        EXPECT_TRUE(frmKordax10->isVisible());
    }
    EXPECT_TRUE(AutorBox->OKButton->isDefault());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(AutorTest, SystemMenuCloseHidesItLikeNazad) {
    ChooseAutor();
    const QPointer<TAutorBox> dialog = AutorBox;
    QCloseEvent close;  // what the window manager sends for Close and Alt+F4
    QApplication::sendEvent(AutorBox->windowHandle(), &close);
    QApplication::processEvents();
    EXPECT_TRUE(close.isAccepted());
    EXPECT_FALSE(AutorBox->isVisible());
    EXPECT_TRUE(frmKordax10->isVisible());
    EXPECT_FALSE(dialog.isNull());  // hidden, not destroyed
    EXPECT_EQ(AutorBox, dialog.data());

    // The program goes on: the main window still ends it, with status 0.
    QTimer::singleShot(20, [] { frmKordax10->close(); });
    EXPECT_EQ(app().Run(), 0);
}

TEST_F(AutorTest, ItIsNotModal) {
    ChooseAutor();
    EXPECT_FALSE(AutorBox->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    frmKordax10->mnuBas->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(frmBas->isVisible());
    EXPECT_TRUE(AutorBox->isVisible());
    frmBas->IzracunajL->click();
    EXPECT_EQ(frmBas->Edit3->text(), " L = 1.27 mH");
}

// ---- One dialog, brought to the front -------------------------------------

TEST_F(AutorTest, SecondAutorGivesNoSecondDialogAndBringsItToTheFront) {
    ChooseAutor();
    frmBas->Show();  // activated last, so in front of the dialog
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frmBas);
    ChooseAutor();
    EXPECT_EQ(QApplication::activeWindow(), AutorBox);
    EXPECT_TRUE(frmBas->isVisible());

    int dialogs = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        dialogs += qobject_cast<TAutorBox*>(w) != nullptr;
    EXPECT_EQ(dialogs, 1);
    int forms = 0;
    for (kordax::gui::Form* f : app().Forms()) forms += qobject_cast<TAutorBox*>(f) != nullptr;
    EXPECT_EQ(forms, 1);
    EXPECT_EQ(app().Forms().back(), AutorBox);  // created last
}

// ---- No hints: the instruction panel is empty over it ---------------------

TEST_F(AutorTest, InstructionPanelIsEmptyOverTheDialog) {
    ChooseAutor();
    const struct {
        QWidget* w;
        QPoint at;
    } points[] = {
        {AutorBox->centralWidget(), {3, 3}}, {AutorBox->centralWidget(), {160, 200}},
        {AutorBox->Panel1, {1, 1}},          {AutorBox->Panel1, {250, 140}},
        {AutorBox->Image1, {75, 50}},        {AutorBox->Label1, {5, 5}},
        {AutorBox->Label5, {50, 8}},         {AutorBox->Label6, {5, 5}},
        {AutorBox->OKButton, {38, 13}},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.w->objectName().toStdString());
        PointAt(frmKordax10->Image3, {50, 50});  // the cartoon: a text in the panel
        ASSERT_EQ(frmKordax10->ploUputstvo->text(), "Utisaj tu muziku je....!");
        PointAt(p.w, p.at);
        EXPECT_EQ(frmKordax10->ploUputstvo->text(), "");
        EXPECT_EQ(app().Hint(), "");
    }
    for (QWidget* w : AutorBox->findChildren<QWidget*>()) {
        EXPECT_EQ(kordax::gui::HintOf(w), "") << w->objectName().toStdString();
        EXPECT_EQ(kordax::gui::TooltipFor(w), "") << w->objectName().toStdString();
    }
}

// ---- The window definition ------------------------------------------------

TEST_F(AutorTest, FixedSizeDialogFrameAboveTheMainWindow) {
    EXPECT_FALSE(AutorBox->isVisible());  // created hidden
    EXPECT_EQ(AutorBox->windowTitle(), "Autor");
    EXPECT_EQ(AutorBox->minimumSize(), QSize(323, 217));
    EXPECT_EQ(AutorBox->maximumSize(), QSize(323, 217));

    // Stay-on-top as the calculator windows are: a tool window of the main window.
    EXPECT_EQ(AutorBox->parentWidget(), frmKordax10);
    EXPECT_EQ(AutorBox->windowType(), Qt::Tool);
    const Qt::WindowFlags flags = AutorBox->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    // A user's resize is refused.
    ChooseAutor();
    EXPECT_EQ(AutorBox->centralWidget()->geometry(), QRect(0, 0, 323, 217));
    AutorBox->resize(500, 400);
    EXPECT_EQ(AutorBox->size(), QSize(323, 217));
    // The calculator windows keep their sizeable frame.
    EXPECT_NE(frmBas->minimumSize(), frmBas->maximumSize());
}

TEST_F(AutorTest, ControlsAsDesigned) {
    const struct {
        QWidget* w;
        QWidget* parent;
        QPoint at;
        QSize size;  // an empty width: the width of the label's text
        QString text;
    } controls[] = {
        {AutorBox->Panel1, AutorBox->centralWidget(), {8, 8}, {308, 161}, ""},
        {AutorBox->Image1, AutorBox->Panel1, {5, 5}, {150, 100}, {}},
        {AutorBox->Label1, AutorBox->Panel1, {165, 10}, {0, 16}, "Projektovanje :"},
        {AutorBox->Label2, AutorBox->Panel1, {165, 30}, {0, 16}, "C++20"},
        {AutorBox->Label3, AutorBox->Panel1, {165, 45}, {0, 16}, "Qt 6 Widgets"},
        {AutorBox->Label4, AutorBox->Panel1, {165, 60}, {0, 16}, "Elektroakustika"},
        {AutorBox->Label6, AutorBox->Panel1, {165, 85}, {0, 16}, "Beograd, dec. 2026"},
        {AutorBox->Label5,
         AutorBox->Panel1,
         {45, 125},
         {0, 16},
         "Razvojni tim Kordax   -   verzija 1.1"},
        {AutorBox->OKButton, AutorBox->centralWidget(), {121, 178}, {77, 27}, "Nazad"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.w->objectName().toStdString());
        EXPECT_EQ(c.w->parentWidget(), c.parent);
        EXPECT_EQ(c.w->pos(), c.at);
        if (auto* label = qobject_cast<QLabel*>(c.w)) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto* button = qobject_cast<QPushButton*>(c.w)) {
            EXPECT_EQ(button->text(), c.text);
        }
        if (c.size.width() > 0) {
            EXPECT_EQ(c.w->size(), c.size);
        } else {
            auto* label = qobject_cast<QLabel*>(c.w);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->height(), 16);
            EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(c.text));
            EXPECT_FALSE(label->wordWrap());
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            EXPECT_FALSE(label->autoFillBackground());  // drawn on the panel's face
            // The credits stay inside the engraved frame and clear of the monogram.
            EXPECT_LE(label->geometry().right(), AutorBox->Panel1->width() - 3);
            if (label->y() < 105) {
                EXPECT_GT(label->x(), AutorBox->Image1->geometry().right());
            }
        }
    }
    EXPECT_TRUE(AutorBox->Image1->hasPicture());
    EXPECT_EQ(AutorBox->Image1->picture(), ":/res/monogram.svg");

    // Only the button takes the focus.
    QStringList focusable;
    for (QWidget* w : AutorBox->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) focusable << w->objectName();
    EXPECT_EQ(focusable, QStringList({"OKButton"}));
}

TEST_F(AutorTest, FontsAndColoursAsDesigned) {
    EXPECT_EQ(AutorBox->font(), DesignFont(u"System", -13));
    EXPECT_EQ(AutorBox->palette().color(QPalette::Window), kordax::gui::NamedColor(u"window"));
    EXPECT_EQ(AutorBox->Panel1->palette().color(QPalette::Window),
              kordax::gui::NamedColor(u"buttonFace"));
    for (QLabel* l : {AutorBox->Label1, AutorBox->Label2, AutorBox->Label3, AutorBox->Label4,
                      AutorBox->Label5, AutorBox->Label6}) {
        EXPECT_EQ(l->font(), DesignFont(u"System", -13)) << l->objectName().toStdString();
        EXPECT_EQ(l->palette().color(QPalette::WindowText), kordax::gui::NamedColor(u"windowText"));
    }
    EXPECT_EQ(AutorBox->OKButton->font(), DesignFont(u"MS Sans Serif", -11, true));
    EXPECT_EQ(AutorBox->OKButton->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(AutorBox->Panel1->bevelOuter(), kordax::gui::Panel::Lowered);
    EXPECT_EQ(AutorBox->Panel1->bevelInner(), kordax::gui::Panel::Raised);
}

// ---- What is drawn --------------------------------------------------------

bool IsGreen(QRgb c) {
    return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
}

bool IsDark(QRgb c) {
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}

// The columns in [from, to) with a pixel that passes `test` in rows [top,
// bottom): first and last, -1 for none.
std::pair<int, int> Columns(const QImage& img, int from, int to, bool (*test)(QRgb), int top = 0,
                            int bottom = -1) {
    if (bottom < 0) bottom = img.height();
    int first = -1, last = -1;
    for (int x = from; x < to; ++x)
        for (int y = top; y < bottom; ++y)
            if (test(img.pixel(x, y))) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

int CountIn(const QImage& img, const QRect& area, bool (*test)(QRgb)) {
    int n = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) n += test(img.pixel(x, y));
    return n;
}

TEST_F(AutorTest, PanelDrawsAnEngravedFrameOnTheButtonFace) {
    ChooseAutor();
    const QImage img = AutorBox->Panel1->grab().toImage();
    const int r = img.width() - 1, b = img.height() - 1;
    const QRgb shadow = kordax::gui::colors::kButtonShadow;
    const QRgb light = kordax::gui::colors::kButtonHighlight;
    const QRgb face = kordax::gui::colors::kButtonFace;
    // Outer bevel lowered: dark top and left, light bottom and right.
    EXPECT_EQ(img.pixel(100, 0), shadow);
    EXPECT_EQ(img.pixel(0, 80), shadow);
    EXPECT_EQ(img.pixel(100, b), light);
    EXPECT_EQ(img.pixel(r, 80), light);
    // Inner bevel raised, one pixel further in: light top and left, dark bottom and right.
    EXPECT_EQ(img.pixel(100, 1), light);
    EXPECT_EQ(img.pixel(1, 80), light);
    EXPECT_EQ(img.pixel(100, b - 1), shadow);
    EXPECT_EQ(img.pixel(r - 1, 80), shadow);
    // The face, also behind the labels (right of Label2's short text, on its row).
    EXPECT_EQ(img.pixel(2, 140), face);
    EXPECT_EQ(img.pixel(290, 35), face);
    EXPECT_EQ(img.pixel(AutorBox->Label2->x() + AutorBox->Label2->width() + 2, 38), face);
    // The dialog's background around the panel is the window colour.
    const QImage dialog = AutorBox->grab().toImage();
    EXPECT_EQ(dialog.pixel(3, 3), kordax::gui::colors::kWindow);
    EXPECT_EQ(dialog.pixel(3, 190), kordax::gui::colors::kWindow);
}

TEST_F(AutorTest, ButtonDrawsTheGlyphAtTheLeftAndCentresTheCaptionBesideIt) {
    ChooseAutor();
    kordax::gui::BitButton* button = AutorBox->OKButton;
    EXPECT_EQ(button->glyphRect(), QRect(2, 4, 18, 18));
    button->clearFocus();  // without the focus rectangle first

    const QImage img = button->grab().toImage();
    ASSERT_EQ(img.size(), QSize(77, 27));
    // The green tick lies within the glyph's 18 columns from x = 2.
    const auto [tickLeft, tickRight] = Columns(img, 0, img.width(), IsGreen);
    EXPECT_GE(tickLeft, 2);
    EXPECT_LE(tickLeft, 4);
    EXPECT_LE(tickRight, 19);
    // The black caption, right of the glyph, centred between it and the right
    // edge (two pixels for rounding and the letters' side bearings). The rows
    // of the button's own edges are left out.
    const QRect inside(21, 4, 77 - 21 - 4, 27 - 8);
    const auto [textLeft, textRight] =
        Columns(img, inside.left(), inside.right() + 1, IsDark, inside.top(), inside.bottom() + 1);
    ASSERT_GT(textLeft, 25);  // not the edge of the button
    const int spaceLeft = textLeft - 20, spaceRight = 77 - 1 - textRight;
    EXPECT_LE(std::abs(spaceLeft - spaceRight), 2) << spaceLeft << " vs " << spaceRight;
    EXPECT_TRUE(button->captionRect().contains(QRect(textLeft, 10, textRight - textLeft + 1, 5)));

    // Bold: more ink than the regular weight of the same font.
    const int boldInk = CountIn(img, inside, IsDark);
    const QFont bold = button->font();
    QFont regular = bold;
    regular.setBold(false);
    button->setFont(regular);
    const int regularInk = CountIn(button->grab().toImage(), inside, IsDark);
    button->setFont(bold);
    EXPECT_GT(boldInk, regularInk + regularInk / 4) << boldInk << " vs " << regularInk;

    // Focused: a dotted rectangle around the caption.
    const QRect caption = button->captionRect();
    const QRect leftOfCaption(caption.left() - 2, caption.top(), 1, caption.height());
    EXPECT_EQ(CountIn(img, leftOfCaption, IsDark), 0);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    const int dots = CountIn(focused, leftOfCaption, IsDark);
    EXPECT_GE(dots, caption.height() / 2 - 1);
    EXPECT_LT(dots, caption.height());  // dotted, not a line

    // Disabled, the greyed glyph: no green left.
    button->setEnabled(false);
    const QImage greyed = button->grab().toImage();
    EXPECT_EQ(Columns(greyed, 0, greyed.width(), IsGreen).first, -1);
    EXPECT_GT(Columns(greyed, 0, 21, [](QRgb c) { return qGray(c) < 150; }).first, -1);
    button->setEnabled(true);
}

}  // namespace
