// The parts of one way: each part's exact value, the nearest value of the
// way's E series (which the response uses when it asks for standard parts),
// a pair of standard parts in series or in parallel where the nearest one is
// more than 2 % off, and for each inductor the air-core coil to wind in
// Brooks's shape of the way's wire (the coil whose resistance the response
// uses). The same list is copied to the clipboard as text and exported as CSV.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "design/coil.h"
#include "design/filters.h"
#include "design/model.h"
#include "design/parts.h"

class QLabel;
class QTableWidget;

namespace kordax::projektant {

struct PartRow {
    std::string name;  // "L1", "C2", "Rz", "Rs", ...
    design::PartKind kind;
    double exact;
    design::Choice nearest;              // in the way's E series
    std::optional<design::Choice> pair;  // when nearest is more than 2 % off
    std::optional<design::Coil> coil;    // for an inductor
    QString role;                        // "filter", "Zobel", ...
};

// The parts of way i, filter first, then L-pad, Zobel and notch. Empty when
// the way cannot be built (Problem() says why). Designing a coil sums the
// mutual inductances of its turns, which takes milliseconds: the window has
// the worker do it with the response (Compute), and coils already designed
// are kept for the next call (any thread).
std::vector<PartRow> WayParts(const design::Way& way);

// A value as the table shows it: "0.56 mH", "4.7 µF", "3.9 Ω".
QString FormatPart(design::PartKind kind, double value);
// "0.56 mH", "1 mH + 0.1 mH", "4.7 µF ‖ 1 µF".
QString FormatChoice(design::PartKind kind, const design::Choice& choice);
// "168 turns of 1 mm wire, 13.9 × 27.8 … 55.6 mm, 22.1 m, 0.48 Ω".
QString FormatCoil(const design::Coil& coil);

class PartsTable : public QWidget {
    Q_OBJECT

  public:
    explicit PartsTable(QWidget* parent = nullptr);

    // The rows of one way, as WayParts() gives them for a way of `series`.
    void Show(const std::vector<PartRow>& rows, design::ESeries series);
    void Retranslate();
    QTableWidget* Table() const { return table_; }

    // Every way's parts, as tab-separated text and as CSV (SI values, then
    // the formatted standard parts).
    static QString Text(const design::Design& design);
    static QString Csv(const design::Design& design);

  private:
    QLabel* title_;
    QTableWidget* table_;
    design::ESeries series_ = design::ESeries::E12;
};

}  // namespace kordax::projektant
