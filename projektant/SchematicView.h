// A way's schematic as the engine drew it (design/schematic.h), shown beside
// its parts: the SVG the engine writes, rendered to fit, from three quarters
// of its own size (below that it asks for room, to be scrolled) to half again
// its size. SchematicPng() renders the same SVG for export.
#pragma once

#include <QByteArray>
#include <QSvgRenderer>
#include <QWidget>

#include "design/schematic.h"

namespace kordax::projektant {

class SchematicView : public QWidget {
    Q_OBJECT

  public:
    explicit SchematicView(QWidget* parent = nullptr);

    // A way that cannot be built has no schematic: the view is then empty.
    void Show(const design::Schematic& schematic);
    void Clear();
    // The SVG shown (empty when none).
    const QByteArray& Svg() const { return svg_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    static constexpr double kSmallest = 0.75;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();

  private:
    QByteArray svg_;
    QSvgRenderer renderer_;
};

// The SVG document rendered at `scale` on white; false when it cannot be
// written to `path`.
bool SchematicPng(const QByteArray& svg, const QString& path, double scale = 2.0);

}  // namespace kordax::projektant
