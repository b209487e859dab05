/*
 * Answers questions about small puzzles by trying every case: figures laid with matches, line
 * drawings, letter sums and knight paths on a letter grid. For matches, squaresOf lists the closed
 * squares that everyMatchOnASquare takes as input, and the forEach functions hand each figure
 * reached by taking or moving matches to a callback. For drawings, pointsOf collects the points
 * from which countSquares builds candidate squares and oneStrokePath builds a graph. The letter
 * sum and knight searches extend one partial answer recursively and undo each step on the way
 * back. No function keeps state between calls.
 */
#include "checks.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

// Throws instead of returning a result, so the code after a call can rely on the condition.
void require(bool condition, const QString &what)
{
    if (!condition) {
        throw CheckFailed(what);
    }
}

namespace {

// The callers unpack this by position, so the order of the fields must stay minX, maxX, minY,
// maxY.
struct Bounds
{
    int minX;
    int maxX;
    int minY;
    int maxY;
};

// Bounds of a figure that is not empty: every match starts and ends within them.
Bounds boundsOf(const MatchFigure &figure)
{
    // The first match gives only starting values here; its far end is counted when the loop visits
    // it too.
    Bounds b { figure.begin()->x, figure.begin()->x, figure.begin()->y, figure.begin()->y };
    for (const Match &m : figure) {
        b.minX = std::min(b.minX, m.x);
        // The far end is taken as one step on in both directions, whichever way the match lies. A
        // lone horizontal match at (0, 0) thus gets maxY 1, which is roomier than needed but never
        // too tight.
        b.maxX = std::max(b.maxX, m.x + 1);
        b.minY = std::min(b.minY, m.y);
        b.maxY = std::max(b.maxY, m.y + 1);
    }
    return b;
}

} // namespace

// Tries each lattice point as the corner with the smallest x and y, with each side length that
// fits the bounds. A full 2 by 2 grid gives five squares: four of side 1 and one of side 2.
QList<LatticeSquare> squaresOf(const MatchFigure &figure)
{
    if (figure.empty()) {
        return {};
    }
    const auto [minX, maxX, minY, maxY] = boundsOf(figure);
    const auto has = [&figure](int x, int y, bool horizontal) {
        return figure.contains(Match { x, y, horizontal });
    };
    QList<LatticeSquare> squares;
    for (int x = minX; x < maxX; ++x) {
        for (int y = minY; y < maxY; ++y) {
            // A side that fails does not end the search, because a larger square can be closed
            // where a smaller one is not. With one inner match gone from a 2 by 2 grid, the square
            // of side 2 still counts.
            for (int side = 1; x + side <= maxX && y + side <= maxY; ++side) {
                bool closed = true;
                // Step i tests one match on each of the four sides, and the first gap ends the
                // test.
                for (int i = 0; i < side && closed; ++i) {
                    closed = has(x + i, y, true) && has(x + i, y + side, true)
                        && has(x, y + i, false) && has(x + side, y + i, false);
                }
                if (closed) {
                    squares.append({ x, y, side });
                }
            }
        }
    }
    return squares;
}

// Collects the sides of all the squares and asks whether the figure is a subset of them. Matches
// shared by two squares enter the set once, and an empty figure passes.
bool everyMatchOnASquare(const MatchFigure &figure, const QList<LatticeSquare> &squares)
{
    MatchFigure sides;
    for (const LatticeSquare &s : squares) {
        for (int i = 0; i < s.side; ++i) {
            sides.insert({ s.x + i, s.y, true });
            sides.insert({ s.x + i, s.y + s.side, true });
            sides.insert({ s.x, s.y + i, false });
            sides.insert({ s.x + s.side, s.y + i, false });
        }
    }
    // std::includes needs both ranges sorted alike, so this relies on MatchFigure iterating in
    // order.
    return std::includes(sides.begin(), sides.end(), figure.begin(), figure.end());
}

MatchFigure gridOfMatches(int columns, int rows)
{
    MatchFigure grid;
    // Both loops run one past the last cell, since n cells have n + 1 grid lines; the tests inside
    // keep matches from sticking out. For 2 by 2 this gives 6 horizontal and 6 vertical matches.
    for (int x = 0; x <= columns; ++x) {
        for (int y = 0; y <= rows; ++y) {
            if (x < columns) {
                grid.insert({ x, y, true });
            }
            if (y < rows) {
                grid.insert({ x, y, false });
            }
        }
    }
    return grid;
}

namespace {

// Calls visit with every choice of count of the places, in the order they are given.
void forEachChoice(const std::vector<Match> &places, int count,
    const std::function<void(const std::vector<Match> &)> &visit)
{
    const size_t wanted = size_t(count);
    std::vector<Match> chosen;
    const auto choose = [&](auto &&self, size_t from) -> void {
        if (chosen.size() == wanted) {
            visit(chosen);
            return;
        }
        // Stops once too few places remain to complete the choice. With 5 places and 2 wanted, the
        // first pick runs over indexes 0 to 3, giving 10 choices in all. The sum comes before the
        // subtraction, so the unsigned arithmetic does not drop below zero.
        for (size_t i = from; i + wanted - chosen.size() <= places.size(); ++i) {
            chosen.push_back(places[i]);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    choose(choose, 0);
}

} // namespace

void forEachTaking(
    const MatchFigure &figure, int count, const std::function<void(const MatchFigure &)> &visit)
{
    const std::vector<Match> matches(figure.begin(), figure.end());
    forEachChoice(matches, count, [&](const std::vector<Match> &taken) {
        // Each choice starts from a fresh copy, so matches taken for one visit are back for the
        // next.
        MatchFigure left = figure;
        for (const Match &m : taken) {
            left.erase(m);
        }
        visit(left);
    });
}

void forEachMove(
    const MatchFigure &figure, int count, const std::function<void(const MatchFigure &)> &visit)
{
    require(!figure.empty() && count < 4, QStringLiteral("no moves to look through"));
    const auto [minX, maxX, minY, maxY] = boundsOf(figure);
    // Fewer than four laid matches cannot close a square on their own, nor a side of a larger
    // one outside the figure's bounds, so every square of the result lies within one cell of
    // those bounds.
    std::vector<Match> free;
    // The grid starts at (0, 0) and is two cells wider and higher than the bounds; shifting it by
    // minX - 1 and minY - 1 leaves a margin of one cell on every side. Bounds 0 to 2 become -1 to
    // 3.
    for (const Match &m : gridOfMatches(maxX - minX + 2, maxY - minY + 2)) {
        const Match place { m.x + minX - 1, m.y + minY - 1, m.horizontal };
        // Places are free only if empty before the move, so no match returns to a place just
        // vacated. Each result therefore differs from the figure in exactly count matches and is
        // visited once. For 2 moves on a 2 by 2 grid, 66 takings times 378 layings give 24948
        // visits.
        if (!figure.contains(place)) {
            free.push_back(place);
        }
    }
    forEachTaking(figure, count, [&](const MatchFigure &left) {
        forEachChoice(free, count, [&](const std::vector<Match> &laid) {
            MatchFigure after = left;
            after.insert(laid.begin(), laid.end());
            visit(after);
        });
    });
}

namespace {

// The figures are drawn on a small lattice, so every point of interest lies well apart from
// every other; a tolerance far below the lattice step tells points apart.
constexpr qreal tolerance = 1e-6;

bool samePoint(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

qreal cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

qreal dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Where p lies along the segment, 0 at its start and 1 at its end, if it lies on its line.
bool parameterOn(const QLineF &segment, QPointF p, qreal *t)
{
    const QPointF d = segment.p2() - segment.p1();
    const QPointF v = p - segment.p1();
    const qreal length = std::sqrt(dot(d, d));
    // The cross product divided by the length is the distance of p from the line, so the tolerance
    // is a distance whatever the segment's length. The segment's ends must differ, because that
    // length is a divisor.
    if (std::abs(cross(d, v)) / length > tolerance) {
        return false;
    }
    *t = dot(d, v) / dot(d, d);
    // The result may lie below 0 or above 1, as p need only be on the line; callers that want the
    // segment itself must test the range.
    return true;
}

// The points where the figure's lines end or cross: the corners a square can have.
QList<QPointF> pointsOf(const QList<QLineF> &segments)
{
    QList<QPointF> points;
    const auto add = [&points](QPointF p) {
        for (const QPointF &q : points) {
            if (samePoint(p, q)) {
                return;
            }
        }
        points.append(p);
    };
    for (const QLineF &s : segments) {
        add(s.p1());
        add(s.p2());
    }
    // Segments on one line report no crossing here, but their ends are already in the list.
    for (qsizetype i = 0; i < segments.size(); ++i) {
        for (qsizetype j = i + 1; j < segments.size(); ++j) {
            QPointF at;
            if (segments[i].intersects(segments[j], &at) == QLineF::BoundedIntersection) {
                add(at);
            }
        }
    }
    return points;
}

// True if the union of the drawn segments covers the whole of the side from a to b.
bool covered(const QList<QLineF> &segments, QPointF a, QPointF b)
{
    const QLineF side(a, b);
    QList<std::pair<qreal, qreal>> spans;
    for (const QLineF &s : segments) {
        qreal t1 = 0;
        qreal t2 = 0;
        if (parameterOn(side, s.p1(), &t1) && parameterOn(side, s.p2(), &t2)) {
            spans.append({ std::min(t1, t2), std::max(t1, t2) });
        }
    }
    // Sorting by start lets one sweep join the spans. From 0 to 0.5 and 0.5 to 1 reach 1, while 0
    // to 0.4 and 0.6 to 1 stop at 0.4 and leave the side uncovered.
    std::sort(spans.begin(), spans.end());
    qreal reached = 0;
    for (const auto &[from, to] : spans) {
        if (from > reached + tolerance) {
            break;
        }
        reached = std::max(reached, to);
    }
    return reached >= 1 - tolerance;
}

} // namespace

int countSquares(const QList<QLineF> &segments)
{
    const QList<QPointF> points = pointsOf(segments);
    QList<QList<QPointF>> found;
    // Compares corners in any order, since a square turns up once from each of its four sides with
    // a different first corner.
    const auto known = [&found](const QList<QPointF> &corners) {
        for (const QList<QPointF> &other : found) {
            const bool same = std::all_of(corners.begin(), corners.end(), [&other](QPointF c) {
                return std::any_of(
                    other.begin(), other.end(), [c](QPointF o) { return samePoint(c, o); });
            });
            if (same) {
                return true;
            }
        }
        return false;
    };
    for (const QPointF &a : points) {
        for (const QPointF &b : points) {
            if (samePoint(a, b)) {
                continue;
            }
            // The square on side ab that lies to its left; the other one is found from ba.
            const QPointF d = b - a;
            // The side turned by a right angle, so tilted squares are found as well. From (0, 0)
            // to (1, 0) it is (0, 1), which puts the other corners at (1, 1) and (0, 1).
            const QPointF normal(-d.y(), d.x());
            const QPointF c = b + normal;
            const QPointF e = a + normal;
            const QList<QPointF> corners { a, b, c, e };
            if (covered(segments, a, b) && covered(segments, b, c) && covered(segments, c, e)
                && covered(segments, e, a) && !known(corners)) {
                found.append(corners);
            }
        }
    }
    return int(found.size());
}

// Treats the drawing as a graph and looks for a path that uses each edge once. The number of
// points where an odd number of edges meet goes to oddPoints even when no path is returned.
QList<QPointF> oneStrokePath(const QList<QLineF> &segments, int *oddPoints)
{
    const QList<QPointF> points = pointsOf(segments);
    // Each segment splits at the points on it into edges between neighbouring points.
    QList<std::pair<int, int>> edges;
    for (const QLineF &s : segments) {
        QList<std::pair<qreal, int>> along;
        for (int i = 0; i < points.size(); ++i) {
            qreal t = 0;
            if (parameterOn(s, points[i], &t) && t > -tolerance && t < 1 + tolerance) {
                along.append({ t, i });
            }
        }
        // Neighbours in order of position bound one edge each, so a segment with three points on
        // it gives two edges.
        std::sort(along.begin(), along.end());
        for (qsizetype k = 1; k < along.size(); ++k) {
            edges.append({ along[k - 1].second, along[k].second });
        }
    }
    QList<QList<int>> incident(points.size());
    for (int e = 0; e < edges.size(); ++e) {
        incident[edges[e].first].append(e);
        incident[edges[e].second].append(e);
    }
    int start = 0;
    *oddPoints = 0;
    for (int i = 0; i < points.size(); ++i) {
        if (incident[i].size() % 2 == 1) {
            if (*oddPoints == 0) {
                start = i;
            }
            ++*oddPoints;
        }
    }
    // A path passes through its inner points in pairs of edges, so only its two ends can be odd;
    // with no odd point it closes on itself.
    if (*oddPoints != 0 && *oddPoints != 2) {
        return {};
    }
    // Hierholzer's walk: follow unused edges, and splice in the detours left behind.
    QList<bool> used(edges.size(), false);
    QList<int> stack { start };
    QList<int> walk;
    while (!stack.isEmpty()) {
        const int at = stack.last();
        const auto next = std::find_if(
            incident[at].begin(), incident[at].end(), [&used](int e) { return !used[e]; });
        if (next == incident[at].end()) {
            // A point joins the walk only when its edges are used up, so the walk is recorded from
            // its end and start comes last.
            walk.append(at);
            stack.removeLast();
        } else {
            used[*next] = true;
            stack.append(edges[*next].first == at ? edges[*next].second : edges[*next].first);
        }
    }
    // A connected figure of n edges gives n + 1 points. Two separate squares have 8 edges and no
    // odd point, yet the walk has only 5 points.
    if (walk.size() != edges.size() + 1) {
        return {}; // the figure falls apart into pieces
    }
    QList<QPointF> path;
    for (int i : walk) {
        path.append(points[i]);
    }
    return path;
}

// Gives each distinct letter its own digit in every possible way and keeps the assignments for
// which the sum holds. None of the words may be empty, as their first letters are read.
QStringList solveAddition(const QString &word1, const QString &word2, const QString &sum)
{
    QList<QChar> letters;
    for (const QChar c : word1 + word2 + sum) {
        if (!letters.contains(c)) {
            letters.append(c);
        }
    }
    require(letters.size() <= 10, QStringLiteral("more than ten letters in the addition"));
    const QList<QChar> leading { word1.front(), word2.front(), sum.front() };
    QHash<QChar, int> digit;
    QStringList solutions;
    const auto value = [&digit](const QString &word) {
        long long v = 0;
        for (const QChar c : word) {
            // Builds the number from the left: digits 1, 0, 6 give 1, then 10, then 106.
            v = v * 10 + digit.value(c);
        }
        return v;
    };
    std::array<bool, 10> taken {};
    const auto assign = [&](auto &&self, qsizetype next) -> void {
        if (next == letters.size()) {
            if (value(word1) + value(word2) == value(sum)) {
                solutions.append(QStringLiteral("%1 + %2 = %3")
                                     .arg(value(word1))
                                     .arg(value(word2))
                                     .arg(value(sum)));
            }
            return;
        }
        // A letter that begins a word starts from 1, so no number has a leading zero.
        for (int d = leading.contains(letters[next]) ? 1 : 0; d < 10; ++d) {
            if (!taken[d]) {
                taken[d] = true;
                digit[letters[next]] = d;
                self(self, next + 1);
                // Only the digit is released; the letter's old entry stays until overwritten,
                // which is harmless because values are read only once all letters are assigned.
                taken[d] = false;
            }
        }
    };
    assign(assign, 0);
    return solutions;
}

bool isKnightMove(QPoint from, QPoint to)
{
    const int dx = std::abs(from.x() - to.x());
    const int dy = std::abs(from.y() - to.y());
    return (dx == 1 && dy == 2) || (dx == 2 && dy == 1);
}

// Counts the paths of knight moves from start that spell the word without using a cell twice. The
// word must not be empty, and start must lie in the grid.
int knightReadings(const QStringList &grid, QPoint start, const QString &word)
{
    const auto letter = [&grid](QPoint cell) { return grid[cell.y()][cell.x()]; };
    if (letter(start) != word.front()) {
        return 0;
    }
    QList<QPoint> path { start };
    const auto extend = [&](auto &&self) -> int {
        if (path.size() == word.size()) {
            return 1;
        }
        int readings = 0;
        for (int y = 0; y < grid.size(); ++y) {
            for (int x = 0; x < grid[y].size(); ++x) {
                const QPoint cell(x, y);
                // The path's length is also the index of the next letter, which exists because a
                // full path has already returned.
                if (isKnightMove(path.last(), cell) && !path.contains(cell)
                    && letter(cell) == word[path.size()]) {
                    path.append(cell);
                    readings += self(self);
                    path.removeLast();
                }
            }
        }
        return readings;
    };
    return extend(extend);
}
