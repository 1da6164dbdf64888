// The six schematics are drawn in their two colours only, the pink field and
// black, at every device pixel ratio; the other pictures keep their shading.
#include <QImage>
#include <QSet>

#include "platform/Controls.h"
#include "tests/windows/fixture.h"
#include "windows/Bas.h"
#include "windows/Kalem.h"
#include "windows/Osnovni.h"
#include "windows/Srednji.h"
#include "windows/Visoki.h"

namespace {

using kordax::gui::Image;

// The picture as its control paints it onto a device of `ratio`.
QImage Painted(Image* image, qreal ratio) {
    EXPECT_TRUE(image->hasPicture());
    QImage device((QSizeF(image->size()) * ratio).toSize(), QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::green);  // no colour of any picture: shows where nothing was painted
    image->render(&device);
    return device;
}

QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

class PictureColoursTest : public WindowsTest {};

TEST_F(PictureColoursTest, SchematicsHaveThePinkFieldAndBlackOnly) {
    const QSet<QRgb> two = {qRgb(255, 153, 204), qRgb(0, 0, 0)};
    const struct {
        Image* image;
        const char* what;
    } schematics[] = {
        {frmBas->Image1, "low-pass 6db/oct"},      {frmBas->Image2, "low-pass 12db/oct"},
        {frmVisoki->Image1, "high-pass 6db/oct"},  {frmVisoki->Image2, "high-pass 12db/oct"},
        {frmSrednji->Image1, "band-pass 6db/oct"}, {frmSrednji->Image2, "band-pass 12db/oct"},
    };
    for (const auto& s : schematics) {
        for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
            const QImage painted = Painted(s.image, ratio);
            EXPECT_EQ(ColoursOf(painted), two) << s.what << " at ratio " << ratio;
            // At the larger ratio the drawing is finer, not the small one blown up:
            // some 2 x 2 block holds both colours.
            if (ratio == 2.0) {
                bool mixed = false;
                for (int y = 0; y + 1 < painted.height() && !mixed; y += 2)
                    for (int x = 0; x + 1 < painted.width() && !mixed; x += 2) {
                        const QRgb c = painted.pixel(x, y);
                        mixed = painted.pixel(x + 1, y) != c || painted.pixel(x, y + 1) != c ||
                                painted.pixel(x + 1, y + 1) != c;
                    }
                EXPECT_TRUE(mixed) << s.what << " at ratio 2 is drawn in 2 x 2 pixel blocks";
            }
        }
    }
}

TEST_F(PictureColoursTest, OtherPicturesKeepTheirShading) {
    const struct {
        Image* image;
        const char* what;
    } others[] = {
        {frmKordax10->Image1, "left loudspeaker"},
        {frmKordax10->Image2, "right loudspeaker"},
        {frmKordax10->Image3, "cartoon"},
        {frmKordax10->Image4, "banner"},
        {frmKalem->Image1, "coil"},
    };
    for (const auto& o : others) EXPECT_GT(ColoursOf(Painted(o.image, 1.0)).size(), 8) << o.what;
}

}  // namespace
