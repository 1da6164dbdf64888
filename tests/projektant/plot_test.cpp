#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLogValueAxis>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "projektant/Plot.h"

namespace kordax::projektant {
namespace {

// A first-order low-pass at 1 kHz, |H| in dB, sampled at 1/3 octave: the
// read-out must interpolate it on log frequency.
std::vector<QPointF> LowPass1k() {
    std::vector<QPointF> points;
    for (double f = 20; f <= 20000 * 1.0001; f *= std::pow(2.0, 1.0 / 3))
        points.emplace_back(f, -10 * std::log10(1 + (f / 1000) * (f / 1000)));
    return points;
}

class PlotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plot_.resize(800, 500);
        plot_.SetDefaultYRange(-40, 10, 10);
        plot_.SetCurves(
            {{"Woofer", Qt::blue, LowPass1k()}, {"Flat", Qt::black, {{20, 0}, {20000, 0}}}});
        plot_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot_));
    }
    Plot plot_{"Response", "Level (dB)", "dB"};
};

TEST_F(PlotTest, ShowsTheAudioBandOnALogAxisWithDecadeGrid) {
    EXPECT_DOUBLE_EQ(plot_.XMin(), 20);
    EXPECT_DOUBLE_EQ(plot_.XMax(), 20000);
    auto axes = plot_.View()->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    auto* log = qobject_cast<QLogValueAxis*>(axes.front());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->base(), 10);  // a major grid line at each decade
    EXPECT_TRUE(log->isGridLineVisible());
    EXPECT_TRUE(log->isMinorGridLineVisible());
    EXPECT_EQ(log->minorTickCount(), 8);  // 2 … 9 times each decade
    ASSERT_EQ(plot_.CurveCount(), 2);
    EXPECT_EQ(plot_.CurveName(0), "Woofer");
}

// The grey of the darkest pixel within a pixel of the chart's point `at`,
// as the plot draws itself (255: white).
int DarkestNear(Plot& plot, const QImage& image, QPointF at) {
    const QPoint p = plot.View()->mapFromScene(plot.View()->chart()->mapToScene(at));
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx)
        darkest = std::min(darkest, qGray(image.pixel(p.x() + dx, p.y())));
    return darkest;
}

TEST_F(PlotTest, DrawsTheFrequencyGridAtTheDecadesAndBetweenThemAsItsRangeMoves) {
    // Where the axis puts 1 kHz (a decade: a major line), 2 kHz (a minor
    // line) and 1.45 kHz (between lines), at -25 dB, clear of the curves
    // and of the level grid.
    const auto x = [&](double hz) {
        const QRectF area = plot_.View()->chart()->plotArea();
        return area.left() +
               area.width() * std::log(hz / plot_.XMin()) / std::log(plot_.XMax() / plot_.XMin());
    };
    const auto y = [&](double db) {
        const QRectF area = plot_.View()->chart()->plotArea();
        return area.bottom() - area.height() * (db - plot_.YMin()) / (plot_.YMax() - plot_.YMin());
    };
    const auto check = [&](const char* when) {
        const QImage image = plot_.View()->grab().toImage();
        const int major = DarkestNear(plot_, image, {x(1000), y(-25)});
        const int minor = DarkestNear(plot_, image, {x(2000), y(-25)});
        const int none = DarkestNear(plot_, image, {x(1450), y(-25)});
        EXPECT_LT(major, 230) << when;  // black at 90/255: about 170
        EXPECT_LT(minor, 250) << when;  // fainter: 28/255
        EXPECT_GT(minor, major) << when;
        EXPECT_EQ(none, 255) << when;
    };
    check("20 Hz to 20 kHz");
    plot_.Zoom(1.5, 300, -25);  // 1 kHz, 1.45 kHz and 2 kHz moved to the right
    ASSERT_GT(plot_.XMax(), 2000);
    QApplication::processEvents();
    check("zoomed in");
    plot_.Pan(-0.1, 0);
    QApplication::processEvents();
    check("panned");
}

TEST_F(PlotTest, ReadsOutTheCurvesAtTheFrequencyUnderThePointer) {
    // Between samples: interpolated on log frequency, within the curvature of
    // a 1/3-octave step (about 0.05 dB near the corner).
    for (double f : {100.0, 1000.0, 2500.0, 7000.0}) {
        const double exact = -10 * std::log10(1 + (f / 1000) * (f / 1000));
        EXPECT_NEAR(plot_.ValueAt(0, f), exact, 0.06) << f;
    }
    EXPECT_TRUE(std::isnan(plot_.ValueAt(0, 10)));  // outside the data

    // The pointer at the middle of the plot area is at the geometric middle
    // of the band, 632 Hz (to the pixel: within 1 %): the low-pass reads
    // -1.44 dB there (-1.47 dB at 640 Hz).
    const QRectF area = plot_.View()->chart()->plotArea();
    const QPoint middle =
        plot_.View()->mapFromScene(plot_.View()->chart()->mapToScene(area.center()));
    QTest::mouseMove(plot_.View()->viewport(), middle);
    QApplication::processEvents();
    const QString text = plot_.ReadOut();
    EXPECT_NEAR(text.section(' ', 0, 0).toDouble(), 632.5, 6.3) << text.toStdString();
    EXPECT_TRUE(text.contains("Woofer -1.4")) << text.toStdString();
    EXPECT_TRUE(text.contains("Flat 0.00 dB")) << text.toStdString();
}

TEST_F(PlotTest, ZoomsAndPansWithinTheBandAndResets) {
    // Twice in around 1 kHz and 0 dB: half the decades and dB, and the point
    // zoomed around stays where it was on the screen.
    auto place = [this](double f, double y) {
        return QPointF(std::log10(f / plot_.XMin()) / std::log10(plot_.XMax() / plot_.XMin()),
                       (y - plot_.YMin()) / (plot_.YMax() - plot_.YMin()));
    };
    const QPointF before = place(1000, 0);
    plot_.Zoom(2.0, 1000, 0);
    EXPECT_NEAR(std::log10(plot_.XMax() / plot_.XMin()), 1.5, 1e-9);
    EXPECT_NEAR(plot_.YMax() - plot_.YMin(), 25, 1e-9);
    EXPECT_NEAR(place(1000, 0).x(), before.x(), 1e-9);
    EXPECT_NEAR(place(1000, 0).y(), before.y(), 1e-9);

    plot_.Pan(10, 0);  // far to the right: stops at 20 kHz
    EXPECT_NEAR(plot_.XMax(), 20000, 1e-6);
    EXPECT_NEAR(std::log10(plot_.XMax() / plot_.XMin()), 1.5, 1e-9);

    plot_.Zoom(0.01, 1000, 0);  // far out: never beyond the audio band
    EXPECT_NEAR(plot_.XMin(), 20, 1e-9);
    EXPECT_NEAR(plot_.XMax(), 20000, 1e-6);

    // The keyboard does the same: + zooms in, Home resets.
    plot_.setFocus();
    QTest::keyClick(&plot_, Qt::Key_Plus);
    EXPECT_LT(plot_.XMax() / plot_.XMin(), 1000 * 0.99);
    QTest::keyClick(&plot_, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(plot_.XMin(), 20);
    EXPECT_DOUBLE_EQ(plot_.XMax(), 20000);
    EXPECT_DOUBLE_EQ(plot_.YMin(), -40);
    EXPECT_DOUBLE_EQ(plot_.YMax(), 10);

    // The wheel zooms in around the pointer.
    QTest::mouseMove(plot_.View()->viewport(), plot_.View()->viewport()->rect().center());
    QWheelEvent wheel(
        QPointF(plot_.View()->viewport()->rect().center()),
        plot_.View()->viewport()->mapToGlobal(QPointF(plot_.View()->viewport()->rect().center())),
        QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot_.View()->viewport(), &wheel);
    EXPECT_NEAR(std::log10(plot_.XMax() / plot_.XMin()), 3 / 1.2, 1e-6);
}

// The grid's step follows the range: a curve up to 500 kΩ on an axis of 10 Ω
// steps would be laid out with fifty thousand grid lines. Between 2 and 10
// divisions, of a round step, whatever the range or the zoom.
TEST(PlotAxes, ChooseTheirStepFromTheirRange) {
    const auto divisions = [](const Plot& p) { return (p.YMax() - p.YMin()) / p.YTickInterval(); };
    const auto round = [](double step) {
        const double m = step / std::pow(10, std::floor(std::log10(step) + 1e-9));
        return std::abs(m - 1) < 1e-9 || std::abs(m - 2) < 1e-9 || std::abs(m - 5) < 1e-9 ||
               std::abs(m - 10) < 1e-9;
    };
    Plot impedance("Impedance", "Impedance (Ω)", "Ω");
    impedance.resize(600, 400);
    impedance.SetDefaultYRange(0, 40, 10);
    impedance.SetFollow(Plot::Follow::FromZero);
    impedance.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&impedance));
    for (double top : {8.0, 37.0, 1e3, 1e5, 5e5, 3e7}) {
        impedance.SetCurves({{"Total", Qt::black, {{20, top / 2}, {20000, top}}}});
        EXPECT_GE(impedance.YMax(), top) << top;
        EXPECT_LE(impedance.YMax(), 2 * top + 10) << top;
        EXPECT_GE(divisions(impedance), 2) << top;
        EXPECT_LE(divisions(impedance), 10 + 1e-9) << top;
        EXPECT_TRUE(round(impedance.YTickInterval())) << impedance.YTickInterval();
    }

    // The level's grid keeps its 10 dB while that fits, and zoom has limits:
    // 35 presses of − leave a range at most ten times the first one, a
    // hundred presses of + at least a thousandth of it.
    Plot level("Response", "Level (dB)", "dB");
    level.resize(600, 400);
    level.SetDefaultYRange(-40, 10, 10);
    level.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&level));
    EXPECT_EQ(level.YTickInterval(), 10);
    level.setFocus();
    for (int i = 0; i < 35; ++i) QTest::keyClick(&level, Qt::Key_Minus);
    EXPECT_LE(level.YMax() - level.YMin(), 500 + 1e-6);
    EXPECT_GE(level.YMax() - level.YMin(), 250);
    EXPECT_LE(divisions(level), 10 + 1e-9);
    for (int i = 0; i < 100; ++i) QTest::keyClick(&level, Qt::Key_Plus);
    EXPECT_GE(level.YMax() - level.YMin(), 0.05 - 1e-9);
    EXPECT_GE(divisions(level), 2);
    EXPECT_LE(divisions(level), 10 + 1e-9);
    QTest::keyClick(&level, Qt::Key_Home);
    EXPECT_EQ(level.YTickInterval(), 10);
}

// A delay can be negative (a driver nearer the listener, a notch's
// neighbourhood): the delay axis takes in the data of either sign and zero,
// with the data inside the edges, until the user zooms; without data it
// keeps its default.
TEST(PlotAxes, TheDelayAxisFollowsTheDataOfEitherSign) {
    Plot delay("Group delay", "Group delay (ms)", "ms");
    delay.resize(600, 400);
    delay.SetDefaultYRange(0, 2, 0.5);
    delay.SetFollow(Plot::Follow::BothSigns);
    delay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&delay));
    EXPECT_DOUBLE_EQ(delay.YMin(), 0);
    EXPECT_DOUBLE_EQ(delay.YMax(), 2);

    // A first-order all-pass at 1 kHz delays 2/ω0 = 0.318 ms at low
    // frequencies; 30 cm nearer the listener is 0.3 m / 343.2 m/s = 0.874 ms
    // early, and a box's low end can delay some 6 ms (here 4/ω0 at 100 Hz).
    const auto curve = [](double ms0, double f0, double shift) {
        std::vector<QPointF> points;
        for (double f = 20; f <= 20000 * 1.0001; f *= std::pow(2.0, 1.0 / 6)) {
            const double x = f / f0;
            points.emplace_back(f, ms0 / (1 + x * x) + shift);
        }
        return points;
    };
    struct Case {
        const char* what;
        std::vector<QPointF> points;
        double low, high;  // the data's own extremes, ms
    };
    const Case cases[] = {
        {"all-pass", curve(2 / (2 * std::numbers::pi * 1000) * 1e3, 1000, 0), 0, 0.318},
        {"early", curve(2 / (2 * std::numbers::pi * 1000) * 1e3, 1000, -0.874), -0.874,
         0.318 - 0.874},
        {"early, later delayed", curve(4 / (2 * std::numbers::pi * 100) * 1e3, 100, -0.874), -0.874,
         6.366 - 0.874},
        {"all early", {{20, -3}, {20000, -1}}, -3, -1},
    };
    for (const Case& c : cases) {
        delay.SetCurves({{"Way", Qt::blue, c.points}});
        const double span = std::max(c.high, 0.0) - std::min(c.low, 0.0);
        EXPECT_LE(delay.YMin(), std::min(c.low, 0.0)) << c.what;
        EXPECT_GE(delay.YMax(), std::max(c.high, 0.0)) << c.what;
        // The data fill the plot: no more than its span again around it.
        EXPECT_LE(delay.YMax() - delay.YMin(), 2 * span + 1e-9) << c.what;
        if (c.low >= 0) {
            EXPECT_DOUBLE_EQ(delay.YMin(), 0) << c.what;
        } else {
            EXPECT_LT(delay.YMin(), c.low) << c.what;  // not on the edge
        }
        if (c.high <= 0) {
            EXPECT_DOUBLE_EQ(delay.YMax(), 0) << c.what;
        }
    }
    // Zoomed by the user, the range stays as the user left it.
    delay.Zoom(2, 1000, -2);
    const double low = delay.YMin(), high = delay.YMax();
    delay.SetCurves({{"Way", Qt::blue, {{20, 5}, {20000, 9}}}});
    EXPECT_DOUBLE_EQ(delay.YMin(), low);
    EXPECT_DOUBLE_EQ(delay.YMax(), high);
}

// A phase that wraps from −180° to +180° leaves the plot at one edge and comes
// back at the other; no line is drawn across it, in the window or in the SVG.
TEST(PlotPhase, WrapsAtTheEdgesWithoutALineAcross) {
    // A fourth-order all-pass's phase: −4·atan(f/1 kHz)·2, wrapped to ±180°.
    std::vector<QPointF> phase;
    for (double f = 20; f <= 20000 * 1.0001; f *= std::pow(2.0, 1.0 / 6)) {
        const double deg = -8 * std::atan(f / 1000) * 180 / std::numbers::pi;
        phase.emplace_back(f, std::remainder(deg, 360.0));
    }
    Plot plot("Phase", "Phase (°)", "°");
    plot.resize(600, 400);
    plot.SetDefaultYRange(-180, 180, 90);
    plot.SetWrap(360);
    plot.SetCurves({{"Woofer", Qt::blue, phase}});
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    // The curve is as given; what is drawn has no step of more than 180°,
    // and reaches ±180° at each of the two wraps (at −180° and −540°).
    EXPECT_EQ(plot.CurvePoints(0).size(), static_cast<qsizetype>(phase.size()));
    int edges = 0;
    for (QAbstractSeries* series : plot.View()->chart()->series()) {
        const QList<QPointF> drawn = static_cast<QXYSeries*>(series)->points();
        for (qsizetype i = 1; i < drawn.size(); ++i)
            EXPECT_LT(std::abs(drawn[i].y() - drawn[i - 1].y()), 180) << drawn[i].x();
        for (const QPointF& p : drawn) edges += std::abs(std::abs(p.y()) - 180) < 1e-9;
    }
    EXPECT_EQ(edges, 4);
    EXPECT_EQ(plot.View()->chart()->legend()->markers().size(), 3);  // one of them visible
    int shown = 0;
    for (QLegendMarker* m : plot.View()->chart()->legend()->markers()) shown += m->isVisible();
    EXPECT_EQ(shown, 1);
    // The read-out interpolates across a wrap, not through 0°.
    const QList<QPointF> pts = plot.CurvePoints(0);
    for (qsizetype i = 1; i < pts.size(); ++i) {
        if (std::abs(pts[i].y() - pts[i - 1].y()) < 180) continue;
        const double f = std::sqrt(pts[i].x() * pts[i - 1].x());
        EXPECT_GT(std::abs(plot.ValueAt(0, f)), 150) << f;
    }
    // The SVG draws the pieces as the window does: no stroke of the curve's
    // colour goes more than half the plot's height at once.
    QTemporaryDir dir;
    ASSERT_TRUE(plot.ExportSvg(dir.filePath("phase.svg")));
    QFile file(dir.filePath("phase.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const double half = plot.View()->chart()->plotArea().height() / 2;
    int strokes = 0;
    for (const QString& group : svg.split(QStringLiteral("<g "))) {
        if (!group.contains(QStringLiteral("stroke=\"#0000ff\""))) continue;
        static const QRegularExpression points(QStringLiteral("points=\"([^\"]*)\""));
        for (const QRegularExpressionMatch& m : points.globalMatch(group)) {
            double last = std::nan("");
            for (const QString& xy : m.captured(1).split(' ', Qt::SkipEmptyParts)) {
                const double y = xy.section(',', 1, 1).toDouble();
                EXPECT_FALSE(std::abs(y - last) > half) << xy.toStdString();
                last = y;
                ++strokes;
            }
        }
    }
    EXPECT_GT(strokes, static_cast<int>(phase.size()));
}

// The frequency labels a person can read under the plot: texts shown below
// the plot area, not transparent, that are numbers within the range shown.
QList<double> FrequencyLabels(const Plot& plot) {
    const QRectF area = plot.View()->chart()->plotArea();
    QList<double> hz;
    for (QGraphicsItem* item : plot.View()->scene()->items()) {
        QString text;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            text = t->defaultTextColor().alpha() > 0 ? t->toPlainText() : QString();
        else if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = t->brush().color().alpha() > 0 ? t->text() : QString();
        bool number = false;
        const double f = text.toDouble(&number);
        const QRectF box = item->sceneBoundingRect();
        if (number && item->isVisible() && box.top() >= area.bottom() - 1 &&
            box.center().x() >= area.left() - 1 && box.center().x() <= area.right() + 1)
            hz << f;
    }
    std::sort(hz.begin(), hz.end());
    return hz;
}

// The level labels beside the plot: texts left of the plot area, in the
// order they stand from the bottom.
QStringList LevelLabels(const Plot& plot) {
    const QRectF area = plot.View()->chart()->plotArea();
    QList<std::pair<double, QString>> labels;
    for (QGraphicsItem* item : plot.View()->scene()->items()) {
        QString text;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            text = t->defaultTextColor().alpha() > 0 ? t->toPlainText() : QString();
        else if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = t->brush().color().alpha() > 0 ? t->text() : QString();
        const QRectF box = item->sceneBoundingRect();
        if (!text.isEmpty() && item->isVisible() && box.right() <= area.left() + 1 &&
            box.center().y() >= area.top() - 1 && box.center().y() <= area.bottom() + 1 &&
            box.height() < box.width() * 2)  // not the axis title, which stands up
            labels.push_back({-box.center().y(), text});
    }
    std::sort(labels.begin(), labels.end());
    QStringList out;
    for (const auto& [y, text] : labels) out << text;
    return out;
}

// A group delay of ±0.25 ms: the labels are the round numbers of the grid
// with the step's decimals, 0 among them, not the sum of the steps
// (-2.77556e-17 was shown for 0).
TEST(PlotLabels, TheLevelLabelsAreTheGridsRoundNumbers) {
    Plot plot{"Group delay", "Group delay (ms)", "ms"};
    plot.resize(400, 400);
    plot.SetDefaultYRange(0, 2, 0.5);
    plot.SetFollow(Plot::Follow::BothSigns);
    plot.SetCurves({{"Sum", Qt::black, {{20, -0.25}, {2000, 0.25}, {20000, 0}}}});
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    QApplication::processEvents();
    EXPECT_EQ(LevelLabels(plot), (QStringList{"-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3"}));
    EXPECT_DOUBLE_EQ(plot.YTickInterval(), 0.1);
    // Zoomed in, the finer grid's labels are round too.
    plot.SetDefaultYRange(-0.06, 0.03, 0.01);
    plot.SetFollow(Plot::Follow::None);
    plot.ResetZoom();
    QApplication::processEvents();
    const QStringList fine = LevelLabels(plot);
    ASSERT_FALSE(fine.isEmpty());
    for (const QString& label : fine) {
        EXPECT_FALSE(label.contains('e')) << label.toStdString();
        EXPECT_LE(label.size(), 5) << label.toStdString();
    }
    EXPECT_TRUE(fine.contains("0.00")) << fine.join(' ').toStdString();
}

// Zoomed in to less than a decade, the frequency axis still has labels,
// at least two, where their frequencies are.
TEST_F(PlotTest, AZoomedPlotHasFrequencyLabels) {
    EXPECT_EQ(FrequencyLabels(plot_), (QList<double>{100, 1000, 10000}));
    struct Case {
        double from, to;
    };
    for (const Case c : {Case{300, 700}, Case{1100, 1900}, Case{2050, 2500}, Case{50, 300}}) {
        plot_.ResetZoom();
        const double centre = std::sqrt(c.from * c.to);
        plot_.Zoom(std::log10(20000.0 / 20) / std::log10(c.to / c.from), centre, 0);
        QApplication::processEvents();
        const QList<double> hz = FrequencyLabels(plot_);
        EXPECT_GE(hz.size(), 2) << c.from << "-" << c.to;
        const QRectF area = plot_.View()->chart()->plotArea();
        for (QGraphicsItem* item : plot_.View()->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            if (!t || !t->isVisible()) continue;
            // Centred on its frequency, to the pixel.
            const double f = t->text().toDouble();
            const double x = area.left() + area.width() * std::log(f / plot_.XMin()) /
                                               std::log(plot_.XMax() / plot_.XMin());
            EXPECT_NEAR(t->sceneBoundingRect().center().x(), x, 1.5) << f;
        }
        for (double f : hz) {
            EXPECT_GE(f, plot_.XMin() * 0.999);
            EXPECT_LE(f, plot_.XMax() * 1.001);
        }
    }
    plot_.ResetZoom();
    QApplication::processEvents();
    EXPECT_EQ(FrequencyLabels(plot_), (QList<double>{100, 1000, 10000}));
}

// The read-out line goes with the pointer, and names only the curves there are.
TEST_F(PlotTest, TheReadOutGoesWithThePointerAndNamesTheCurvesThereAre) {
    const QRectF area = plot_.View()->chart()->plotArea();
    const QPoint middle =
        plot_.View()->mapFromScene(plot_.View()->chart()->mapToScene(area.center()));
    QTest::mouseMove(plot_.View()->viewport(), middle);
    QApplication::processEvents();
    EXPECT_TRUE(plot_.ReadOut().contains("Flat")) << plot_.ReadOut().toStdString();
    plot_.SetCurves({{"Woofer", Qt::blue, LowPass1k()}});
    EXPECT_TRUE(plot_.ReadOut().contains("Woofer")) << plot_.ReadOut().toStdString();
    EXPECT_FALSE(plot_.ReadOut().contains("Flat")) << plot_.ReadOut().toStdString();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot_.View()->viewport(), &leave);
    EXPECT_TRUE(plot_.ReadOut().isEmpty()) << plot_.ReadOut().toStdString();
}

TEST_F(PlotTest, ExportsAWholePngAndSvg) {
    QTemporaryDir dir;
    const QString png = dir.filePath("plot.png"), svg = dir.filePath("plot.svg");
    ASSERT_TRUE(plot_.ExportPng(png));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), plot_.View()->size() * plot_.View()->devicePixelRatioF());
    ASSERT_TRUE(plot_.ExportSvg(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("Response"));  // the chart's title, as text
    EXPECT_TRUE(text.contains("<path") || text.contains("<polyline"));

    // An unwritable place fails and leaves nothing behind.
    EXPECT_FALSE(plot_.ExportPng(dir.filePath("missing/plot.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/plot.png")));
}

}  // namespace
}  // namespace kordax::projektant
