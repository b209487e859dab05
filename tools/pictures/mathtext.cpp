/*
 * Turns the source of a formula into a tree of boxes and paints that tree. Parser reads the text
 * once from left to right, and each box measures itself in its constructor from children that are
 * already finished, so sizes flow upwards while the tree is built. Painting goes the other way: a
 * parent hands each child its baseline point and measures nothing again. Errors in the notation
 * are thrown as CheckFailed while a Formula is being constructed, so an existing Formula has a
 * complete tree.
 */
#include "mathtext.h"

#include "checks.h"
#include "drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <vector>

// Ascent and descent are both distances from the baseline, counted upwards and downwards. A box
// must set all three sizes by the end of its constructor or as it is filled, because its parent
// reads them at once. The type stays outside the unnamed namespace since mathtext.h declares it.
struct MathBox
{
    virtual ~MathBox() = default;
    virtual void paint(QPainter &painter, QPointF baseline) const = 0;

    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
};

namespace {

using BoxPtr = std::unique_ptr<MathBox>;

// Scripts shrink by level, as in print: the main text, its scripts, and scripts of scripts.
qreal sizeAt(qreal pixelSize, int level)
{
    static constexpr qreal scale[] = { 1.0, 0.68, 0.55 };
    // Each factor applies to the main size, not to the level above: 40 pixels give 40, 27.2 and
    // 22. Deeper levels reuse the last factor.
    return pixelSize * scale[std::min(level, 2)];
}

struct Glyphs : MathBox
{
    Glyphs(const QString &text, const QFont &font)
        : text(text)
        , font(font)
    {
        requireGlyphs(text, font);
        const QFontMetricsF metrics(font);
        // The rectangle is relative to the baseline with y growing downwards, so ink above it has
        // a negative top. A minus sign lies wholly above the baseline; its negative bottom is
        // clamped to a descent of 0.
        const QRectF ink = metrics.tightBoundingRect(text);
        // The advance includes the room a glyph keeps around itself, so neighbours in a row do not
        // touch as they could with the width of the ink.
        width = metrics.horizontalAdvance(text);
        ascent = std::max(-ink.top(), 0.0);
        descent = std::max(ink.bottom(), 0.0);
    }
    void paint(QPainter &painter, QPointF baseline) const override
    {
        painter.setFont(font);
        painter.setPen(ink());
        painter.drawText(baseline, text);
    }

    QString text;
    QFont font;
};

// Has no ascent or descent, so it widens a row without changing its height.
struct Space : MathBox
{
    explicit Space(qreal w) { width = w; }
    void paint(QPainter &, QPointF) const override { }
};

struct Row : MathBox
{
    void append(BoxPtr box)
    {
        // The sizes are read before the box is moved into the list, after which the pointer is
        // null. An empty row keeps all sizes at zero.
        width += box->width;
        ascent = std::max(ascent, box->ascent);
        descent = std::max(descent, box->descent);
        items.push_back(std::move(box));
    }
    void paint(QPainter &painter, QPointF baseline) const override
    {
        for (const BoxPtr &box : items) {
            box->paint(painter, baseline);
            // The baseline is the method's own copy, so moving it along does not affect the
            // caller.
            baseline.rx() += box->width;
        }
    }

    std::vector<BoxPtr> items;
};

struct Scripts : MathBox
{
    Scripts(BoxPtr base, BoxPtr sup, BoxPtr sub, qreal em)
        : base(std::move(base))
        , sup(std::move(sup))
        , sub(std::move(sub))
    {
        // The parameters hide the members of the same names and are null after the moves above,
        // hence this-> throughout the body.
        const MathBox &b = *this->base;
        // A superscript rises by 0.45 em, or more on a tall base: at an em of 40, an ascent of 28
        // gives max(18, 14) = 18, and an ascent of 50 gives 36.
        supShift = std::max(0.45 * em, b.ascent - 0.35 * em);
        subShift = std::max(0.25 * em, b.descent * 0.6);
        kern = 0.04 * em;
        width = b.width + kern;
        ascent = b.ascent;
        descent = b.descent;
        qreal scriptWidth = 0;
        if (this->sup) {
            scriptWidth = this->sup->width;
            ascent = std::max(ascent, supShift + this->sup->ascent);
        }
        if (this->sub) {
            // The two scripts stand one above the other, so the wider one counts and not their
            // sum.
            scriptWidth = std::max(scriptWidth, this->sub->width);
            descent = std::max(descent, subShift + this->sub->descent);
        }
        width += scriptWidth;
    }
    void paint(QPainter &painter, QPointF baseline) const override
    {
        base->paint(painter, baseline);
        const qreal x = baseline.x() + base->width + kern;
        if (sup) {
            sup->paint(painter, QPointF(x, baseline.y() - supShift));
        }
        if (sub) {
            // Taking the kern off again puts the subscript directly against the base, while the
            // superscript keeps its small distance.
            sub->paint(painter, QPointF(x - kern, baseline.y() + subShift));
        }
    }

    BoxPtr base;
    BoxPtr sup;
    BoxPtr sub;
    qreal supShift = 0;
    qreal subShift = 0;
    qreal kern = 0;
};

// The stroke of bars and radicals grows with the text, but never below two pixels, so it
// stays as heavy as the letters' stems.
qreal ruleThickness(qreal em)
{
    // The floor applies below about 28.6 pixels; at 40 the stroke is 2.8 thick.
    return std::max(2.0, em * 0.07);
}

struct Fraction : MathBox
{
    Fraction(BoxPtr numerator, BoxPtr denominator, const QFont &font)
        : numerator(std::move(numerator))
        , denominator(std::move(denominator))
    {
        const qreal em = font.pixelSize();
        // The bar sits on the mathematical axis, the height of the minus sign.
        axis = -QFontMetricsF(font).tightBoundingRect(QStringLiteral("−")).center().y();
        thickness = ruleThickness(em);
        gap = 0.14 * em;
        padding = 0.12 * em;
        width = std::max(this->numerator->width, this->denominator->width) + 2 * padding;
        // Adds up the same distances that paint uses, so the two must change together. With an em
        // of 40 and an axis of 10, the ascent is 10 + 1.4 + 5.6 = 17 plus the numerator's height,
        // and the descent is the denominator's height plus 7 − 10, as the bar lies above the
        // baseline.
        ascent = axis + thickness / 2 + gap + this->numerator->ascent + this->numerator->descent;
        descent
            = this->denominator->ascent + this->denominator->descent + gap + thickness / 2 - axis;
    }
    void paint(QPainter &painter, QPointF baseline) const override
    {
        const qreal barY = baseline.y() - axis;
        painter.fillRect(QRectF(baseline.x(), barY - thickness / 2, width, thickness), ink());
        // The narrower part is centred over or under the bar. The numerator's baseline is raised
        // by its descent, so that its lowest ink and not its baseline keeps the gap.
        numerator->paint(painter,
            QPointF(baseline.x() + (width - numerator->width) / 2,
                barY - thickness / 2 - gap - numerator->descent));
        denominator->paint(painter,
            QPointF(baseline.x() + (width - denominator->width) / 2,
                barY + thickness / 2 + gap + denominator->ascent));
    }

    BoxPtr numerator;
    BoxPtr denominator;
    qreal axis = 0;
    qreal thickness = 0;
    qreal gap = 0;
    qreal padding = 0;
};

struct Radical : MathBox
{
    Radical(BoxPtr body, qreal em)
        : body(std::move(body))
    {
        thickness = ruleThickness(em);
        gap = 0.14 * em;
        signWidth = 0.62 * em;
        overhang = 0.08 * em;
        width = signWidth + this->body->width + overhang;
        ascent = this->body->ascent + gap + thickness;
        descent = this->body->descent + 0.06 * em;
    }
    void paint(QPainter &painter, QPointF baseline) const override
    {
        const qreal x = baseline.x();
        const qreal bottom = baseline.y() + descent;
        // A pen paints half its thickness on either side of the path; the shift by that half makes
        // the bar's upper edge meet the box's ascent.
        const qreal barY = baseline.y() - ascent + thickness / 2;
        const qreal h = ascent + descent;
        QPainterPath sign;
        // The corners are fractions of the sign's width and of the full height, so the sign
        // stretches with a tall body while its width stays tied to the em.
        sign.moveTo(x + 0.02 * signWidth, bottom - 0.42 * h);
        sign.lineTo(x + 0.22 * signWidth, bottom - 0.52 * h);
        sign.lineTo(x + 0.50 * signWidth, bottom);
        sign.lineTo(x + signWidth, barY);
        sign.lineTo(x + width, barY);
        QPen pen(ink(), thickness);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter.strokePath(sign, pen);
        body->paint(painter, QPointF(x + signWidth, baseline.y()));
    }

    BoxPtr body;
    qreal thickness = 0;
    qreal gap = 0;
    qreal signWidth = 0;
    qreal overhang = 0;
};

// Recursive descent with one cursor, m_at, that moves only forwards. Each method starts where the
// last one stopped and leaves the cursor just behind what it used, so the order of calls is the
// order of the text.
class Parser
{
public:
    Parser(const QString &source, qreal pixelSize)
        : m_source(source)
        , m_pixelSize(pixelSize)
    {
    }

    BoxPtr parse()
    {
        BoxPtr formula = row(0);
        // The message names the character where parsing stopped, so it is built only when
        // parsing stopped short of the end.
        if (m_at != m_source.size()) {
            throw CheckFailed(
                QStringLiteral("stray '%1' in formula %2").arg(m_source[m_at]).arg(m_source));
        }
        return formula;
    }

private:
    QFont fontAt(int level, bool italic) const
    {
        return mathFont(sizeAt(m_pixelSize, level), italic);
    }
    // Asks the font itself, whose pixel size is a whole number, so spacing follows the size the
    // glyphs are really drawn in.
    qreal emAt(int level) const { return fontAt(level, false).pixelSize(); }

    void skipBlanks()
    {
        while (m_at < m_source.size() && m_source[m_at] == u' ') {
            ++m_at;
        }
    }

    // A row runs to the end of the formula or of its group.
    std::unique_ptr<Row> row(int level)
    {
        auto items = std::make_unique<Row>();
        // Blanks are skipped before every test, so item starts on a real character and blanks
        // before a closing brace do no harm.
        for (skipBlanks(); m_at < m_source.size() && m_source[m_at] != u'}'; skipBlanks()) {
            item(*items, level);
        }
        return items;
    }

    BoxPtr group(int level)
    {
        skipBlanks();
        if (m_at == m_source.size()) {
            throw CheckFailed(QStringLiteral("formula %1 ends early").arg(m_source));
        }
        if (m_source[m_at] != u'{') {
            // Without braces one atom is taken, and a run of digits is one atom: "x^23" raises the
            // whole 23, and "\frac12" would read 12 as the numerator.
            auto single = std::make_unique<Row>();
            single->append(atom(level));
            return single;
        }
        ++m_at;
        BoxPtr inner = row(level);
        if (m_at == m_source.size()) {
            throw CheckFailed(QStringLiteral("unclosed '{' in %1").arg(m_source));
        }
        // The row stopped at the closing brace without using it; it is stepped over here.
        ++m_at;
        return inner;
    }

    QString command()
    {
        const qsizetype from = m_at;
        // Takes as many letters as follow, so a blank or another character must end the name:
        // "\sin x" works, "\sinx" is rejected as unknown.
        while (m_at < m_source.size() && m_source[m_at].isLetter()) {
            ++m_at;
        }
        if (m_at == from && m_at < m_source.size()) {
            ++m_at; // a one-character command such as "\,"
        }
        return m_source.mid(from, m_at - from);
    }

    // Needs a character at the cursor and does not check for one; row and group test for the end
    // first.
    BoxPtr atom(int level)
    {
        const QChar c = m_source[m_at];
        if (c == u'{') {
            return group(level);
        }
        if (c.isDigit()) {
            const qsizetype from = m_at;
            // A comma belongs to the number only between digits: "0,5" is one piece, while in "1,
            // 2" the comma stands alone.
            while (m_at < m_source.size()
                && (m_source[m_at].isDigit()
                    || (m_source[m_at] == u',' && m_at + 1 < m_source.size()
                        && m_source[m_at + 1].isDigit()))) {
                ++m_at;
            }
            return std::make_unique<Glyphs>(m_source.mid(from, m_at - from), fontAt(level, false));
        }
        ++m_at;
        if (c == u'\\') {
            const QString name = command();
            if (name == u"frac") {
                // Read in two statements because the order in which function arguments are
                // evaluated is not fixed, and the numerator comes first in the text.
                BoxPtr numerator = group(level);
                BoxPtr denominator = group(level);
                return std::make_unique<Fraction>(
                    std::move(numerator), std::move(denominator), fontAt(level, false));
            }
            if (name == u"sqrt") {
                return std::make_unique<Radical>(group(level), emAt(level));
            }
            if (name == u",") {
                return std::make_unique<Space>(0.17 * emAt(level));
            }
            if (name == u"cdot") {
                return std::make_unique<Glyphs>(QStringLiteral("·"), fontAt(level, false));
            }
            static const QStringList functions { u"sin"_qs, u"cos"_qs, u"tg"_qs, u"ctg"_qs,
                u"log"_qs, u"lg"_qs };
            if (!functions.contains(name)) {
                throw CheckFailed(QStringLiteral("unknown command \\%1 in %2").arg(name, m_source));
            }
            return std::make_unique<Glyphs>(name, fontAt(level, false));
        }
        const QString text = c == u'-' ? QStringLiteral("−") : QString(c);
        // Only Latin letters are set in italics; Cyrillic letters, brackets and operators stay
        // upright.
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        return std::make_unique<Glyphs>(text, fontAt(level, letter));
    }

    static bool isOperator(QChar c)
    {
        return c == u'+' || c == u'-' || c == u'=' || c == u':' || c == u'<' || c == u'>';
    }

    // Reads one atom with its scripts and adds the space around it. The kind of item is settled
    // first, since atom moves the cursor past the character that tells it.
    void item(Row &items, int level)
    {
        const QChar c = m_source[m_at];
        const bool function = c == u'\\' && m_at + 1 < m_source.size()
            && m_source[m_at + 1].isLetter() && !m_source.mid(m_at + 1).startsWith(u"frac")
            && !m_source.mid(m_at + 1).startsWith(u"sqrt")
            && !m_source.mid(m_at + 1).startsWith(u"cdot");
        // An operator that opens a row is a sign and gets no spacing, as in "-x" or the exponent
        // of "x^{-1}".
        const bool binary
            = (isOperator(c) || m_source.mid(m_at).startsWith(u"\\cdot")) && !items.items.empty();
        // Binary operators stand between medium spaces in the main text and closer in scripts.
        const qreal spacing = (level == 0 ? 0.22 : 0.08) * emAt(level);
        if (binary) {
            items.append(std::make_unique<Space>(spacing));
        }
        BoxPtr base = atom(level);
        BoxPtr sup;
        BoxPtr sub;
        // Accepts one superscript and one subscript in either order, with blanks between them;
        // anything else ends the item.
        for (skipBlanks(); m_at < m_source.size(); skipBlanks()) {
            if (m_source[m_at] == u'^' && !sup) {
                ++m_at;
                sup = group(level + 1);
            } else if (m_source[m_at] == u'_' && !sub) {
                ++m_at;
                sub = group(level + 1);
            } else {
                break;
            }
        }
        if (sup || sub) {
            base = std::make_unique<Scripts>(
                std::move(base), std::move(sup), std::move(sub), emAt(level));
        }
        items.append(std::move(base));
        if (binary) {
            items.append(std::make_unique<Space>(spacing));
        } else if (function) {
            // Added behind the scripts, so in "\log_2 8" the gap separates the subscript from the
            // 8.
            items.append(std::make_unique<Space>(0.18 * emAt(level)));
        }
    }

    QString m_source;
    qreal m_pixelSize;
    qsizetype m_at = 0;
};

} // namespace

Formula::Formula(const QString &source, qreal pixelSize)
    : m_source(source)
    , m_box(Parser(source, pixelSize).parse())
{
}

// Defined here, where MathBox is complete: unique_ptr cannot delete a type that is only declared,
// as it is in the header.
Formula::~Formula() = default;

qreal Formula::width() const
{
    return m_box->width;
}

qreal Formula::ascent() const
{
    return m_box->ascent;
}

qreal Formula::descent() const
{
    return m_box->descent;
}

void Formula::paint(QPainter &painter, QPointF baseline) const
{
    m_box->paint(painter, baseline);
}

void Formula::paintCentred(QPainter &painter, const QRectF &area) const
{
    require(width() <= area.width() && height() <= area.height(),
        QStringLiteral("formula %1 (%2 × %3 px) does not fit %4 × %5 px")
            .arg(m_source)
            .arg(width(), 0, 'f', 1)
            .arg(height(), 0, 'f', 1)
            .arg(area.width())
            .arg(area.height()));
    // The box's middle is centred, not its baseline: around y = 100, an ascent of 30 and a descent
    // of 10 put the top at 80 and the baseline at 110.
    paint(painter,
        QPointF(area.center().x() - width() / 2, area.center().y() - height() / 2 + ascent()));
}
