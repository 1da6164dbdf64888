#include "platform/BitButton.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStyleOptionButton>

namespace kordax::gui {

BitButton::BitButton(QWidget* parent)
    : QPushButton(parent),
      glyph_(QStringLiteral(":/res/kvacica.svg")),
      greyed_(QStringLiteral(":/res/kvacica_siva.svg")) {
    setDefault(true);
}

QRect BitButton::glyphRect() const {
    const QSize size = glyph_.isValid() ? glyph_.defaultSize() : QSize(0, 0);
    return QRect(QPoint(kMargin, (height() - size.height()) / 2), size);
}

bool BitButton::overstruck() const {
    if (!font().bold()) return false;
    const QString family = QFontInfo(font()).family();
    if (QFontDatabase::isSmoothlyScalable(family)) return false;  // Qt emboldens outlines itself
    for (const QString& style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold) return false;
    return true;
}

QRect BitButton::captionRect() const {
    const QFontMetrics fm = fontMetrics();
    const int left = glyphRect().right() + 1;
    const int advance = fm.horizontalAdvance(QString(text()).remove(u'&')) + overstruck();
    return QRect(left + (width() - left - advance) / 2, (height() - fm.height()) / 2, advance,
                 fm.height());
}

void BitButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);

    // A pressed button's face moves down and right by one pixel.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    QSvgRenderer& glyph = isEnabled() ? glyph_ : greyed_;
    if (glyph.isValid()) glyph.render(&p, QRectF(glyphRect().translated(shift)));

    const QRect caption = captionRect().translated(shift);
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int flags = Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;
    p.drawText(caption, flags, text());
    if (overstruck()) p.drawText(caption.translated(1, 0), flags, text());
    // The dotted focus rectangle around the caption.
    if (hasFocus()) {
        QPen dots(palette().color(QPalette::ButtonText));
        dots.setDashPattern({1, 1});
        p.setPen(dots);
        p.drawRect(caption.adjusted(-2, -2, 1, 1));
    }
}

}  // namespace kordax::gui
