// A frequency plot: Qt Charts line series over a logarithmic frequency axis
// (20 Hz to 20 kHz, a grid line at every decade and fainter ones between),
// the values under the pointer read out in a line below the chart, zoom and
// pan by wheel, drag and keys, and export of the chart as PNG or SVG.
#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <limits>
#include <optional>
#include <vector>

class QAreaSeries;
class QChart;
class QGraphicsSimpleTextItem;
class QChartView;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace kordax::projektant {

class Plot : public QWidget {
    Q_OBJECT

  public:
    static constexpr double kMinHz = 20.0;
    static constexpr double kMaxHz = 20000.0;

    // `unit` is shown after the values in the read-out ("dB", "°", "Ω").
    Plot(const QString& title, const QString& yTitle, const QString& unit,
         QWidget* parent = nullptr);

    struct Curve {
        QString name;
        QColor color;
        std::vector<QPointF> points;  // (frequency in Hz, value), frequencies increasing
        bool dashed = false;
    };
    // Replaces every curve and keeps the zoom. Points that are not finite
    // (a level of -inf dB) are left out.
    void SetCurves(const std::vector<Curve>& curves);
    // A shaded band between two curves of the same frequencies (the spread
    // of a curve: its 5th to 95th percentile), drawn faintly in the curve's
    // colour, without a legend entry of its own (the legend names the curves).
    // The bands are apart from the curves: SetCurves leaves them,
    // and the y range does not follow them. A wrapped quantity's band is cut
    // where its middle wraps.
    struct Band {
        QString name;
        QColor color;
        std::vector<QPointF> low, high;
        std::vector<QPointF> middle;  // where the band is cut when it wraps (may be empty)
    };
    void SetBands(const std::vector<Band>& bands);
    // The y range shown before any zoom, and the step of its grid lines
    // while that divides the range shown into 2 to 10 parts (a round step
    // that does otherwise).
    void SetDefaultYRange(double low, double high, double step);
    // How the y range follows the solid curves until the user zooms or pans:
    // not at all, a window of `span` below the highest value (levels in dB),
    // from 0 to above the highest value (impedance), or from 0 or below the
    // lowest value to 0 or above the highest (a delay, which can be negative).
    // The default range stands until there are curves.
    enum class Follow { None, Top, FromZero, BothSigns };
    void SetFollow(Follow follow, double span = 0);
    // A quantity that wraps by `period` (a phase on ±180°: 360): a jump of
    // more than half of it between two points is drawn as the line leaving
    // at one edge and coming back at the other, not as a line across.
    void SetWrap(double period);

    // What the plot shows, for the tests and the read-out.
    int CurveCount() const;
    QString CurveName(int i) const;
    QList<QPointF> CurvePoints(int i) const;
    double XMin() const;
    double XMax() const;
    double YMin() const;
    double YMax() const;
    double YTickInterval() const;
    QString ReadOut() const;
    // The bands shown (an empty one is not drawn).
    int BandCount() const;
    QString BandName(int i) const;
    QList<QPointF> BandLow(int i) const;
    QList<QPointF> BandHigh(int i) const;

    // The value of curve i at frequency f (interpolated on log frequency),
    // or NaN outside its data.
    double ValueAt(int i, double f) const;
    // The read-out line for frequency f, as the pointer would show it.
    void ShowReadOutAt(double f);

    // Zoom by `factor` (> 1 in, < 1 out) around frequency f / value y: no
    // further out than 20 Hz–20 kHz and ten times the y range before any
    // zoom, no further in than a tenth of an octave and a thousandth of it.
    void Zoom(double factor, double f, double y);
    // Pan by a fraction of the shown range (x in log frequency).
    void Pan(double dxFraction, double dyFraction);
    void ResetZoom();

    // A plot not shown yet is laid out for its size first.
    bool ExportPng(const QString& path);
    bool ExportSvg(const QString& path);

    // A window that lays its plots out itself once it has asked the window
    // system to show it, while that is under way, rather than as it is about
    // to: it calls WaitForWindow() before it is shown and LayOutForWindow()
    // once it is, each time.
    void WaitForWindow() { waitForWindow_ = true; }
    void LayOutForWindow();

    QChartView* View() const { return view_; }
    void Retranslate(const QString& title, const QString& yTitle);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    class HeldView;
    class FrequencyGrid;
    HeldView& Held() const;
    // Qt Charts' own lines of the frequency grid, which FrequencyGrid draws
    // in their place, kept in the chart but not drawn.
    void HideChartsFrequencyGrid();
    // Lays the chart out now, not when the event loop comes to it: the frame
    // drawn next shows the chart finished, and no second drawing follows.
    void Settle();
    void SetYRange(double low, double high);
    void FitTexts();
    // A plot in view: its chart takes the view's size now and its texts are fitted.
    void LayOutShown();
    void LayOutHidden();
    void ShowTexts(int level);
    bool AnyTextElided() const;
    void PlaceHzLabels();
    void UpdateReadOutFromPointer(QPointF viewPos);
    void FollowData();

    QChart* chart_;
    FrequencyGrid* grid_;
    QChartView* view_;
    QLabel* readOut_;
    QLogValueAxis* xAxis_;
    QValueAxis* yAxis_;
    QString unit_;
    QString title_, yTitle_;
    double defaultYMin_ = -40, defaultYMax_ = 10, yStep_ = 10;
    double yLow_ = -40, yHigh_ = 10;  // the range shown (the axis's reaches a little above)
    Follow follow_ = Follow::None;
    double followSpan_ = 0;
    // What the texts were last fitted for: the view's size, the texts, the
    // legend's names and the y range (its labels).
    struct FitKey {
        QSize size;
        QString title, yTitle, xTitle;
        QStringList names;
        double yMin = 0, yMax = 0;
        bool operator==(const FitKey&) const = default;
    };
    std::optional<FitKey> fitted_;
    bool zoomed_ = false;  // by the user: the y range no longer follows the data
    bool waitForWindow_ = false;
    bool waiting_ = false;  // for the window's LayOutForWindow()
    std::vector<QList<QPointF>> Pieces(const QList<QPointF>& points) const;

    std::vector<QLineSeries*> series_;  // one per curve, in the legend: its first piece
    struct Shade {
        QAreaSeries* area;
        QLineSeries* low;
        QLineSeries* high;
    };
    std::vector<Shade> shades_;           // the bands' pieces, kept and hidden when not needed
    std::vector<Band> bands_;             // as given, without the points that are not finite
    std::vector<QLineSeries*> pieces_;    // the curves' further pieces after wraps
    std::vector<QList<QPointF>> points_;  // each curve's points as given
    double wrap_ = 0;
    std::vector<QGraphicsSimpleTextItem*> hzLabels_;  // owned by the chart
    QBrush hzLabelBrush_;
    double readOutHz_ = std::numeric_limits<double>::quiet_NaN();
    std::vector<bool> follows_;  // the curves the y range follows: the solid ones
    bool dragging_ = false;
    QPointF dragFrom_;
};

}  // namespace kordax::projektant
