// Turns the broad-pen drawing of the name banner (natpis-pen.svg) into
// natpis.svg, where the whole word is one filled outline.
//
// natpis-pen.svg writes the word as the centre lines of round pen strokes
// (group "word"), slants and places it (group "slanted") and draws it nine
// times along the edge of a broad nib (the <use> elements of "slanted", each
// moved a little). That takes 81 stroked paths to draw. This tool builds the
// same shape once: it strokes each centre line with the pen's width, round
// caps and joins, maps the outline through the slant and each nib offset,
// unites all of them into one path without overlaps, thins out points that
// lie within a few hundredths of a pixel of a straight line, and writes the
// result as one path (M, L and Z, coordinates rounded to 0.1 px, even-odd
// fill) on the same pink field with its border.
//
//   cmake --build <build> --target natpis-outline
//   <build>/tools/natpis-outline res/natpis-pen.svg res/natpis.svg
#include <QFile>
#include <QList>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>
#include <QTransform>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// The shape is united at this many times its size, so that the curves Qt
// flattens into lines while uniting are fine enough at any pixel ratio.
constexpr double kWorkScale = 16.0;
// Points closer than this (in pixels) to the line through their neighbours
// are dropped.
constexpr double kTolerance = 0.03;

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "natpis-outline: %s\n", qPrintable(what));
    std::exit(1);
}

// Absolute M, L and C commands: all that the pen drawing uses.
QPainterPath ParsePathData(const QString& d) {
    static const QRegularExpression token(
        QStringLiteral("[MLCZmlcz]|[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    QStringList tokens;
    for (auto it = token.globalMatch(d); it.hasNext();) tokens << it.next().captured();
    QPainterPath path;
    QChar command;
    qsizetype i = 0;
    auto number = [&] {
        if (i >= tokens.size() || tokens[i][0].isLetter()) Fail("path data ends early: " + d);
        return tokens[i++].toDouble();
    };
    while (i < tokens.size()) {
        if (tokens[i][0].isLetter()) command = tokens[i++][0];
        if (command == u'M') {
            const double x = number();
            path.moveTo(x, number());
            command = u'L';  // further pairs after M are lines
        } else if (command == u'L') {
            const double x = number();
            path.lineTo(x, number());
        } else if (command == u'C') {
            double v[6];
            for (double& n : v) n = number();
            path.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (command == u'Z') {
            path.closeSubpath();
        } else {
            Fail(QStringLiteral("unsupported path command %1").arg(command));
        }
    }
    return path;
}

// An SVG transform list of translate, scale and skewX.
QTransform ParseTransform(const QString& list) {
    static const QRegularExpression item(QStringLiteral("(\\w+)\\s*\\(([^)]*)\\)"));
    QTransform t;
    for (auto it = item.globalMatch(list); it.hasNext();) {
        const auto m = it.next();
        QList<double> a;
        for (const QString& n :
             m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
            a << n.toDouble();
        const QString name = m.captured(1);
        if (name == u"translate" && !a.isEmpty()) {
            t.translate(a[0], a.size() > 1 ? a[1] : 0.0);
        } else if (name == u"scale" && !a.isEmpty()) {
            t.scale(a[0], a.size() > 1 ? a[1] : a[0]);
        } else if (name == u"skewX" && a.size() == 1) {
            t.shear(std::tan(a[0] * std::numbers::pi / 180.0), 0.0);
        } else {
            Fail("unsupported transform " + m.captured());
        }
    }
    return t;
}

QString Attr(const QXmlStreamAttributes& a, const char* name) {
    return a.value(QLatin1StringView(name)).toString();
}

struct PenDrawing {
    QList<QPainterPath> strokes;  // centre lines, in the word's own coordinates
    double width = 0;
    QTransform slant;            // word -> banner
    QList<QTransform> nib;       // one per stroke of the broad nib
    QXmlStreamAttributes field;  // the pink rectangle
};

PenDrawing Read(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) Fail("cannot read " + file);
    QXmlStreamReader xml(&in);
    PenDrawing pen;
    QList<QTransform> groups;  // transforms of the open <g> elements
    QList<QString> ids;        // ids of the open <g> elements
    bool inDefs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        const auto a = xml.attributes();
        if (xml.isStartElement()) {
            if (name == u"defs") inDefs = true;
            if (name == u"g") {
                const QTransform parent = groups.isEmpty() ? QTransform() : groups.last();
                groups << ParseTransform(Attr(a, "transform")) * parent;
                ids << Attr(a, "id");
                if (ids.last() == u"word") {
                    pen.width = Attr(a, "stroke-width").toDouble();
                    if (Attr(a, "stroke-linecap") != u"round" ||
                        Attr(a, "stroke-linejoin") != u"round")
                        Fail("the pen must have round caps and joins");
                }
            }
            if (name == u"path" && ids.contains(u"word"))
                pen.strokes << ParsePathData(Attr(a, "d"));
            if (name == u"use") {
                const auto href =
                    a.value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"))
                        .toString();
                const QTransform parent = groups.isEmpty() ? QTransform() : groups.last();
                if (href == u"#word" && inDefs) pen.slant = parent;
                if (href == u"#slanted" && !inDefs)
                    pen.nib << ParseTransform(Attr(a, "transform")) * parent;
            }
            if (name == u"rect" && !inDefs) pen.field = a;
        } else if (xml.isEndElement()) {
            if (name == u"defs") inDefs = false;
            if (name == u"g") groups.removeLast(), ids.removeLast();
        }
    }
    if (xml.hasError()) Fail(file + ": " + xml.errorString());
    if (pen.strokes.isEmpty() || pen.width <= 0 || pen.nib.isEmpty() || pen.field.isEmpty())
        Fail(file + " lacks the word, its pen, its nib strokes or the field");
    return pen;
}

// Douglas-Peucker on one closed polygon (first point not repeated at the end).
void Thin(const std::vector<QPointF>& p, size_t from, size_t to, std::vector<bool>& keep) {
    if (to <= from + 1) return;
    const QPointF a = p[from], b = p[to % p.size()];
    const QPointF ab = b - a;
    const double len = std::hypot(ab.x(), ab.y());
    double worst = -1;
    size_t at = from;
    for (size_t i = from + 1; i < to; ++i) {
        const QPointF ap = p[i] - a;
        const double dist = len > 0 ? std::abs(ab.x() * ap.y() - ab.y() * ap.x()) / len
                                    : std::hypot(ap.x(), ap.y());
        if (dist > worst) worst = dist, at = i;
    }
    if (worst <= kTolerance) return;
    keep[at] = true;
    Thin(p, from, at, keep);
    Thin(p, at, to, keep);
}

QString Number(double v) {
    QString s = QString::number(std::round(v * 10.0) / 10.0, 'f', 1);
    if (s.endsWith(u".0")) s.chop(2);
    if (s == u"-0") s = u"0"_qs;
    return s;
}

// The outline as path data, one closed polygon per line.
QString PathData(const QPainterPath& outline) {
    QString out;
    const QList<QPolygonF> polygons = outline.toSubpathPolygons();
    for (const QPolygonF& polygon : polygons) {
        std::vector<QPointF> p;
        for (const QPointF& q : polygon) p.push_back(q / kWorkScale);
        while (p.size() > 1 && p.front() == p.back()) p.pop_back();
        if (p.size() < 3) continue;
        // Split at the point farthest from the first, so both halves thin.
        size_t far = 0;
        for (size_t i = 1; i < p.size(); ++i)
            if (QLineF(p[0], p[i]).length() > QLineF(p[0], p[far]).length()) far = i;
        std::vector<bool> keep(p.size(), false);
        keep[0] = keep[far] = true;
        Thin(p, 0, far, keep);
        Thin(p, far, p.size(), keep);
        QStringList points;
        for (size_t i = 0; i < p.size(); ++i) {
            const QString xy = Number(p[i].x()) + u',' + Number(p[i].y());
            if (keep[i] && (points.isEmpty() || points.last() != xy)) points << xy;
        }
        if (points.size() < 3) continue;  // a sliver thinner than the rounding
        const QString indent = u"           "_qs;
        QString line = indent + u'M';
        for (const QString& xy : points) {
            if (line.size() + xy.size() >= 99) out += line + u'\n', line = indent;
            line += (line.endsWith(u' ') || line.endsWith(u'M') ? u""_qs : u" "_qs) + xy;
        }
        out += line + u"Z\n"_qs;
    }
    return out.trimmed();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: natpis-outline PEN-DRAWING.svg OUTPUT.svg");
    const PenDrawing pen = Read(QString::fromLocal8Bit(argv[1]));

    QPainterPathStroker stroker;
    stroker.setWidth(pen.width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCurveThreshold(0.01);
    const QTransform work = QTransform::fromScale(kWorkScale, kWorkScale);
    QPainterPath word;
    for (const QPainterPath& stroke : pen.strokes) {
        const QPainterPath outline = stroker.createStroke(stroke).simplified();
        for (const QTransform& nib : pen.nib)
            word = word.united((pen.slant * nib * work).map(outline));
    }
    word = word.simplified();

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        Fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    QTextStream s(&out);
    const auto& f = pen.field;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!-- Name banner: the program's name \"Kordax\" written by hand in black on a\n"
         "     deep pink field with a thin black border. In the main window the black\n"
         "     instruction panel covers the banner's rows 15 to 51, so the word sits a\n"
         "     little below the middle, centred in the part that stays visible.\n"
         "     Generated; do not edit. The word is drawn with a broad-nib pen in\n"
         "     natpis-pen.svg (each letter stroke drawn nine times along the nib's\n"
         "     edge); tools/natpis-outline.cpp unites those strokes into the one\n"
         "     filled outline below, so the banner draws as a single path. -->\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\"\n"
         "     width=\"590px\" height=\"235px\" viewBox=\"0 0 590 235\">\n"
         "  <!-- pink field inside a thin black border -->\n"
      << "  <rect x=\"" << Attr(f, "x") << "\" y=\"" << Attr(f, "y") << "\" width=\""
      << Attr(f, "width") << "\" height=\"" << Attr(f, "height") << "\" fill=\"" << Attr(f, "fill")
      << "\" stroke=\"" << Attr(f, "stroke") << "\" stroke-width=\"" << Attr(f, "stroke-width")
      << "\"/>\n"
      << "  <!-- the word \"Kordax\": the outline of the broad-pen strokes -->\n"
         "  <path fill=\"#000000\" fill-rule=\"evenodd\"\n"
         "        d=\""
      << PathData(word) << "\"/>\n</svg>\n";
    return 0;
}
