// The controls the windows are built from, beyond Qt's own edit boxes and
// push buttons: panels used as static labels, images that show a picture at
// its natural size, and the two-page notebook.
#pragma once

#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QWidget>
#include <future>

namespace kordax::gui {

// A static label with a bevelled face: the caption on one line, centred
// horizontally and vertically inside the bevels. By default one raised outer
// bevel, 1 pixel wide. It never takes the focus.
class Panel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)

  public:
    enum Bevel { None, Lowered, Raised };
    Q_ENUM(Bevel)

    explicit Panel(QWidget* parent = nullptr);

    Bevel bevelOuter() const { return outer_; }
    void setBevelOuter(Bevel b);
    Bevel bevelInner() const { return inner_; }
    void setBevelInner(Bevel b);

    // The rectangle inside the bevels, and the top of the caption's line in it:
    // (top + bottom - line height) / 2, rounded down, bottom exclusive.
    QRect captionArea() const;
    int captionTop() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Bevel outer_ = Raised;
    Bevel inner_ = None;
};

// A picture from the resources (":/res/<name>.svg"), drawn at its natural size
// from the top-left corner; the control takes the picture's size. The drawing
// is rendered straight onto the window at the screen's device pixel ratio, so
// it stays sharp when the layout is scaled. The picture is read when the
// control is first shown (or asked about it), so hidden windows cost little at
// start-up. A picture that cannot be loaded leaves the designed size and an
// empty face.
//
// A picture ":/res/<name>.svg" that has a ready-drawn twin
// ":/res/drawn/<name>.png" (the same rendering, made by res/make-pictures.sh)
// is drawn from that at a device pixel ratio of 1, which is several times
// quicker than rendering the SVG; at other ratios the SVG is rendered.
//
// A picture drawn in a few colours only ("colors": "#ff99cc black") keeps to
// them at every device pixel ratio: rendered at the device's resolution, each
// pixel takes the nearest of those colours, so lines and letters have no
// blended edges (at a ratio of 2 they are only finer).
class Image : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(QString colors READ colors WRITE setColors)

  public:
    explicit Image(QWidget* parent = nullptr);

    QString picture() const { return picture_; }
    void setPicture(const QString& resource);
    bool hasPicture();  // reads the picture if not yet done

    QString colors() const;
    void setColors(const QString& names);  // blank-separated colour names; empty: any colours

    QSize sizeHint() const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Load();
    QSvgRenderer* Renderer();  // the SVG, read at its first use; nullptr if it cannot be

    // The picture at `ratio`, each pixel in the nearest of `colors_`.
    const QImage& Posterized(qreal ratio);

    QString picture_;
    bool loaded_ = true;
    QSize pictureSize_;             // empty until read, or if it cannot be
    QString drawn_;                 // the ready-drawn twin, if there is one
    QImage drawnImage_;             // and its pixels, once drawn
    std::future<QImage> decoding_;  // them, being decoded from the first show on
    bool rendererRead_ = false;
    QSvgRenderer renderer_;
    QList<QRgb> colors_;
    QImage posterized_;
};

// The two-page tabbed notebook. Its page area starts 5 pixels from the left
// and 26 pixels from the top, below the tab row, whatever the style; its tab
// captions have a font of their own.
class Notebook : public QTabWidget {
    Q_OBJECT

  public:
    explicit Notebook(QWidget* parent = nullptr);

    static constexpr int kPageLeft = 5;
    static constexpr int kPageTop = 26;

    void setTabFont(const QFont& font);
    QRect pageArea() const;
};

}  // namespace kordax::gui
