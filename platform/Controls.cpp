#include "platform/Controls.h"

#include <QFile>
#include <QImageReader>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <limits>

#include "platform/Theme.h"

namespace kordax::gui {

// ---- Panel ----------------------------------------------------------------

Panel::Panel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    // It paints every pixel itself: a new caption repaints nothing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setBevelOuter(Bevel b) {
    outer_ = b;
    update();
}

void Panel::setBevelInner(Bevel b) {
    inner_ = b;
    update();
}

QRect Panel::captionArea() const {
    const int width = (outer_ != None) + (inner_ != None);
    return rect().adjusted(width, width, -width, -width);
}

int Panel::captionTop() const {
    const QRect area = captionArea();
    const int sum = area.top() + area.top() + area.height() - fontMetrics().height();
    return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);  // rounded down, also below 0
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, palette().color(backgroundRole()));
    const QColor light = QColor::fromRgb(colors::kButtonHighlight);
    const QColor shadow = QColor::fromRgb(colors::kButtonShadow);
    for (Bevel b : {outer_, inner_}) {
        if (b == None) continue;
        p.setPen(b == Raised ? light : shadow);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(b == Raised ? shadow : light);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
    // Centred by the caption's full advance, blanks at either end included.
    // An empty caption (the instruction panel at start) needs no font loaded.
    const QString caption = text();
    if (caption.isEmpty()) return;
    const QFontMetrics fm = fontMetrics();
    const int x = r.left() + (r.width() - fm.horizontalAdvance(caption)) / 2;
    p.setClipRect(r);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(QPoint(x, captionTop() + fm.ascent()), caption);
}

// ---- Image ----------------------------------------------------------------

Image::Image(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Image::setPicture(const QString& resource) {
    picture_ = resource;
    loaded_ = false;
    pictureSize_ = QSize();
    drawn_.clear();
    if (decoding_.valid()) decoding_.wait();
    decoding_ = {};
    drawnImage_ = QImage();
    rendererRead_ = false;
    posterized_ = QImage();
    if (isVisible()) Load();
}

namespace {

// ":/res/name.svg" -> ":/res/drawn/name.png", if that resource exists.
QString DrawnTwin(const QString& picture) {
    const qsizetype slash = picture.lastIndexOf(u'/');
    if (!picture.endsWith(QLatin1String(".svg")) || slash < 0) return {};
    const QString twin = picture.left(slash) + QLatin1String("/drawn") +
                         picture.mid(slash, picture.size() - slash - 4) + QLatin1String(".png");
    return QFile::exists(twin) ? twin : QString();
}

// A PNG read as PNG, with no probing of every image format plugin.
QSize PngSize(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QImage ReadPng(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

void Image::Load() {
    if (loaded_) return;
    loaded_ = true;
    drawn_ = DrawnTwin(picture_);
    if (!drawn_.isEmpty()) pictureSize_ = PngSize(drawn_);
    // Decoded while the window system maps the window, ready for the first paint.
    if (!drawn_.isEmpty() && pictureSize_.isValid() && devicePixelRatioF() == 1.0)
        decoding_ = std::async(std::launch::async, [file = drawn_] { return ReadPng(file); });
    if (!pictureSize_.isValid()) {
        drawn_.clear();
        if (QSvgRenderer* r = Renderer()) pictureSize_ = r->defaultSize();
    }
    if (pictureSize_.isValid()) resize(pictureSize_);
    update();
}

QSvgRenderer* Image::Renderer() {
    if (!rendererRead_) {
        rendererRead_ = true;
        renderer_.load(picture_);
    }
    return renderer_.isValid() ? &renderer_ : nullptr;
}

bool Image::hasPicture() {
    Load();
    return pictureSize_.isValid();
}

QSize Image::sizeHint() const {
    return pictureSize_.isValid() ? pictureSize_ : size();
}

void Image::showEvent(QShowEvent* event) {
    Load();
    QWidget::showEvent(event);
}

QString Image::colors() const {
    QStringList names;
    for (QRgb c : colors_) names << QColor::fromRgb(c).name();
    return names.join(u' ');
}

void Image::setColors(const QString& names) {
    colors_.clear();
    for (const QString& name : names.split(u' ', Qt::SkipEmptyParts)) {
        const QColor c = NamedColor(name);
        if (c.isValid()) colors_.append(c.rgb());
    }
    posterized_ = QImage();
    update();
}

const QImage& Image::Posterized(qreal ratio) {
    const QSize size = pictureSize_;
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (posterized_.size() == pixels && posterized_.devicePixelRatio() == ratio) return posterized_;
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(colors_.front());
    {
        QPainter p(&image);
        if (QSvgRenderer* r = Renderer()) r->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // Each pixel becomes the nearest of the colours (by the sum of squares).
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            QRgb best = colors_.front();
            int bestDistance = std::numeric_limits<int>::max();
            for (QRgb c : colors_) {
                const int r = qRed(px) - qRed(c), g = qGreen(px) - qGreen(c),
                          b = qBlue(px) - qBlue(c);
                const int distance = r * r + g * g + b * b;
                if (distance < bestDistance) bestDistance = distance, best = c;
            }
            line[x] = best;
        }
    }
    posterized_ = std::move(image);
    return posterized_;
}

void Image::paintEvent(QPaintEvent*) {
    if (!pictureSize_.isValid()) return;
    QPainter p(this);
    // The ratio of the device painted on: the window's backing store, or an
    // image the window is rendered into.
    const QPaintDevice* device = p.paintEngine() && p.paintEngine()->paintDevice()
                                     ? p.paintEngine()->paintDevice()
                                     : p.device();
    const qreal ratio = device->devicePixelRatioF();
    if (!colors_.isEmpty()) {
        p.drawImage(QPointF(0, 0), Posterized(ratio));
        return;
    }
    if (ratio == 1.0 && !drawn_.isEmpty()) {
        if (drawnImage_.isNull())  // 256 colours: small enough to keep
            drawnImage_ = decoding_.valid() ? decoding_.get() : ReadPng(drawn_);
        if (!drawnImage_.isNull()) {
            p.drawImage(QPointF(0, 0), drawnImage_);
            return;
        }
    }
    if (QSvgRenderer* r = Renderer()) {
        p.setRenderHint(QPainter::Antialiasing);
        r->render(&p, QRectF(QPointF(0, 0), QSizeF(pictureSize_)));
    }
}

// ---- Notebook -------------------------------------------------------------

namespace {

// Places the tab row, the frame and the page area of a notebook at fixed
// offsets, so the pages' controls stand where they were designed.
class NotebookStyle : public QProxyStyle {
  public:
    NotebookStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        const QRect r = option ? option->rect : QRect();
        switch (element) {
            case SE_TabWidgetTabContents:
                return QRect(Notebook::kPageLeft, Notebook::kPageTop,
                             r.width() - 2 * Notebook::kPageLeft,
                             r.height() - Notebook::kPageTop - Notebook::kPageLeft);
            case SE_TabWidgetTabPane:
                return QRect(0, Notebook::kPageTop - 4, r.width(),
                             r.height() - (Notebook::kPageTop - 4));
            case SE_TabWidgetTabBar: {
                QRect bar = QProxyStyle::subElementRect(element, option, widget);
                bar.moveTopLeft(QPoint(2, 0));
                bar.setHeight(Notebook::kPageTop - 3);
                return bar;
            }
            default:
                return QProxyStyle::subElementRect(element, option, widget);
        }
    }

    // The pages, and the selected tab that opens onto them, in the notebook's
    // own window colour inside the style's outline (the style alone would
    // paint a lighter shade of the button colour there).
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_FrameTabWidget)
            painter->fillRect(option->rect.adjusted(2, 2, -3, -4), option->palette.window());
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_TabBarTabShape && (option->state & State_Selected))
            painter->fillRect(option->rect.adjusted(2, 2, -2, 0), option->palette.window());
    }
};

}  // namespace

Notebook::Notebook(QWidget* parent) : QTabWidget(parent) {
    auto* style = new NotebookStyle;
    style->setParent(this);
    setStyle(style);
    tabBar()->setStyle(style);
    tabBar()->setExpanding(false);
    tabBar()->setDrawBase(false);
    setUsesScrollButtons(false);
}

void Notebook::setTabFont(const QFont& font) {
    tabBar()->setFont(font);
}

QRect Notebook::pageArea() const {
    return QRect(kPageLeft, kPageTop, width() - 2 * kPageLeft, height() - kPageTop - kPageLeft);
}

}  // namespace kordax::gui
