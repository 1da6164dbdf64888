#include "projektant/Plot.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QResizeEvent>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace kordax::projektant {

namespace {

// A frequency as people write it: "850 Hz", "2.51 kHz".
QString FormatHz(double f) {
    if (f >= 1000) return QStringLiteral("%1 kHz").arg(f / 1000, 0, 'g', 3);
    return QStringLiteral("%1 Hz").arg(f, 0, 'g', 3);
}

// Grid lines at a step that divides the span into 2 to `most` parts (at
// most 10): `preferred` or 2, 5, 10, 20 ... times it when one of them does
// (the phase's 90° becomes 180°), else a round step (1, 2 or 5 times a power
// of ten) that gives at most `most`.
double TickStep(double span, double preferred, int most = 10) {
    if (!(span > 0) || !std::isfinite(span)) return preferred;
    if (preferred > 0)
        for (double m = 1; span / (m * preferred) >= 2; m *= 10)
            for (const double k : {1.0, 2.0, 5.0})
                if (span / (k * m * preferred) >= 2 && span / (k * m * preferred) <= most)
                    return k * m * preferred;
    const double magnitude = std::pow(10, std::floor(std::log10(span / most)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (span / (m * magnitude) <= most) return m * magnitude;
    return 10 * magnitude;
}

// The y range's span: no narrower than a thousandth of the range shown
// before any zoom, no wider than ten times it.
constexpr double kMinYSpan = 1e-3, kMaxYSpan = 10;

}  // namespace

// A chart view that can hold its sizes back from its chart, which lays
// itself out whole for each: while a window is built and shown its plots
// are given a size several times over (laid out hidden, then by their
// tabs and splitters once shown), of which only the last one is drawn.
class Plot::HeldView : public QChartView {
  public:
    using QChartView::QChartView;
    void Hold() { held_ = true; }
    // The chart takes the view's size now, if it changed while held.
    void Release() {
        held_ = false;
        if (!pending_) return;
        pending_ = false;
        QResizeEvent resize(size(), size());
        QChartView::resizeEvent(&resize);
    }
    bool Held() const { return held_; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        if (!held_) return QChartView::resizeEvent(event);
        QGraphicsView::resizeEvent(event);
        pending_ = true;
    }

  private:
    bool held_ = false;
    bool pending_ = false;
};

// The frequency axis's grid lines, major at the decades and minor at 2 … 9
// times each, where Qt Charts puts them and drawn with the axis's pens. Qt
// Charts draws each line as an item of its own, and its raster engine hands
// the fill of every vertical line taller than a few dozen pixels to a pool
// of threads and waits for them (about thirty times for each chart). On a
// raster device in its own pixels each line is blended here instead, as one
// or two columns of a strip of the pen's colour. Anywhere else (an SVG, a
// scaled or turned view) the lines are drawn with the painter, as lines.
class Plot::FrequencyGrid : public QGraphicsItem {
  public:
    FrequencyGrid(const QLogValueAxis* axis, QChart* chart)
        : QGraphicsItem(chart), axis_(axis), chart_(chart) {
        setZValue(2);  // Qt Charts' grid's: over the plot area, under the axes and the curves
        setAcceptedMouseButtons(Qt::NoButton);
    }
    // The plot area or the range has changed.
    void Changed() {
        if (chart_->plotArea() != area_) {
            prepareGeometryChange();
            area_ = chart_->plotArea();
        }
        update();
    }
    QRectF boundingRect() const override { return area_.adjusted(-2, -2, 2, 2); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (area_.isEmpty()) return;
        std::vector<double> major, minor;
        Lines(major, minor);
        if (axis_->isMinorGridLineVisible()) Draw(painter, minor, axis_->minorGridLinePen());
        if (axis_->isGridLineVisible()) Draw(painter, major, axis_->gridLinePen());
    }

  private:
    // The lines' x in the chart, as Qt Charts' log axis places them: a
    // major line at each decade in view, the minor ones rounded up to the
    // pixel, those of the decades partly in view included.
    void Lines(std::vector<double>& major, std::vector<double>& minor) const {
        const double base = axis_->base();
        const double logBase = std::log(base);
        const double logMin = std::log(axis_->min()) / logBase;
        const double logMax = std::log(axis_->max()) / logBase;
        const double leftEdge = std::min(logMin, logMax);
        const double ceilEdge = std::ceil(leftEdge);
        const double left = area_.left(), right = area_.right();
        const double deltaX = area_.width() / std::abs(logMax - logMin);
        std::vector<double> ticks;
        for (int i = 0; i < axis_->tickCount(); ++i)
            ticks.push_back((ceilEdge + i) * deltaX - leftEdge * deltaX + left);
        for (const double x : ticks)
            if (x >= left && x <= right) major.push_back(x);
        const int count = axis_->minorTickCount() < 0
                              ? std::max(static_cast<int>(std::floor(base)) - 2, 0)
                              : axis_->minorTickCount();
        if (count < 1) return;
        double spacing = 0;
        if (ticks.size() >= 2) {
            spacing = ticks[0] - ticks[1];
            ticks.insert(ticks.begin(), ticks[0] + spacing);
            ticks.push_back(ticks.back() - spacing);
        } else {
            const double lnMax = std::log(axis_->max()), lnMin = std::log(axis_->min());
            const double delta = area_.width() / std::abs(lnMax - lnMin);
            const double lnLow = std::log(std::pow(base, std::ceil(lnMin / logBase) - 1.0));
            const double lnHigh = std::log(std::pow(base, std::floor(lnMax / logBase) + 1.0));
            ticks.insert(ticks.begin(), left + (lnLow - std::min(lnMin, lnMax)) * delta);
            ticks.push_back(left + (lnHigh - std::min(lnMin, lnMax)) * delta);
            spacing = ticks[0] - ticks[1];
        }
        if (spacing == 0) return;
        const double step = std::abs(base - 1.0) / (count + 1);
        for (std::size_t i = 0; i + 1 < ticks.size(); ++i)
            for (int j = 0; j < count; ++j) {
                const double x =
                    std::ceil(ticks[i] - spacing * (std::log(step * (j + 1) + 1.0) / logBase));
                if (x >= left && x <= right) minor.push_back(x);
            }
    }

    void Draw(QPainter* painter, const std::vector<double>& xs, const QPen& pen) const {
        if (xs.empty() || pen.style() == Qt::NoPen) return;
        const QTransform& t = painter->worldTransform();
        const bool own =
            painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
            t.type() <= QTransform::TxTranslate && painter->device()->devicePixelRatioF() == 1.0 &&
            painter->testRenderHint(QPainter::Antialiasing) && pen.style() == Qt::SolidLine &&
            pen.brush().style() == Qt::SolidPattern && pen.capStyle() != Qt::RoundCap;
        if (!own) {
            painter->setPen(pen);
            for (const double x : xs)
                painter->drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
            return;
        }
        // In the device's pixels: a line of width w covers [x - w/2, x + w/2]
        // across and, with its square or flat ends, from the top to the bottom.
        const double w = pen.widthF() > 0 ? pen.widthF() : 1.0;
        const double cap = pen.capStyle() == Qt::SquareCap ? w / 2 : 0;
        const double top = area_.top() + t.dy() - cap, bottom = area_.bottom() + t.dy() + cap;
        const int row = static_cast<int>(std::floor(top));
        const int rows = static_cast<int>(std::ceil(bottom)) - row;
        if (rows <= 0) return;
        const QImage& strip = Strip(pen.color(), top - row, bottom - row, rows);
        painter->save();
        painter->resetTransform();
        const double opacity = painter->opacity();
        for (const double x : xs) {
            const double l = x + t.dx() - w / 2, r = x + t.dx() + w / 2;
            for (int c = static_cast<int>(std::floor(l)); c < r; ++c) {
                const double cover = std::min<double>(c + 1, r) - std::max<double>(c, l);
                if (cover <= 0) continue;
                painter->setOpacity(opacity * cover);
                painter->drawImage(QPoint(c, row), strip);
            }
        }
        painter->restore();
    }

    // A column of `rows` pixels of `color`, its first and last in part as
    // [top, bottom] covers them; kept while the same one is asked for.
    const QImage& Strip(const QColor& color, double top, double bottom, int rows) const {
        StripKey key{color.rgba(), top, bottom, rows};
        for (const auto& [k, image] : strips_)
            if (k == key) return image;
        QImage image(1, rows, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < rows; ++y) {
            const double cover = std::min<double>(y + 1, bottom) - std::max<double>(y, top);
            QColor c = color;
            c.setAlphaF(static_cast<float>(color.alphaF() * std::clamp(cover, 0.0, 1.0)));
            image.setPixel(0, y, qPremultiply(c.rgba()));
        }
        if (strips_.size() >= 4) strips_.erase(strips_.begin());
        strips_.emplace_back(key, std::move(image));
        return strips_.back().second;
    }

    struct StripKey {
        QRgb color;
        double top, bottom;
        int rows;
        bool operator==(const StripKey&) const = default;
    };
    const QLogValueAxis* axis_;
    QChart* chart_;
    QRectF area_;
    mutable std::vector<std::pair<StripKey, QImage>> strips_;
};

Plot::Plot(const QString& title, const QString& yTitle, const QString& unit, QWidget* parent)
    : QWidget(parent), chart_(new QChart), unit_(unit) {
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setBackgroundRoundness(0);

    xAxis_ = new QLogValueAxis;
    xAxis_->setBase(10);
    xAxis_->setRange(kMinHz, kMaxHz);
    xAxis_->setLabelFormat(QStringLiteral("%g"));
    xAxis_->setMinorTickCount(8);  // 2, 3, ... 9 times each decade
    xAxis_->setTitleText(tr("Frequency (Hz)"));
    QPen minor = xAxis_->gridLinePen();
    minor.setColor(QColor(0, 0, 0, 28));
    xAxis_->setMinorGridLinePen(minor);
    QPen major = xAxis_->gridLinePen();
    major.setColor(QColor(0, 0, 0, 90));
    xAxis_->setGridLinePen(major);
    chart_->addAxis(xAxis_, Qt::AlignBottom);

    yAxis_ = new QValueAxis;
    yAxis_->setTitleText(yTitle);
    yAxis_->setRange(defaultYMin_, defaultYMax_);
    yAxis_->setLabelFormat(QStringLiteral("%g"));
    chart_->addAxis(yAxis_, Qt::AlignLeft);

    // Between the decades the axis has no labels: a range of less than two
    // decades gets labels of its own at round frequencies (PlaceHzLabels).
    hzLabelBrush_ = xAxis_->labelsBrush();
    grid_ = new FrequencyGrid(xAxis_, chart_);
    connect(xAxis_, &QLogValueAxis::rangeChanged, this, [this] {
        PlaceHzLabels();
        grid_->Changed();
    });
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        PlaceHzLabels();
        grid_->Changed();
        HideChartsFrequencyGrid();
    });

    view_ = new HeldView(chart_, this);
    Held().Hold();  // until shown
    view_->setRenderHint(QPainter::Antialiasing);
    // Three of them side by side and the left pane fit a screen 1024 wide.
    view_->setMinimumSize(180, 160);
    view_->setMouseTracking(true);
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->installEventFilter(this);
    view_->setFocusPolicy(Qt::NoFocus);  // the plot itself takes the keys

    readOut_ = new QLabel(this);
    readOut_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readOut_->setMinimumWidth(0);
    readOut_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    layout->addWidget(readOut_);

    setFocusPolicy(Qt::StrongFocus);
    Retranslate(title, yTitle);
}

void Plot::Retranslate(const QString& title, const QString& yTitle) {
    title_ = title;
    yTitle_ = yTitle;
    setAccessibleName(title);
    setToolTip(tr("%1 over frequency (Hz). Wheel or +/− zooms, dragging or the arrow keys pan, "
                  "Home or a double click shows 20 Hz–20 kHz again.")
                   .arg(yTitle));
    FitTexts();
}

void Plot::ShowTexts(int level) {
    // 0: everything; 1: no frequency title (the labels are in hertz); 2: the
    // unit in the chart's title instead of the level axis's title; 3: the
    // legend beside the plot instead of below it; 4: no legend.
    // Each text set anew has the chart laid out again: only what changes.
    const QString title = level >= 2 ? QStringLiteral("%1 (%2)").arg(title_, unit_) : title_;
    const QString yTitle = level >= 2 ? QString() : yTitle_;
    const QString xTitle = level >= 1 ? QString() : tr("Frequency (Hz)");
    const Qt::Alignment legend = level >= 3 ? Qt::AlignRight : Qt::AlignBottom;
    if (chart_->title() != title) chart_->setTitle(title);
    if (yAxis_->titleText() != yTitle) yAxis_->setTitleText(yTitle);
    if (xAxis_->titleText() != xTitle) xAxis_->setTitleText(xTitle);
    if (chart_->legend()->alignment() != legend) chart_->legend()->setAlignment(legend);
    if (chart_->legend()->isVisible() != (level < 4)) chart_->legend()->setVisible(level < 4);
}

bool Plot::AnyTextElided() const {
    for (QGraphicsItem* item : chart_->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && text->toPlainText().endsWith(QLatin1String("...")))
            return true;
    }
    return false;
}

void Plot::FitTexts() {
    // Qt Charts elides a text that does not fit: as many of the plot's texts
    // as fit whole, the legend moved aside and titles left out in turn. A
    // hidden plot is laid out when it is shown (or exported), for its size
    // then; a fit is done again only when what it depends on has changed,
    // since each try lays the whole chart out.
    if (!isVisible()) {
        ShowTexts(0);
        fitted_.reset();
        return;
    }
    FitKey key{view_->size(), title_, yTitle_, tr("Frequency (Hz)"), {}, YMin(), YMax()};
    for (const QLineSeries* s : series_) key.names << s->name();
    if (fitted_ && *fitted_ == key) return;
    for (int level = 0; level <= 4; ++level) {
        ShowTexts(level);
        Settle();
        SetYRange(YMin(), YMax());  // the grid for the plot's new height
        Settle();
        if (!AnyTextElided()) break;
    }
    fitted_ = std::move(key);
}

void Plot::LayOutHidden() {
    if (isVisible()) return;
    Held().Release();
    ShowTexts(0);
    Settle();
    SetYRange(YMin(), YMax());
    Settle();
}

void Plot::SetDefaultYRange(double low, double high, double step) {
    defaultYMin_ = low;
    defaultYMax_ = high;
    yStep_ = step;
    yAxis_->setTickType(QValueAxis::TicksDynamic);
    SetYRange(low, high);
}

void Plot::SetYRange(double low, double high) {
    // The step first: a range far wider than the old step would otherwise be
    // laid out with a grid line every old step (a hundred thousand of them).
    // As many as the plot's height has room for, a label and a half apart.
    const double room =
        chart_->plotArea().height() / (1.25 * QFontMetrics(yAxis_->labelsFont()).height());
    const int most = room > 0 ? std::clamp(static_cast<int>(room), 2, 10) : 10;
    const double step = TickStep(high - low, yStep_, most);
    // The toolkit adds the step up from the lowest grid line, and 0.1 three
    // times from -0.3 is not 0: labelled with the decimals the step has, and
    // the grid a billionth of a step above its round numbers, the sum is
    // "0.0", never "-2.77556e-17" or "-0.0".
    int decimals = 0;
    while (decimals < 9 && std::abs(step * std::pow(10, decimals) -
                                    std::round(step * std::pow(10, decimals))) > 1e-6)
        ++decimals;
    // Set only when it changes: the axis lays the chart out again for any
    // format set, the same one too.
    if (const QString format = QStringLiteral("%.%1f").arg(decimals);
        yAxis_->labelFormat() != format)
        yAxis_->setLabelFormat(format);
    yAxis_->setTickAnchor(1e-9 * step);
    yAxis_->setTickInterval(step);
    // The top as far above, for the grid line there.
    yLow_ = low;
    yHigh_ = high;
    yAxis_->setRange(low, high + 2e-9 * step);
}

double Plot::YTickInterval() const {
    return yAxis_->tickInterval();
}

void Plot::SetFollow(Follow follow, double span) {
    follow_ = follow;
    followSpan_ = span;
}

void Plot::FollowData() {
    if (follow_ == Follow::None) return;
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < series_.size(); ++i)
        if (follows_[i])
            for (const QPointF& p : points_[i]) {
                top = std::max(top, p.y());
                bottom = std::min(bottom, p.y());
            }
    if (!std::isfinite(top)) return;
    if (follow_ == Follow::BothSigns) {
        // Zero always in view, the data a tenth of its span inside the edges,
        // both on grid lines.
        const double high = std::max(top, 0.0), low = std::min(bottom, 0.0);
        const double margin = 0.1 * (high - low);
        const double step = TickStep(high - low + 2 * margin, yStep_);
        defaultYMax_ = high > 0 ? std::ceil((high + margin) / step) * step : 0;
        defaultYMin_ = low < 0 ? std::floor((low - margin) / step) * step : 0;
        if (defaultYMax_ <= defaultYMin_) defaultYMax_ = defaultYMin_ + yStep_;
        if (!zoomed_) SetYRange(defaultYMin_, defaultYMax_);
        return;
    }
    // The highest value a little below the top, on a grid line.
    const double above = top + 0.1 * (follow_ == Follow::Top ? followSpan_ : std::abs(top));
    const double step = follow_ == Follow::Top ? yStep_ : TickStep(above, yStep_);
    const double high = std::ceil(above / step) * step;
    defaultYMax_ = high;
    defaultYMin_ = follow_ == Follow::Top ? high - followSpan_ : 0;
    if (defaultYMax_ <= defaultYMin_) defaultYMax_ = defaultYMin_ + yStep_;
    if (!zoomed_) SetYRange(defaultYMin_, defaultYMax_);
}

void Plot::SetWrap(double period) {
    wrap_ = period;
}

std::vector<QList<QPointF>> Plot::Pieces(const QList<QPointF>& points) const {
    // A wrapped quantity (a phase on ±180°) jumps by nearly a period between
    // two points: the line ends at the edge there and goes on from the other.
    std::vector<QList<QPointF>> pieces(1);
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i > 0 && wrap_ > 0 && std::abs(points[i].y() - points[i - 1].y()) > wrap_ / 2) {
            const QPointF a = points[i - 1], b = points[i];
            const double up = b.y() < a.y() ? wrap_ : -wrap_;  // b as the line goes on from a
            const double edge = up > 0 ? wrap_ / 2 : -wrap_ / 2;
            const double t = std::clamp((edge - a.y()) / (b.y() + up - a.y()), 0.0, 1.0);
            const double f = a.x() * std::pow(b.x() / a.x(), t);
            pieces.back().append(QPointF(f, edge));
            pieces.emplace_back();
            pieces.back().append(QPointF(f, edge - up));
        }
        pieces.back().append(points[i]);
    }
    return pieces;
}

void Plot::SetCurves(const std::vector<Curve>& curves) {
    // Series are kept and refilled where their number stays the same, which
    // is the common case of an edit: no axis attach, no legend rebuild.
    while (series_.size() > curves.size()) {
        chart_->removeSeries(series_.back());
        delete series_.back();
        series_.pop_back();
    }
    while (series_.size() < curves.size()) {
        auto* s = new QLineSeries;
        chart_->addSeries(s);
        s->attachAxis(xAxis_);
        s->attachAxis(yAxis_);
        series_.push_back(s);
    }
    follows_.assign(curves.size(), true);
    points_.assign(curves.size(), {});
    std::size_t piece = 0;  // the next of pieces_ to fill
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Curve& c = curves[i];
        follows_[i] = !c.dashed;
        QPen pen(c.color);
        pen.setWidthF(c.dashed ? 1.5 : 2.0);
        pen.setStyle(c.dashed ? Qt::DashLine : Qt::SolidLine);
        QList<QPointF>& points = points_[i];
        points.reserve(static_cast<qsizetype>(c.points.size()));
        for (const QPointF& p : c.points)
            if (std::isfinite(p.x()) && std::isfinite(p.y()) && p.x() > 0) points.append(p);
        // The curve's first piece is its series in the legend; the others
        // are drawn alike, without a legend entry of their own.
        const std::vector<QList<QPointF>> pieces = Pieces(points);
        QLineSeries* s = series_[i];
        s->setName(c.name);
        s->setPen(pen);
        s->replace(pieces.front());
        for (std::size_t k = 1; k < pieces.size(); ++k, ++piece) {
            if (piece == pieces_.size()) {
                auto* extra = new QLineSeries;
                chart_->addSeries(extra);
                extra->attachAxis(xAxis_);
                extra->attachAxis(yAxis_);
                for (QLegendMarker* marker : chart_->legend()->markers(extra))
                    marker->setVisible(false);
                pieces_.push_back(extra);
            }
            pieces_[piece]->setPen(pen);
            pieces_[piece]->replace(pieces[k]);
        }
    }
    while (pieces_.size() > piece) {
        chart_->removeSeries(pieces_.back());
        delete pieces_.back();
        pieces_.pop_back();
    }
    FollowData();
    FitTexts();
    // The read-out names the curves there are now.
    if (std::isfinite(readOutHz_)) ShowReadOutAt(readOutHz_);
}

void Plot::SetBands(const std::vector<Band>& bands) {
    bands_.clear();
    std::size_t used = 0;  // shades filled
    for (const Band& band : bands) {
        Band kept{band.name, band.color, {}, {}, {}};
        const std::size_t n = std::min(band.low.size(), band.high.size());
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF &a = band.low[i], &b = band.high[i];
            if (!(std::isfinite(a.x()) && a.x() > 0 && std::isfinite(a.y()) &&
                  std::isfinite(b.y())))
                continue;
            kept.low.push_back(a);
            kept.high.push_back(QPointF(a.x(), b.y()));
            kept.middle.push_back(i < band.middle.size() ? band.middle[i]
                                                         : QPointF(a.x(), (a.y() + b.y()) / 2));
        }
        // A wrapped band is cut where its middle jumps by more than half a
        // period, and each piece is moved by whole periods to lie around it.
        std::vector<std::pair<QList<QPointF>, QList<QPointF>>> pieces(1);
        for (std::size_t i = 0; i < kept.low.size(); ++i) {
            double shift = 0;
            if (wrap_ > 0) {
                const double m = kept.middle[i].y();
                shift = -wrap_ * std::round(m / wrap_);
                if (i > 0 && std::abs(m - kept.middle[i - 1].y()) > wrap_ / 2 &&
                    !pieces.back().first.isEmpty())
                    pieces.emplace_back();
            }
            pieces.back().first.append(kept.low[i] + QPointF(0, shift));
            pieces.back().second.append(kept.high[i] + QPointF(0, shift));
        }
        for (const auto& [low, high] : pieces) {
            if (low.size() < 2) continue;
            if (used == shades_.size()) {
                Shade s{nullptr, new QLineSeries(this), new QLineSeries(this)};
                s.area = new QAreaSeries(s.high, s.low);
                chart_->addSeries(s.area);
                s.area->attachAxis(xAxis_);
                s.area->attachAxis(yAxis_);
                shades_.push_back(s);
            }
            const Shade& s = shades_[used++];
            QColor fill = band.color;
            fill.setAlpha(72);
            s.area->setBrush(fill);
            s.area->setPen(Qt::NoPen);
            s.area->setName(band.name);
            s.low->replace(low);
            s.high->replace(high);
            s.area->setVisible(true);
            // The legend names the curves; the bands are named where they are set.
            for (QLegendMarker* marker : chart_->legend()->markers(s.area))
                marker->setVisible(false);
        }
        bands_.push_back(std::move(kept));
    }
    for (std::size_t i = used; i < shades_.size(); ++i) {
        shades_[i].low->clear();
        shades_[i].high->clear();
        shades_[i].area->setVisible(false);
        for (QLegendMarker* marker : chart_->legend()->markers(shades_[i].area))
            marker->setVisible(false);
    }
    FitTexts();
}

int Plot::BandCount() const {
    return static_cast<int>(bands_.size());
}
QString Plot::BandName(int i) const {
    return bands_.at(static_cast<std::size_t>(i)).name;
}
QList<QPointF> Plot::BandLow(int i) const {
    const std::vector<QPointF>& p = bands_.at(static_cast<std::size_t>(i)).low;
    return QList<QPointF>(p.begin(), p.end());
}
QList<QPointF> Plot::BandHigh(int i) const {
    const std::vector<QPointF>& p = bands_.at(static_cast<std::size_t>(i)).high;
    return QList<QPointF>(p.begin(), p.end());
}

void Plot::Settle() {
    // What a change of data, range or size leaves for later: the layout of
    // the chart and its legend, then the scene's own queued work.
    for (QObject* o : {static_cast<QObject*>(chart_), static_cast<QObject*>(chart_->legend())})
        QCoreApplication::sendPostedEvents(o, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(chart_->scene(), QEvent::MetaCall);
    HideChartsFrequencyGrid();
}

void Plot::HideChartsFrequencyGrid() {
    // Qt Charts keeps each axis's grid lines in a group of their own, each
    // line drawn with the axis's grid pen: the frequency axis's groups are
    // made fully transparent, which the scene then skips whole. Its lines
    // are laid out (and its groups filled) with the chart's first layout.
    const QColor major = xAxis_->gridLinePen().color(), minor = xAxis_->minorGridLinePen().color();
    for (QGraphicsItem* item : chart_->childItems()) {
        auto* group = dynamic_cast<QGraphicsItemGroup*>(item);
        if (!group || group->opacity() == 0 || group->childItems().isEmpty()) continue;
        const auto* line = dynamic_cast<const QGraphicsLineItem*>(group->childItems().front());
        if (!line || line->line().dx() != 0 || line->line().dy() == 0) continue;
        const QColor c = line->pen().color();
        if ((c == major || c == minor) &&
            std::abs(line->line().dy()) >= chart_->plotArea().height() - 0.5)
            group->setOpacity(0);
    }
}

Plot::HeldView& Plot::Held() const {
    return *static_cast<HeldView*>(view_);
}

void Plot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // In a window that is being shown, the sizes are final when the window
    // itself is (its splitters and tabs share their room out as they are
    // shown): the plot is laid out once, then. Shown in a window in view
    // (a tab chosen), it is laid out now.
    QWidget* top = window();
    if (top != this && !(top->windowHandle() && top->windowHandle()->isVisible())) {
        Held().Hold();
        top->installEventFilter(this);
        return;
    }
    LayOutShown();
}

void Plot::LayOutShown() {
    if (!isVisible()) return;
    Held().Release();
    FitTexts();
}

void Plot::LayOutForWindow() {
    if (!waiting_) return;
    waiting_ = false;
    LayOutShown();
}

void Plot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!Held().Held()) FitTexts();
}

int Plot::CurveCount() const {
    return static_cast<int>(series_.size());
}
QString Plot::CurveName(int i) const {
    return series_.at(static_cast<std::size_t>(i))->name();
}
QList<QPointF> Plot::CurvePoints(int i) const {
    return points_.at(static_cast<std::size_t>(i));
}
double Plot::XMin() const {
    return xAxis_->min();
}
double Plot::XMax() const {
    return xAxis_->max();
}
double Plot::YMin() const {
    return yLow_;
}
double Plot::YMax() const {
    return yHigh_;
}
void Plot::PlaceHzLabels() {
    const double lo = XMin(), hi = XMax();
    const QRectF area = chart_->plotArea();
    // The frequencies to label: the decades when two are in view, else the
    // first of 1-2-5, every whole multiple of the decade, or every half one
    // that gives two or more.
    const auto within = [&](std::initializer_list<double> mantissas, double step = 0) {
        std::vector<double> hz;
        for (double decade = std::pow(10, std::floor(std::log10(lo))); decade <= hi; decade *= 10) {
            if (step > 0)
                for (double m = 1; m < 10 - 1e-9; m += step) hz.push_back(m * decade);
            else
                for (const double m : mantissas) hz.push_back(m * decade);
        }
        std::erase_if(hz, [&](double f) { return f < lo * (1 - 1e-9) || f > hi * (1 + 1e-9); });
        return hz;
    };
    std::vector<double> hz;
    bool own = false;
    if (within({1}).size() < 2) {
        own = true;
        for (const auto& set : {within({1, 2, 5}), within({}, 1), within({}, 0.5), within({}, 0.1)})
            if ((hz = set).size() >= 2) break;
    }
    xAxis_->setLabelsBrush(own ? QBrush(Qt::transparent) : hzLabelBrush_);
    std::size_t used = 0;
    if (own && area.width() > 0) {
        const QFontMetricsF metrics(xAxis_->labelsFont());
        double right = -std::numeric_limits<double>::infinity();  // the last label's end
        for (const double f : hz) {
            const QString text = QString::number(f, 'g', 6);
            const double x = area.left() + area.width() * std::log(f / lo) / std::log(hi / lo);
            const double w = metrics.horizontalAdvance(text);
            if (x - w / 2 < right + metrics.averageCharWidth()) continue;  // no overlap
            right = x + w / 2;
            if (used == hzLabels_.size()) hzLabels_.push_back(new QGraphicsSimpleTextItem(chart_));
            QGraphicsSimpleTextItem* label = hzLabels_[used++];
            label->setFont(xAxis_->labelsFont());
            label->setBrush(hzLabelBrush_);
            label->setText(text);
            label->setPos(x - w / 2, area.bottom() + metrics.height() / 4);
            label->show();
        }
    }
    for (std::size_t i = used; i < hzLabels_.size(); ++i) hzLabels_[i]->hide();
}

QString Plot::ReadOut() const {
    return readOut_->text();
}

double Plot::ValueAt(int i, double f) const {
    const QList<QPointF>& pts = points_.at(static_cast<std::size_t>(i));
    if (pts.isEmpty() || !(f >= pts.front().x() && f <= pts.back().x()))
        return std::numeric_limits<double>::quiet_NaN();
    auto hi = std::lower_bound(pts.begin(), pts.end(), f,
                               [](const QPointF& p, double x) { return p.x() < x; });
    if (hi == pts.begin()) return hi->y();
    auto lo = hi - 1;
    const double t = std::log(f / lo->x()) / std::log(hi->x() / lo->x());
    double step = hi->y() - lo->y();
    if (wrap_ > 0 && std::abs(step) > wrap_ / 2)
        step -= std::copysign(wrap_, step);  // across a wrap
    double y = lo->y() + t * step;
    if (wrap_ > 0 && std::abs(y) > wrap_ / 2) y -= std::copysign(wrap_, y);
    return y;
}

void Plot::ShowReadOutAt(double f) {
    readOutHz_ = f;
    QStringList parts{FormatHz(f)};
    for (int i = 0; i < CurveCount(); ++i) {
        const double v = ValueAt(i, f);
        if (std::isfinite(v))
            parts << QStringLiteral("%1 %2 %3").arg(CurveName(i)).arg(v, 0, 'f', 2).arg(unit_);
    }
    readOut_->setText(parts.join(QStringLiteral("   ")));
}

void Plot::UpdateReadOutFromPointer(QPointF viewPos) {
    const QPointF scenePos = view_->mapToScene(viewPos.toPoint());
    const QPointF chartPos = chart_->mapFromScene(scenePos);
    const QRectF area = chart_->plotArea();
    if (!area.contains(chartPos) || area.width() <= 0) return;
    const double t = (chartPos.x() - area.left()) / area.width();
    const double f = XMin() * std::pow(XMax() / XMin(), t);
    ShowReadOutAt(f);
}

void Plot::Zoom(double factor, double f, double y) {
    if (!(factor > 0)) return;
    const double lmin = std::log10(XMin()), lmax = std::log10(XMax()), lf = std::log10(f);
    double nmin = lf - (lf - lmin) / factor, nmax = lf + (lmax - lf) / factor;
    // No further out than the whole audio band, no further in than a tenth of an octave.
    nmin = std::max(nmin, std::log10(kMinHz));
    nmax = std::min(nmax, std::log10(kMaxHz));
    if (nmax - nmin < 0.03) return;
    zoomed_ = true;
    xAxis_->setRange(std::pow(10, nmin), std::pow(10, nmax));
    // Within its limits, the level zooms as the frequency does.
    const double span = YMax() - YMin(), home = defaultYMax_ - defaultYMin_;
    const double scale = std::clamp(span / factor, kMinYSpan * home, kMaxYSpan * home) / span;
    const double ymin = y - (y - YMin()) * scale, ymax = y + (YMax() - y) * scale;
    if (ymax > ymin) SetYRange(ymin, ymax);
}

void Plot::Pan(double dxFraction, double dyFraction) {
    const double lmin = std::log10(XMin()), lmax = std::log10(XMax());
    double shift = dxFraction * (lmax - lmin);
    shift = std::clamp(shift, std::log10(kMinHz) - lmin, std::log10(kMaxHz) - lmax);
    xAxis_->setRange(std::pow(10, lmin + shift), std::pow(10, lmax + shift));
    zoomed_ = true;
    const double dy = dyFraction * (YMax() - YMin());
    SetYRange(YMin() + dy, YMax() + dy);
}

void Plot::ResetZoom() {
    zoomed_ = false;
    xAxis_->setRange(kMinHz, kMaxHz);
    SetYRange(defaultYMin_, defaultYMax_);
}

bool Plot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && watched != this && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        if (waitForWindow_) {
            waiting_ = true;
            return false;
        }
        LayOutShown();
        return false;
    }
    if (watched != view_->viewport()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (dragging_) {
                const QRectF area = chart_->plotArea();
                const QPointF d = me->position() - dragFrom_;
                dragFrom_ = me->position();
                if (area.width() > 0 && area.height() > 0)
                    Pan(-d.x() / area.width(), d.y() / area.height());
            }
            UpdateReadOutFromPointer(me->position());
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton) return false;
            setFocus(Qt::MouseFocusReason);
            dragging_ = true;
            dragFrom_ = me->position();
            view_->viewport()->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            view_->viewport()->unsetCursor();
            return true;
        case QEvent::MouseButtonDblClick:
            ResetZoom();
            return true;
        case QEvent::Leave:
            // What the pointer read is gone with it.
            readOutHz_ = std::numeric_limits<double>::quiet_NaN();
            readOut_->clear();
            return false;
        case QEvent::Wheel: {
            auto* we = static_cast<QWheelEvent*>(event);
            const QPointF chartPos =
                chart_->mapFromScene(view_->mapToScene(we->position().toPoint()));
            const QRectF area = chart_->plotArea();
            if (area.width() <= 0 || area.height() <= 0) return true;
            const double tx = std::clamp((chartPos.x() - area.left()) / area.width(), 0.0, 1.0);
            const double ty = std::clamp((area.bottom() - chartPos.y()) / area.height(), 0.0, 1.0);
            const double f = XMin() * std::pow(XMax() / XMin(), tx);
            const double y = YMin() + ty * (YMax() - YMin());
            Zoom(std::pow(1.2, we->angleDelta().y() / 120.0), f, y);
            return true;
        }
        default:
            return false;
    }
}

void Plot::keyPressEvent(QKeyEvent* event) {
    const double fc = std::sqrt(XMin() * XMax()), yc = (YMin() + YMax()) / 2;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            Zoom(1.25, fc, yc);
            break;
        case Qt::Key_Minus:
            Zoom(0.8, fc, yc);
            break;
        case Qt::Key_Left:
            Pan(-0.1, 0);
            break;
        case Qt::Key_Right:
            Pan(0.1, 0);
            break;
        case Qt::Key_Up:
            Pan(0, 0.1);
            break;
        case Qt::Key_Down:
            Pan(0, -0.1);
            break;
        case Qt::Key_Home:
        case Qt::Key_0:
            ResetZoom();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

bool Plot::ExportPng(const QString& path) {
    LayOutHidden();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QPixmap image = view_->grab();
    return image.save(&file, "PNG") && file.commit();
}

bool Plot::ExportSvg(const QString& path) {
    LayOutHidden();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(view_->size());
    svg.setViewBox(QRect(QPoint(0, 0), view_->size()));
    svg.setTitle(chart_->title());
    {
        QPainter painter(&svg);
        view_->render(&painter);
    }
    return file.commit();
}

}  // namespace kordax::projektant
