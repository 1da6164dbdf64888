// A way's schematic as the engine drew it (design/schematic.h), shown beside
// its parts: the SVG the engine writes, rendered to fit, from three quarters
// of its own size (below that it asks for room, to be scrolled) to half again
// its size. SchematicPng() renders the same SVG for export.
//
// The picture is rendered once for the view's size and kept until the SVG or
// the size changes. A view shown or resized starts that rendering on a worker
// thread, so that a window being shown has it ready, or nearly, by the time
// the window system asks for its first frame; a paint before then waits for
// it, or renders it there when the size has changed again since.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

#include <memory>

#include "design/schematic.h"

namespace kordax::projektant {

template <class R>
class Background;

class SchematicView : public QWidget {
    Q_OBJECT

  public:
    explicit SchematicView(QWidget* parent = nullptr);
    ~SchematicView() override;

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
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();
    // What a picture was rendered for: the SVG shown (counted), the size in
    // the device's pixels and their ratio.
    struct Key {
        int svg = -1;
        QSize pixels;
        double ratio = 0;
        bool operator==(const Key&) const = default;
    };
    Key Current() const;
    // Starts rendering the picture for the view as it is, unless it is kept
    // or on its way.
    void Prepare();
    // The SVG rendered on white at the view's scale, in an image of `key`'s size.
    static QImage Render(const QByteArray& svg, const Key& key, QSizeF natural);
    QSizeF Natural() const;

    QByteArray svg_;
    QSvgRenderer renderer_;
    int shown_ = 0;  // counts the SVGs shown
    QImage picture_;
    Key pictureKey_;
    std::unique_ptr<Background<QImage>> pending_;
    Key pendingKey_;
};

// The SVG document rendered at `scale` on white; false when it cannot be
// written to `path`.
bool SchematicPng(const QByteArray& svg, const QString& path, double scale = 2.0);

}  // namespace kordax::projektant
