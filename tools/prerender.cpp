// Renders an SVG picture at its natural size, smoothed, onto a transparent
// image and writes it as a PNG: the picture exactly as an Image control draws
// it at a device pixel ratio of 1. make-pictures.sh reduces the result to 256
// colours for the pictures of the main window.
//
//   cmake --build <build> --target picture-prerender
//   <build>/tools/picture-prerender res/natpis.svg natpis.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture-prerender PICTURE.svg OUT.png\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "picture-prerender: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "png")) {
        std::fprintf(stderr, "picture-prerender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
