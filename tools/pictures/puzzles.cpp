// The puzzles, figures and word games among the question pictures.
#include "pictures.h"

#include "checks.h"
#include "drawing.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Round caps and joins let lines that are drawn one by one meet at a shared corner without a
// notch, whatever the angle between them.
QPen inkPen(qreal width)
{
    QPen pen(ink(), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Where a figure drawn in lattice units lands: centred in the picture, y pointing up.
struct Lattice
{
    // This is the lower left corner of the figure, since y grows upwards from it.
    QPointF origin; // the picture point of lattice point (0, 0)
    qreal step = 1;

    QPointF at(qreal x, qreal y) const { return { origin.x() + x * step, origin.y() - y * step }; }
};

// Width and height are in lattice units, step in pixels. The height is added for y because at()
// subtracts: a 3 by 3 figure at step 62 in a 200 by 200 picture gets the origin (7, 193), and its
// top edge lands at 193 - 186 = 7. Nothing is scaled to fit, so a figure larger than the picture
// runs over its edges evenly on both sides.
Lattice centredLattice(QSize size, qreal width, qreal height, qreal step)
{
    return { QPointF((size.width() - width * step) / 2, (size.height() + height * step) / 2),
        step };
}

void drawMatchFigure(QPainter &painter, const MatchFigure &figure, const Lattice &lattice)
{
    // The matches stop short of the lattice points, so that each one can be told from the next.
    constexpr qreal gap = 4;
    for (const Match &m : figure) {
        const QPointF from = lattice.at(m.x, m.y);
        // A match is stored by its left or lower end and is one lattice unit long, running right
        // if horizontal and up if not.
        const QPointF to = m.horizontal ? lattice.at(m.x + 1, m.y) : lattice.at(m.x, m.y + 1);
        // Each match is one step long in pixels, so this division leaves a vector of length 1 and
        // the gap counts in pixels whatever the step. At step 48 a match is drawn 40 pixels long.
        const QPointF along = (to - from) / lattice.step;
        drawMatch(painter, from + along * gap, to - along * gap);
    }
}

} // namespace

QString drawKnightWord(QPainter &painter, QSize size)
{
    const QString word = QStringLiteral("ПАРАЛЛЕЛОГРАММ");
    const QStringList grid { u"ПЛКГ"_qs, u"МРАЛ"_qs, u"ЕАОА"_qs, u"ТМЛР"_qs };
    // The reading, as (column, row) from the top left; К and Т fill the two cells it misses.
    const QList<QPoint> path { { 0, 0 }, { 2, 1 }, { 3, 3 }, { 1, 2 }, { 3, 1 }, { 2, 3 }, { 0, 2 },
        { 1, 0 }, { 2, 2 }, { 3, 0 }, { 1, 1 }, { 3, 2 }, { 1, 3 }, { 0, 1 } };
    require(path.size() == word.size(), QStringLiteral("the path is not as long as the word"));
    for (qsizetype i = 0; i < path.size(); ++i) {
        require(grid[path[i].y()][path[i].x()] == word[i],
            QStringLiteral("cell %1 of the path is not the letter %2").arg(i).arg(word[i]));
        require(path.indexOf(path[i]) == i, QStringLiteral("the path visits a cell twice"));
        require(i == 0 || isKnightMove(path[i - 1], path[i]),
            QStringLiteral("step %1 of the path is not a knight's move").arg(i));
    }
    const int readings = knightReadings(grid, path.front(), word);
    require(readings == 1, QStringLiteral("%1 knight's paths read the word").arg(readings));

    // The grid and the thick frame of the start cell keep a margin of white in the box.
    constexpr qreal cell = 38;
    const qreal left = std::floor((size.width() - 4 * cell) / 2);
    const qreal top = std::floor((size.height() - 4 * cell) / 2);
    const QRectF start(left + path.front().x() * cell, top + path.front().y() * cell, cell, cell);
    painter.fillRect(start, QColor(255, 205, 80));
    painter.setPen(inkPen(3));
    for (int i = 0; i <= 4; ++i) {
        painter.drawLine(QPointF(left + i * cell, top), QPointF(left + i * cell, top + 4 * cell));
        painter.drawLine(QPointF(left, top + i * cell), QPointF(left + 4 * cell, top + i * cell));
    }
    painter.setPen(inkPen(5));
    painter.drawRect(start);
    const QFont font = textFont(28);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            drawCentredText(painter, grid[y][x], font,
                QPointF(left + (x + 0.5) * cell, top + (y + 0.5) * cell));
        }
    }
    return word;
}

// The puzzle rests on Euler's rule: a connected figure with exactly two odd points can be drawn in
// one stroke, and the stroke must run from one of them to the other. Here five lines meet at each
// upper corner, four at each lower corner and two at the roof and at each side point.
QString drawOneStroke(QPainter &painter, QSize size)
{
    // A square with its diagonals, a roof on top and a point on either side: the two upper
    // corners of the square are the only points where an odd number of lines meet.
    const Lattice lattice = centredLattice(size, 10, 7.6, 19);
    const QPointF lowerLeft = lattice.at(2.6, 0), lowerRight = lattice.at(7.4, 0);
    const QPointF upperLeft = lattice.at(2.6, 4.8), upperRight = lattice.at(7.4, 4.8);
    const QPointF roof = lattice.at(5, 7.6), leftPoint = lattice.at(0, 2.4),
                  rightPoint = lattice.at(10, 2.4);
    // The diagonals are whole lines, and their crossing is not listed as a point. That does not
    // change the puzzle, as four line ends would meet there, an even number.
    const QList<QLineF> lines {
        { lowerLeft, lowerRight },
        { lowerRight, upperRight },
        { upperRight, upperLeft },
        { upperLeft, lowerLeft },
        { lowerLeft, upperRight },
        { lowerRight, upperLeft },
        { upperLeft, roof },
        { roof, upperRight },
        { upperLeft, leftPoint },
        { leftPoint, lowerLeft },
        { upperRight, rightPoint },
        { rightPoint, lowerRight },
    };
    int oddPoints = 0;
    // The count of odd points comes back through the pointer, and the failure message below
    // reports it even when there is no path.
    const QList<QPointF> path = oneStrokePath(lines, &oddPoints);
    require(!path.isEmpty(),
        QStringLiteral("no one-stroke path (%1 points with an odd number of lines)")
            .arg(oddPoints));
    require(oddPoints == 2, QStringLiteral("the path should have to start at a chosen point"));
    // The points are compared by distance with a small tolerance, as their coordinates are
    // computed in floating point.
    const auto isUpperCorner = [&](QPointF p) {
        return QLineF(p, upperLeft).length() < 1e-6 || QLineF(p, upperRight).length() < 1e-6;
    };
    require(isUpperCorner(path.front()) && isUpperCorner(path.back()),
        QStringLiteral("the path does not run between the upper corners"));

    painter.setPen(inkPen(5));
    for (const QLineF &line : lines) {
        painter.drawLine(line);
    }
    return {};
}

// The answer is counted from the very lines that are painted, so changing the figure changes the
// answer with it.
QString drawSquaresToCount(QPainter &painter, QSize size)
{
    // Squares nested in one another, each turned by 45° inside the last, with the middle lines.
    const Lattice lattice = centredLattice(size, 8, 8, 23);
    // The corners must be given in order round the square, since each is joined to the next and
    // the remainder by 4 joins the last to the first. The sides come back in picture coordinates.
    const auto square = [&lattice](std::array<QPointF, 4> corners) {
        QList<QLineF> sides;
        for (int i = 0; i < 4; ++i) {
            sides.append(QLineF(lattice.at(corners[i].x(), corners[i].y()),
                lattice.at(corners[(i + 1) % 4].x(), corners[(i + 1) % 4].y())));
        }
        return sides;
    };
    QList<QLineF> lines;
    lines += square({ QPointF(0, 0), QPointF(8, 0), QPointF(8, 8), QPointF(0, 8) });
    // Each square from here on has its corners at the middles of the sides of the one before,
    // giving sides of 8, 4√2, 4 and 2√2 units.
    lines += square({ QPointF(4, 0), QPointF(8, 4), QPointF(4, 8), QPointF(0, 4) });
    lines += square({ QPointF(2, 2), QPointF(6, 2), QPointF(6, 6), QPointF(2, 6) });
    lines += square({ QPointF(4, 2), QPointF(6, 4), QPointF(4, 6), QPointF(2, 4) });
    // The middle lines cut the outer square into four squares of side 4 and the third one into
    // four of side 2, so there is more to count than the four outlines.
    lines.append(QLineF(lattice.at(4, 0), lattice.at(4, 8)));
    lines.append(QLineF(lattice.at(0, 4), lattice.at(8, 4)));

    painter.setPen(inkPen(4));
    for (const QLineF &line : lines) {
        painter.drawLine(line);
    }
    return QString::number(countSquares(lines));
}

QString drawLetterAddition(QPainter &painter, QSize size)
{
    const QString addend = QStringLiteral("ВАГОН");
    const QString sum = QStringLiteral("СОСТАВ");
    // The same word is passed twice because the puzzle adds it to itself. The solver's one
    // solution is also the answer returned.
    const QStringList solutions = solveAddition(addend, addend, sum);
    require(solutions.size() == 1,
        QStringLiteral("the addition has %1 solutions, not one").arg(solutions.size()));

    // Written as in a school exercise book: one letter a column, the units on the right.
    constexpr qreal column = 32;
    // This is the right edge of a block six columns wide, the length of the sum, centred across
    // the picture. Only the horizontal place follows the size; the row heights are fixed.
    const qreal right = size.width() - (size.width() - 6 * column) / 2;
    const QFont font = textFont(36);
    const auto writeRow = [&](const QString &letters, qreal y) {
        for (qsizetype i = 0; i < letters.size(); ++i) {
            // Columns are counted from the right so that words of different lengths line up at the
            // units: the last letter is always 0.5 columns from the edge, while the first is 4.5
            // columns away in the five-letter addend and 5.5 in the six-letter sum.
            const qreal x = right - (letters.size() - i - 0.5) * column;
            drawCentredText(painter, letters[i], font, QPointF(x, y));
        }
    };
    writeRow(addend, 32);
    writeRow(addend, 88);
    // The plus takes the sixth column, which the addends leave free, at y = 60, halfway between
    // their rows.
    drawCentredText(painter, QStringLiteral("+"), font, QPointF(right - 5.5 * column, 60));
    painter.fillRect(QRectF(right - 6 * column - 2, 118, 6 * column + 4, 4), ink());
    writeRow(sum, 156);
    return solutions.front();
}

// The parts are painted from back to front, each covering what it hides: back legs, front legs,
// the side and front of the slab, then the top. Changing the order would let the legs show through
// the table.
QString drawThreeMatches(QPainter &painter, QSize size)
{
    // A table seen from the front and a little from above; its top recedes up and to the right.
    const qreal w = size.width();
    // The right corner stands 40 pixels in because the top recedes 32 further to the right, which
    // leaves a margin of 8, the same as on the left.
    const QPointF frontLeft(8, 136), frontRight(w - 40, 136);
    const QPointF depth(32, -84);
    constexpr qreal slab = 10;
    constexpr qreal legBottom = 200;
    const QColor wood(196, 140, 80);
    const QColor top(240, 214, 170);
    painter.setPen(inkPen(3));
    painter.setBrush(wood);
    for (const QPointF &foot :
        { frontLeft + depth + QPointF(8, 0), frontRight + depth - QPointF(8, 0) }) {
        // The back legs end at y = 160, 40 pixels above the front ones, as they stand further
        // away. They start at the back edge of the top, and the faces painted later hide the part
        // behind the table.
        painter.drawRect(QRectF(foot.x() - 4, foot.y(), 8, legBottom - 40 - foot.y()));
    }
    for (const QPointF &foot : { frontLeft + QPointF(8, 0), frontRight - QPointF(8, 0) }) {
        painter.drawRect(QRectF(foot.x() - 5, foot.y() + slab, 10, legBottom - foot.y() - slab));
    }
    painter.drawPolygon(QPolygonF { frontRight, frontRight + depth,
        frontRight + depth + QPointF(0, slab), frontRight + QPointF(0, slab) });
    painter.drawRect(QRectF(frontLeft, frontRight + QPointF(0, slab)));
    painter.setBrush(top);
    painter.drawPolygon(QPolygonF { frontLeft, frontRight, frontRight + depth, frontLeft + depth });

    // The three matches lie side by side, parallel to the table's front edge.
    for (const qreal d : { 0.3, 0.5, 0.7 }) {
        // The point slides along the receding left edge: 0.3 gives 25.2 pixels above the front
        // edge. Since both ends of a match are measured from it, the three matches have equal
        // length, the picture's width less 96.
        const QPointF at = frontLeft + depth * d;
        drawMatch(
            painter, at + QPointF(26, 0), at + QPointF(frontRight.x() - frontLeft.x() - 22, 0));
    }
    return {};
}

QString drawFiveSquares(QPainter &painter, QSize size)
{
    // Four squares touching at their corners, in a zigzag of sixteen matches.
    MatchFigure figure;
    for (const QPoint cell : { QPoint(0, 0), QPoint(1, 1), QPoint(2, 0), QPoint(3, 1) }) {
        figure.insert({ cell.x(), cell.y(), true });
        figure.insert({ cell.x(), cell.y() + 1, true });
        figure.insert({ cell.x(), cell.y(), false });
        figure.insert({ cell.x() + 1, cell.y(), false });
    }
    const QList<LatticeSquare> before = squaresOf(figure);
    require(before.size() == 4 && figure.size() == 16,
        QStringLiteral("the figure should be four squares of sixteen matches"));
    const auto fiveEqualSquares = [](const MatchFigure &after) {
        const QList<LatticeSquare> squares = squaresOf(after);
        return squares.size() == 5
            && std::all_of(
                squares.begin(), squares.end(), [](const LatticeSquare &s) { return s.side == 1; })
            && everyMatchOnASquare(after, squares);
    };
    // The answer: the lower and the right match of the third square close the two gaps.
    const std::array<Match, 2> taken { Match { 2, 0, true }, Match { 3, 0, false } };
    const std::array<Match, 2> laid { Match { 1, 0, true }, Match { 2, 2, true } };
    MatchFigure after = figure;
    for (int i = 0; i < 2; ++i) {
        require(after.erase(taken[i]) == 1, QStringLiteral("a moved match is not in the figure"));
        require(after.insert(laid[i]).second, QStringLiteral("a match is laid on another"));
    }
    require(fiveEqualSquares(after),
        QStringLiteral("the answer does not make five equal squares of all the matches"));
    // The figure is the same turned half round, so the answer turned half round is the one
    // other way that the host must take too.
    int solutions = 0;
    forEachMove(figure, 2, [&](const MatchFigure &moved) { solutions += fiveEqualSquares(moved); });
    require(solutions == 2,
        QStringLiteral("moving two matches makes five equal squares in %1 ways, not 2")
            .arg(solutions));

    drawMatchFigure(painter, figure, centredLattice(size, 4, 2, 48));
    return {};
}

QString drawFourteenSquares(QPainter &painter, QSize size)
{
    const MatchFigure grid = gridOfMatches(3, 3);
    const QList<LatticeSquare> squares = squaresOf(grid);
    require(squares.size() == 14,
        QStringLiteral("the grid holds %1 squares, not 14").arg(squares.size()));
    const auto threeSquares = [](const MatchFigure &left) {
        const QList<LatticeSquare> kept = squaresOf(left);
        return kept.size() == 3 && everyMatchOnASquare(left, kept);
    };
    // The answer takes away the inner line nearest the bottom and the one nearest the left.
    MatchFigure left = grid;
    for (int i = 0; i < 3; ++i) {
        left.erase(Match { i, 1, true });
        left.erase(Match { 1, i, false });
    }
    require(left.size() == grid.size() - 6, QStringLiteral("the answer takes away too few"));
    require(threeSquares(left),
        QStringLiteral("the answer does not leave three squares and no loose match"));
    // Many other sixes are as right, and the host is told how many and of which kinds.
    int solutions = 0;
    int withTwoByTwo = 0; // the large square, a 2 × 2 one and a small one
    int withTwoSmall = 0; // the large square and two small ones
    forEachTaking(grid, 6, [&](const MatchFigure &rest) {
        if (threeSquares(rest)) {
            QList<int> sides;
            for (const LatticeSquare &s : squaresOf(rest)) {
                sides.append(s.side);
            }
            std::sort(sides.begin(), sides.end());
            ++solutions;
            withTwoByTwo += sides == QList<int> { 1, 2, 3 };
            withTwoSmall += sides == QList<int> { 1, 1, 3 };
        }
    });
    require(solutions == 30 && withTwoByTwo == 20 && withTwoSmall == 10,
        QStringLiteral("%1 ways leave three squares, %2 of them with a 2 × 2 one and %3 with two "
                       "small ones; the table says 30, 20 and 10")
            .arg(solutions)
            .arg(withTwoByTwo)
            .arg(withTwoSmall));

    drawMatchFigure(painter, grid, centredLattice(size, 3, 3, 58));
    return {};
}

QString drawCircles(QPainter &painter, QSize size)
{
    // Three small circles on the diameter of the large one, touching it and each other: their
    // diameters add up to the large one's, so their lengths add up to its length.
    constexpr int large = 200;
    const std::array<int, 3> small { 92, 64, 44 };
    require(small[0] + small[1] + small[2] == large,
        QStringLiteral("the small diameters do not add up to the large one"));
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    painter.setPen(QPen(ink(), 2, Qt::DashLine));
    painter.drawLine(centre - QPointF(large / 2.0, 0), centre + QPointF(large / 2.0, 0));
    painter.setPen(inkPen(4));
    // With a brush set, each circle would be filled and would cover the dashed diameter drawn
    // before it.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, large / 2.0, large / 2.0);
    // x is the left end of the next small circle on the diameter. Measured from the large circle's
    // left end, the centres fall at 46, 124 and 178, and x finishes at 200, the right end.
    qreal x = centre.x() - large / 2.0;
    for (const int d : small) {
        painter.drawEllipse(QPointF(x + d / 2.0, centre.y()), d / 2.0, d / 2.0);
        x += d;
    }
    const double largeLength = std::numbers::pi * large;
    const double smallLengths = std::numbers::pi * (small[0] + small[1] + small[2]);
    require(std::abs(largeLength - smallLengths) < 1e-9, QStringLiteral("the lengths differ"));
    return QStringLiteral("равны");
}

QString drawMissingWord(QPainter &painter, QSize size)
{
    // Each word in brackets is the last two letters of the word before it and the first two of
    // the word after it.
    struct Line
    {
        QString left;
        QString middle;
        QString right;
    };
    // The empty middle word marks the line that asks; it is painted as a question mark.
    const std::array<Line, 3> lines { Line { u"ПЕРО"_qs, u"РОЗА"_qs, u"ЗАЯЦ"_qs },
        Line { u"ВИНО"_qs, u"НОТА"_qs, u"ТАНК"_qs }, Line { u"ОКНО"_qs, {}, u"РАМА"_qs } };
    // Every choice of four of the outer letters that makes both given words must make the same
    // third word, or the puzzle would have more than one answer.
    QStringList answers;
    // A choice is a number of four base-8 digits, one for each letter of the middle word, and each
    // digit picks one of the eight outer letters. All 4096 are tried, including those that use a
    // letter twice.
    for (int choice = 0; choice < 8 * 8 * 8 * 8; ++choice) {
        const auto make = [choice](const Line &line) {
            const QString letters = line.left + line.right;
            QString word;
            // The lowest digit picks the first letter. Choice 2842 has the digits 2, 3, 4, 5 from
            // the lowest up, and from ПЕРО and ЗАЯЦ it takes Р, О, З, А.
            for (int c = choice, k = 0; k < 4; ++k, c /= 8) {
                word += letters[c % 8];
            }
            return word;
        };
        // One choice must fit both examples at once. НОТА alone could take its Н from place 2 or
        // 6, but РОЗА allows only 2, and so the third word comes out as НОРА. A word already found
        // is not added again, so the list counts different answers, not choices.
        if (make(lines[0]) == lines[0].middle && make(lines[1]) == lines[1].middle
            && !answers.contains(make(lines[2]))) {
            answers.append(make(lines[2]));
        }
    }
    require(answers.size() == 1, QStringLiteral("the words follow %1 answers").arg(answers.size()));

    const QFont font = textFont(23);
    const qreal step = size.height() / 3.0;
    const qreal middleX = size.width() / 2.0;
    for (int i = 0; i < 3; ++i) {
        const qreal y = step * (i + 0.5);
        const QString middle
            = lines[i].middle.isEmpty() ? QStringLiteral("  ?  ") : lines[i].middle;
        const qreal gap = 6;
        // Half the width of the bracketed word is measured first, since the outer words are set
        // against its two ends and their distance from the middle changes from line to line.
        const qreal half = textWidth(QStringLiteral("(") + middle + QStringLiteral(")"), font) / 2;
        drawCentredText(
            painter, QStringLiteral("(") + middle + QStringLiteral(")"), font, QPointF(middleX, y));
        const qreal leftWidth = textWidth(lines[i].left, font);
        const qreal rightWidth = textWidth(lines[i].right, font);
        require(middleX - half - gap - leftWidth >= 0
                && middleX + half + gap + rightWidth <= size.width(),
            QStringLiteral("line %1 is wider than the picture").arg(i + 1));
        drawCentredText(
            painter, lines[i].left, font, QPointF(middleX - half - gap - leftWidth / 2, y));
        drawCentredText(
            painter, lines[i].right, font, QPointF(middleX + half + gap + rightWidth / 2, y));
    }
    return answers.front();
}

// The answer comes from the first rule; the other rules are rivals a solver might try, and one
// that fits both examples is allowed only if it gives the same number for the third triangle.
QString drawNumberTriangles(QPainter &painter, QSize size)
{
    // In each triangle the middle number is the top one times the sum of the two below.
    struct Triangle
    {
        int top;
        int left;
        int right;
        int middle; // 0 in the triangle that asks
    };
    const std::array<Triangle, 3> triangles { Triangle { 2, 3, 5, 16 }, Triangle { 3, 4, 6, 30 },
        Triangle { 4, 7, 2, 0 } };
    using Rule = int (*)(const Triangle &);
    // The intended rule must stay first, as the check below and the returned answer both take it
    // by index. Lambdas without captures convert to plain function pointers, which lets the loop
    // compare them.
    const std::array<Rule, 6> rules {
        [](const Triangle &t) { return t.top * (t.left + t.right); },
        [](const Triangle &t) { return t.top + t.left + t.right; },
        [](const Triangle &t) { return t.top * t.left * t.right; },
        [](const Triangle &t) { return t.left * t.right + t.top; },
        [](const Triangle &t) { return t.top * t.left + t.right; },
        [](const Triangle &t) { return (t.top + t.left) * t.right; },
    };
    for (const Rule rule : rules) {
        if (rule(triangles[0]) == triangles[0].middle
            && rule(triangles[1]) == triangles[1].middle) {
            require(rule(triangles[2]) == rules[0](triangles[2]),
                QStringLiteral("another rule fits the examples and gives another number"));
        } else {
            // A rival that misses an example is simply passed over; this fails only for the first
            // rule. For the first triangle the rules give 16, 10, 30, 17, 11 and 25, so just the
            // first reaches its 16.
            require(rule != rules[0], QStringLiteral("the rule does not fit the examples"));
        }
    }

    const QFont font = mathFont(34);
    // Each triangle has a third of the width. The triangles are a fixed 148 pixels wide, so a
    // narrower third would make neighbours overlap.
    const qreal unit = size.width() / 3.0;
    for (int i = 0; i < 3; ++i) {
        const qreal cx = unit * (i + 0.5);
        const QPointF apex(cx, 38), lowerLeft(cx - 74, 142), lowerRight(cx + 74, 142);
        painter.setPen(inkPen(4));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygonF { apex, lowerLeft, lowerRight });
        const Triangle &t = triangles[i];
        drawCentredText(painter, QString::number(t.top), font, QPointF(cx, 17));
        drawCentredText(painter, QString::number(t.left), font, lowerLeft + QPointF(0, 22));
        drawCentredText(painter, QString::number(t.right), font, lowerRight + QPointF(0, 22));
        drawCentredText(painter, t.middle ? QString::number(t.middle) : QStringLiteral("?"), font,
            QPointF(cx, 112));
    }
    // For the third triangle this is 4 * (7 + 2) = 36.
    return QString::number(rules[0](triangles[2]));
}
