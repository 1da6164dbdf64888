// The ready-drawn twins of the main window's pictures: the same pictures as
// their SVGs (res/make-pictures.sh has been run since the SVG last changed),
// drawn from the twin at a device pixel ratio of 1 and from the SVG at others.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "platform/Controls.h"

namespace {

using kordax::gui::Image;

// The SVG rendered as an Image draws it, onto `ground`, at `ratio`.
QImage RenderedSvg(const QString& svg, QColor ground, qreal ratio) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid()) << svg.toStdString();
    QImage image((QSizeF(renderer.defaultSize()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
    return image;
}

QImage Painted(Image& image, QColor ground, qreal ratio) {
    QImage device((QSizeF(image.size()) * ratio).toSize(), QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(ground);
    image.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device;
}

// Peak signal-to-noise ratio of b against a, in decibels.
double Psnr(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                sum += d * d;
        }
    const double mse = sum / (3.0 * a.width() * a.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

TEST(DrawnPicturesTest, TwinsShowTheirSvgAtRatio1AndTheSvgIsUsedElsewhere) {
    const QColor ground(0, 200, 0);  // no colour of the pictures: shows transparency too
    for (const char* name : {"zvucnik_levi", "zvucnik_desni", "karikatura", "natpis"}) {
        SCOPED_TRACE(name);
        const QString svg = QStringLiteral(":/res/%1.svg").arg(QLatin1String(name));
        const QImage twin(QStringLiteral(":/res/drawn/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(twin.isNull()) << "no ready-drawn twin";
        Image image;
        image.setPicture(svg);
        ASSERT_TRUE(image.hasPicture());
        const QImage svg1 = RenderedSvg(svg, ground, 1);
        EXPECT_EQ(twin.size(), svg1.size());
        EXPECT_EQ(image.size(), svg1.size());

        const QImage painted1 = Painted(image, ground, 1);
        EXPECT_GT(Psnr(svg1, painted1), 38.0) << "the twin is not the SVG's picture";
        EXPECT_NE(painted1, svg1) << "at ratio 1 the twin is drawn, not the SVG";

        EXPECT_EQ(Painted(image, ground, 2), RenderedSvg(svg, ground, 2))
            << "at ratio 2 the SVG is rendered";
    }
}

TEST(DrawnPicturesTest, PicturesWithoutATwinAreRendered) {
    const QColor ground(0, 200, 0);
    Image image;
    image.setPicture(QStringLiteral(":/res/kalem.svg"));
    ASSERT_TRUE(image.hasPicture());
    EXPECT_EQ(Painted(image, ground, 1), RenderedSvg(QStringLiteral(":/res/kalem.svg"), ground, 1));
}

}  // namespace
