#include "projektant/SchematicView.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace kordax::projektant {

SchematicView::SchematicView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Retranslate();
}

void SchematicView::Retranslate() {
    setAccessibleName(tr("Schematic of this way"));
    setToolTip(
        tr("The parts as the response uses them: in the line from the amplifier (+, −) "
           "to the driver, and across it"));
}

void SchematicView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void SchematicView::Show(const design::Schematic& schematic) {
    const std::string svg = design::SchematicSvg(std::vector<design::Schematic>{schematic});
    svg_ = QByteArray::fromStdString(svg);
    renderer_.load(svg_);
    updateGeometry();
    update();
}

void SchematicView::Clear() {
    svg_.clear();
    renderer_.load(QByteArray());
    updateGeometry();
    update();
}

QSize SchematicView::sizeHint() const {
    return renderer_.isValid() && !svg_.isEmpty() ? renderer_.defaultSize() : QSize(320, 200);
}

QSize SchematicView::minimumSizeHint() const {
    // Smaller, its labels could not be read: the scroll area around it scrolls.
    if (!renderer_.isValid() || svg_.isEmpty()) return {160, 100};
    return (QSizeF(renderer_.defaultSize()) * kSmallest).toSize();
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!renderer_.isValid() || svg_.isEmpty()) return;
    const QSizeF natural = renderer_.defaultSize();
    const double scale = std::clamp(
        std::min({width() / natural.width(), height() / natural.height()}), kSmallest, 1.5);
    const QSizeF size = natural * scale;
    renderer_.render(&painter, QRectF(QPointF(0, 0), size));
}

bool SchematicPng(const QByteArray& svg, const QString& path, double scale) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return false;
    QImage image((QSizeF(renderer.defaultSize()) * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(path, "PNG");
}

}  // namespace kordax::projektant
