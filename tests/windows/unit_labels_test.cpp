// The coil window's unit captions at their designed widths, 43 and 16
// pixels, with every letter of their text inside the label.
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "tests/windows/fixture.h"
#include "windows/Kalem.h"

namespace {

// The columns from the left that hold a dark pixel of `image`: one past the
// rightmost one.
int InkRight(const QImage& image) {
    int right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) right = std::max(right, x + 1);
    return right;
}

class UnitLabelsTest : public WindowsTest {};

TEST_F(UnitLabelsTest, DesignedWidthsWithTheTextWhole) {
    const struct {
        QLabel* label;
        int width;
    } units[] = {
        {frmKalem->Label1, 43},
        {frmKalem->Label2, 16},
        {frmKalem->Label3, 16},
        {frmKalem->Label4, 16},
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.label->text().toStdString());
        EXPECT_EQ(u.label->width(), u.width);
        // The text drawn with no edge near it, and the label as it shows it.
        QImage free(200, u.label->height(), QImage::Format_RGB32);
        free.fill(Qt::white);
        {
            QPainter p(&free);
            p.setFont(u.label->font());
            p.setPen(Qt::black);
            p.drawText(QRect(0, 0, 200, u.label->height()), Qt::AlignLeft | Qt::AlignVCenter,
                       u.label->text());
        }
        const int ink = InkRight(free);
        EXPECT_GT(ink, u.width / 2);
        EXPECT_LE(ink, u.width) << "the text's last letter would be cut";
        EXPECT_EQ(InkRight(u.label->grab().toImage()), ink) << "the label shows all of it";
    }
}

}  // namespace
