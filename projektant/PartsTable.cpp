#include "projektant/PartsTable.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

#include "design/response.h"
#include "design/units.h"
#include "projektant/WayEditor.h"

namespace kordax::projektant {

namespace {

// A standard part within this of its exact value is bought as one part;
// beyond it, the best pair of standard parts within it, else the closest.
constexpr double kTolerance = 0.02;

design::Unit UnitOf(design::PartKind kind) {
    switch (kind) {
        case design::PartKind::Resistor:
            return design::Unit::Ohm;
        case design::PartKind::Inductor:
            return design::Unit::Henry;
        case design::PartKind::Capacitor:
            return design::Unit::Farad;
    }
    return design::Unit::None;
}

design::ESeries SeriesOf(int n) {
    switch (n) {
        case 6:
            return design::ESeries::E6;
        case 24:
            return design::ESeries::E24;
        case 48:
            return design::ESeries::E48;
        case 96:
            return design::ESeries::E96;
        default:
            return design::ESeries::E12;
    }
}

QString CsvField(QString field) {
    if (field.contains(',') || field.contains('"') || field.contains('\n'))
        field = '"' + field.replace('"', QLatin1String("\"\"")) + '"';
    return field;
}

// "+0.2", "−0.4", "0.0": the error of a standard part in per cent.
QString Percent(double error) {
    const double rounded = std::round(1000 * error) / 10;
    if (rounded == 0) return QStringLiteral("0.0");
    return (rounded > 0 ? QStringLiteral("+") : QStringLiteral("−")) +
           QString::number(std::abs(rounded), 'f', 1);
}

}  // namespace

QString FormatPart(design::PartKind kind, double value) {
    QString text = QString::fromStdString(design::FormatValue(value, UnitOf(kind), 4));
    text.replace(QLatin1String(" u"), QStringLiteral(" µ"));
    text.replace(QLatin1String("ohm"), QStringLiteral("Ω"));
    return text;
}

QString FormatChoice(design::PartKind kind, const design::Choice& c) {
    switch (c.how) {
        case design::Combination::Single:
            return FormatPart(kind, c.a);
        case design::Combination::Series:
            return FormatPart(kind, c.a) + QStringLiteral(" + ") + FormatPart(kind, c.b);
        case design::Combination::Parallel:
            return FormatPart(kind, c.a) + QStringLiteral(" ‖ ") + FormatPart(kind, c.b);
    }
    return {};
}

std::vector<PartRow> WayParts(const design::Way& way) {
    // The parts do not depend on what the load really is, so the way is
    // built into a resistor: no measurement file has to be read for it.
    design::Way plain = way;
    plain.load.kind = design::LoadKind::Resistor;
    plain.load.ohms = way.filter.ohms;
    plain.response_file.clear();
    plain.parts.values = design::PartValues::Exact;
    std::vector<PartRow> rows;
    design::WayCircuit circuit;
    try {
        circuit = design::BuildWay(plain, {});
    } catch (const std::exception&) {
        return rows;
    }
    const design::ESeries series = SeriesOf(way.parts.series);
    auto add = [&](std::string name, design::PartKind kind, double value, QString role) {
        std::optional<design::Choice> pair = design::BestPair(value, series, kTolerance, kind);
        rows.push_back({std::move(name), kind, value,
                        pair ? *pair : design::Closest(value, series, kind), std::move(role)});
    };
    for (const design::LadderPart& p : circuit.filter)
        add(p.name, p.kind, p.value, PartsTable::tr("filter"));
    for (const design::Element& e : circuit.network.Elements()) {
        QString role;
        if (e.name == "Rs" || e.name == "Rp") role = PartsTable::tr("L-pad");
        if (e.name == "Rz" || e.name == "Cz") role = PartsTable::tr("Zobel");
        if (e.name == "Rn" || e.name == "Ln" || e.name == "Cn") role = PartsTable::tr("notch");
        if (role.isEmpty()) continue;
        const design::PartKind kind = e.kind == design::ElementKind::Resistor ? design::PartKind::Resistor
                                      : e.kind == design::ElementKind::Inductor
                                          ? design::PartKind::Inductor
                                          : design::PartKind::Capacitor;
        add(e.name, kind, e.value, role);
    }
    return rows;
}

PartsTable::PartsTable(QWidget* parent) : QWidget(parent) {
    title_ = new QLabel;
    table_ = new QTableWidget(0, 4);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumHeight(120);
    title_->setBuddy(table_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    layout->addWidget(table_, 1);
    Retranslate();
}

void PartsTable::Retranslate() {
    title_->setText(tr("P&arts"));
    table_->setHorizontalHeaderLabels(
        {tr("Part"), tr("Exact value"), tr("Standard (E%1)").arg(series_), tr("Use")});
    table_->setAccessibleName(tr("Parts of this way"));
    table_->setToolTip(tr("Each part's exact value and the standard part or pair of parts "
                          "(series +, parallel ‖) to buy instead, in H, F and Ω"));
}

void PartsTable::Show(const design::Design& design, int way) {
    const design::Way& w = design.ways.at(static_cast<std::size_t>(way));
    series_ = w.parts.series;
    Retranslate();
    const std::vector<PartRow> rows = WayParts(w);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const PartRow& p = rows[static_cast<std::size_t>(r)];
        const QString cells[] = {
            QString::fromStdString(p.name), FormatPart(p.kind, p.exact),
            FormatChoice(p.kind, p.standard) + QStringLiteral(" (%1 %)").arg(Percent(p.standard.error)),
            p.role};
        for (int c = 0; c < 4; ++c) {
            auto* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(r, c, item);
            }
            item->setText(cells[c]);
        }
    }
    table_->resizeColumnsToContents();
}

QString PartsTable::Text(const design::Design& design) {
    QStringList lines;
    const int n = static_cast<int>(design.ways.size());
    for (int i = 0; i < n; ++i) {
        const design::Way& w = design.ways[static_cast<std::size_t>(i)];
        lines << WayEditor::WayName(i, n);
        for (const PartRow& p : WayParts(w))
            lines << QStringLiteral("%1\t%2\t%3\t%4")
                         .arg(QString::fromStdString(p.name), FormatPart(p.kind, p.exact),
                              FormatChoice(p.kind, p.standard), p.role);
    }
    return lines.join('\n') + '\n';
}

QString PartsTable::Csv(const design::Design& design) {
    QStringList lines{QStringLiteral("way,part,role,exact,standard,standard_value,error")};
    const int n = static_cast<int>(design.ways.size());
    for (int i = 0; i < n; ++i) {
        const design::Way& w = design.ways[static_cast<std::size_t>(i)];
        for (const PartRow& p : WayParts(w))
            lines << QStringList{CsvField(WayEditor::WayName(i, n)),
                                 CsvField(QString::fromStdString(p.name)),
                                 CsvField(p.role),
                                 QString::number(p.exact, 'g', 6),
                                 CsvField(FormatChoice(p.kind, p.standard)),
                                 QString::number(p.standard.value, 'g', 6),
                                 QString::number(p.standard.error, 'g', 4)}
                         .join(',');
    }
    return lines.join('\n') + '\n';
}

}  // namespace kordax::projektant
