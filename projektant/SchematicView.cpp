#include "projektant/SchematicView.h"

#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "projektant/HandOff.h"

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

// A rendering still under way finishes on its own and is dropped.
SchematicView::~SchematicView() = default;

void SchematicView::Show(const design::Schematic& schematic) {
    const std::string svg = design::SchematicSvg(std::vector<design::Schematic>{schematic});
    svg_ = QByteArray::fromStdString(svg);
    renderer_.load(svg_);
    ++shown_;
    updateGeometry();
    update();
    Prepare();
}

void SchematicView::Clear() {
    svg_.clear();
    renderer_.load(QByteArray());
    ++shown_;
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

QSizeF SchematicView::Natural() const {
    return renderer_.defaultSize();
}

SchematicView::Key SchematicView::Current() const {
    const double ratio = devicePixelRatioF();
    return {shown_,
            QSize(static_cast<int>(std::ceil(width() * ratio)),
                  static_cast<int>(std::ceil(height() * ratio))),
            ratio};
}

QImage SchematicView::Render(const QByteArray& svg, const Key& key, QSizeF natural) {
    QImage image(key.pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(key.ratio);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || natural.isEmpty()) return image;
    const QSizeF logical = QSizeF(key.pixels) / key.ratio;
    const double scale = std::clamp(
        std::min({logical.width() / natural.width(), logical.height() / natural.height()}),
        kSmallest, 1.5);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), natural * scale));
    return image;
}

void SchematicView::Prepare() {
    if (!isVisible() || svg_.isEmpty() || !renderer_.isValid() || width() <= 0 || height() <= 0)
        return;
    const Key key = Current();
    if (pictureKey_ == key || (pending_ && pendingKey_ == key)) return;
    // The worker gets a copy of its own, not a share of the view's: the
    // text's count of owners is then never changed on two threads.
    pending_ = std::make_unique<Background<QImage>>(
        [svg = QByteArray(svg_.constData(), svg_.size()), key, natural = Natural()] {
            return Render(svg, key, natural);
        });
    pendingKey_ = key;
}

void SchematicView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Prepare();
}

void SchematicView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Prepare();
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!renderer_.isValid() || svg_.isEmpty()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const Key key = Current();
    if (pictureKey_ != key) {
        if (pending_ && pendingKey_ == key)
            picture_ = pending_->Take();
        else
            picture_ = Render(svg_, key, Natural());
        pending_.reset();
        pictureKey_ = key;
    }
    painter.drawImage(QPointF(0, 0), picture_);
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
