// Checks that the puzzles drawn in the question pictures are right: square counts of match
// figures and line figures, one-stroke paths, letter additions and knight's paths.
#pragma once

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <stdexcept>

// Thrown when a puzzle fails its check; drawpictures then stops with the message.
class CheckFailed : public std::runtime_error
{
public:
    explicit CheckFailed(const QString &what)
        : std::runtime_error(what.toStdString())
    {
    }
};

void require(bool condition, const QString &what);

// A match lies on one side of a unit cell of a lattice: from (x, y) one step right or one step up.
struct Match
{
    int x = 0;
    int y = 0;
    bool horizontal = true;
    auto operator<=>(const Match &) const = default;
};
using MatchFigure = std::set<Match>;

struct LatticeSquare
{
    int x = 0;
    int y = 0;
    int side = 1;
};

QList<LatticeSquare> squaresOf(const MatchFigure &figure);
// True if every match of the figure is a side (or part of a side) of one of the squares.
bool everyMatchOnASquare(const MatchFigure &figure, const QList<LatticeSquare> &squares);
MatchFigure gridOfMatches(int columns, int rows);

// Calls visit with what is left for every way of taking count matches away from the figure.
void forEachTaking(
    const MatchFigure &figure, int count, const std::function<void(const MatchFigure &)> &visit);
// Calls visit with the figure after every way of moving count matches (fewer than four) to
// free places of the lattice within one cell of the figure; a match laid farther off cannot
// be a side of any square of the result.
void forEachMove(
    const MatchFigure &figure, int count, const std::function<void(const MatchFigure &)> &visit);

// Squares of any size and tilt whose four sides lie on the drawn segments.
int countSquares(const QList<QLineF> &segments);

// A path that draws every segment once without lifting the pencil, as the points it passes
// through, or an empty list if there is none. Crossings of segments are points of the path.
QList<QPointF> oneStrokePath(const QList<QLineF> &segments, int *oddPoints);

// Every solution of word1 + word2 = sum in distinct digits, leading letters not zero, each as
// "a + b = c" in digits.
QStringList solveAddition(const QString &word1, const QString &word2, const QString &sum);

// The number of knight's paths through distinct cells of the grid (rows of letters) that start
// at the given cell and spell the word.
int knightReadings(const QStringList &grid, QPoint start, const QString &word);
bool isKnightMove(QPoint from, QPoint to);
