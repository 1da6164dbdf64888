// The band-pass window's Label1 lies over the first schematic on the page's
// own colour: its patch is one colour with the page around the picture,
// however the notebook paints its pages.
#include <QApplication>
#include <QImage>
#include <QPalette>

#include "platform/Controls.h"
#include "platform/Theme.h"
#include "tests/windows/fixture.h"
#include "windows/Srednji.h"

namespace {

class PageColourTest : public WindowsTest {
  protected:
    // The first page as it is drawn in the window: notebook, page and label.
    QImage FirstPage() {
        frmSrednji->Show();
        frmSrednji->TabbedNotebook1->setCurrentIndex(0);
        QApplication::processEvents();
        return frmSrednji->TabbedNotebook1->grab().toImage();
    }
    // A point of the first page, in the notebook's pixels.
    static QPoint OnPage(int x, int y) {
        return QPoint(kordax::gui::Notebook::kPageLeft + x, kordax::gui::Notebook::kPageTop + y);
    }
};

TEST_F(PageColourTest, LabelPatchHasThePagesColour) {
    const QImage shot = FirstPage();
    // Label1 220,160 72x16: its top row, left of the text, and the page beside
    // the picture (Image1 160,10 236x177) and below the button.
    const QColor label = shot.pixelColor(OnPage(221, 160));
    for (QPoint p : {OnPage(150, 100), OnPage(140, 195), OnPage(405, 150), OnPage(60, 192)})
        EXPECT_EQ(shot.pixelColor(p).name(), label.name()) << "page at " << p.x() << "," << p.y();
    EXPECT_EQ(label, kordax::gui::NamedColor(u"buttonFace"));
}

TEST_F(PageColourTest, PageAndLabelFollowTheNotebooksColour) {
    // Whatever colour the pages are given, the label goes with them.
    QPalette p = frmSrednji->TabbedNotebook1->palette();
    p.setColor(QPalette::Window, QColor(150, 200, 120));
    frmSrednji->TabbedNotebook1->setPalette(p);
    const QImage shot = FirstPage();
    EXPECT_EQ(shot.pixelColor(OnPage(221, 160)).name(), shot.pixelColor(OnPage(150, 100)).name());
    EXPECT_EQ(shot.pixelColor(OnPage(150, 100)), QColor(150, 200, 120));
}

}  // namespace
