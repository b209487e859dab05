#include "roundboard.h"

#include "app/game.h"
#include "themes.h"
#include "widgets/captionframe.h"
#include "widgets/fonts.h"
#include "widgets/gridline.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/palette.h"
#include "widgets/pushbutton.h"
#include "widgets/twips.h"

#include <array>
#include <vector>

namespace {
using Twips::point;

// A stretch of a board's tab order: round buttons by round, or question buttons by index,
// from the first to the last, counting up or down.
struct TabRun
{
    enum class Buttons { round, question };
    Buttons buttons;
    int first;
    int last;
};

struct BoardLayout
{
    int clientWidth;
    int clientHeight;
    // Left and width of the theme label of each row, in twips.
    std::array<std::pair<int, int>, 6> themeLabels;
    // The round buttons overlap by one pixel row: whether the upper one of two lies on top.
    bool upperRoundButtonOnTop;
    std::vector<TabRun> tabOrder;
};

using Buttons = TabRun::Buttons;

// Boards 1, 2 and 3.
const std::array<BoardLayout, 3> layouts { {
    { .clientWidth = 14175,
        .clientHeight = 8625,
        .themeLabels = { { { 360, 3615 }, { 360, 3615 }, { 240, 3735 } } },
        .upperRoundButtonOnTop = false,
        .tabOrder = { { Buttons::question, 0, 14 }, { Buttons::round, 1, 3 } } },
    { .clientWidth = 14145,
        .clientHeight = 8595,
        .themeLabels = { { { 360, 3615 }, { 120, 3855 }, { 240, 3735 }, { 360, 3615 },
            { 360, 3615 }, { 360, 3615 } } },
        .upperRoundButtonOnTop = true,
        .tabOrder = { { Buttons::round, 3, 1 }, { Buttons::question, 14, 0 },
            { Buttons::question, 15, 29 } } },
    { .clientWidth = 14145,
        .clientHeight = 8565,
        .themeLabels = { { { 480, 3615 }, { 360, 3615 }, { 240, 3735 } } },
        .upperRoundButtonOnTop = true,
        .tabOrder = { { Buttons::round, 3, 1 }, { Buttons::question, 14, 0 } } },
} };

const BoardLayout &layoutOf(int round)
{
    return layouts.at(round - 1);
}

// The grid: the same thirteen lines on every board, from and to in twips.
struct Line
{
    int x1, y1, x2, y2;
};
// Verticals stand 1800 twips apart from 4080 and horizontals 840 apart from 2520, the same steps
// the question buttons use, so a button sits 120 twips inside the left and top edges of its cell.
// Changing a step here means changing it there too. A line's place in the table is its index for
// line1().
const std::array<Line, 13> gridLines { {
    { 4080, 1800, 4080, 8280 },
    { 5880, 1800, 5880, 8280 },
    { 7680, 1800, 7680, 8280 },
    { 9480, 1800, 9480, 8280 },
    { 11280, 1800, 11280, 8280 },
    { 13080, 1800, 13080, 8280 },
    { 13680, 6720, 360, 6720 },
    { 13680, 7560, 360, 7560 },
    { 13680, 5880, 360, 5880 },
    { 13680, 5040, 360, 5040 },
    { 13680, 4200, 360, 4200 },
    { 13680, 3360, 360, 3360 },
    { 13680, 2520, 360, 2520 },
} };

const QPoint boardPlace = point(150, 150);

// The font of every control that has none of its own.
QFont windowFont()
{
    return Fonts::msSansSerif(11);
}
} // namespace

RoundBoard::RoundBoard(Game &game, int round)
    : ChildWindow(game, QStringLiteral("frm%1").arg(round), QStringLiteral("Баллотека"), boardPlace,
        Twips::size(layoutOf(round).clientWidth, layoutOf(round).clientHeight),
        Boxes::closeAndMinimise)
    , m_round(round)
{
    setWindowIcon(Look::boardIcon());
    client()->setFont(windowFont());
    // Each control lies over those made before it. The grid comes last: on board 3 the first
    // theme label reaches one pixel past the first vertical line, which stays whole.
    makeTitle();
    makeRoundButtons();
    makeThemeLabels();
    makeQuestionButtons();
    makeGrid();
    setTabOrder(controlsInTabOrder());
}

void RoundBoard::makeTitle()
{
    m_lblHead = new Label(QStringLiteral("lblHead"), Twips::rect(4080, 480, 9015, 1095),
        Fonts::arial(64), Palette::silver, Qt::AlignHCenter | Qt::AlignTop, client());
    m_lblHead->setCaption(QStringLiteral("Тур %1").arg(m_round));
}

void RoundBoard::makeRoundButtons()
{
    m_fraTour = new CaptionFrame(QStringLiteral("fraTour"), Twips::rect(480, 240, 2535, 1455),
        windowFont(), Palette::silver, client());
    m_fraTour->setCaption(QStringLiteral("Выберите тур"));
    for (int k = 1; k <= 3; ++k) {
        auto *button
            = new PushButton(QStringLiteral("cmd%1Tour").arg(k), QStringLiteral("%1 Тур").arg(k),
                Twips::rect(120, 240 + 360 * (k - 1), 2295, 375), windowFont(), m_fraTour);
        connect(button, &PushButton::clicked, this, [this, k] { cmdTourClick(k); });
        m_cmdTour.append(button);
    }
    // Made from the top down, the lower one lies on top; lowering each in turn reverses that.
    if (layoutOf(m_round).upperRoundButtonOnTop) {
        for (PushButton *button : std::as_const(m_cmdTour)) {
            button->lower();
        }
    }
}

void RoundBoard::makeThemeLabels()
{
    for (int row = 0; row < Themes::rowCount(m_round); ++row) {
        const auto [left, width] = layoutOf(m_round).themeLabels.at(row);
        auto *label
            = new Label(QStringLiteral("lblTheem"), Twips::rect(left, 2640 + 840 * row, width, 615),
                Fonts::arial(24), Palette::lightGrey, Qt::AlignHCenter | Qt::AlignTop, client());
        label->setProperty("index", row);
        label->setCaption(Themes::name(m_round, row));
        m_lblTheem.append(label);
    }
}

void RoundBoard::makeQuestionButtons()
{
    const QFont buttonFont = Fonts::msSansSerif(16);
    for (int index = 0; index < Themes::rowCount(m_round) * 5; ++index) {
        auto *button = new PushButton(QStringLiteral("cmdQ"), QString::number(index % 5 + 1),
            Twips::rect(4200 + 1800 * (index % 5), 2640 + 840 * (index / 5), 1575, 615), buttonFont,
            client());
        button->setProperty("index", index);
        connect(button, &PushButton::clicked, this, [this, index] { cmdQClick(index); });
        m_cmdQ.append(button);
    }
}

void RoundBoard::makeGrid()
{
    for (int i = 0; i < int(gridLines.size()); ++i) {
        const Line &line = gridLines.at(i);
        m_line1.append(new GridLine(i, point(line.x1, line.y1), point(line.x2, line.y2), client()));
    }
}

QList<QWidget *> RoundBoard::controlsInTabOrder() const
{
    QList<QWidget *> order;
    for (const TabRun &run : layoutOf(m_round).tabOrder) {
        const int step = run.first <= run.last ? 1 : -1;
        for (int n = run.first; n != run.last + step; n += step) {
            order.append(run.buttons == Buttons::round ? cmdTour(n) : cmdQ(n));
        }
    }
    return order;
}

void RoundBoard::load()
{
    for (int k = 1; k <= 3; ++k) {
        cmdTour(k)->setEnabled(k != m_round);
    }
}

void RoundBoard::unload()
{
    m_game.endProgram();
}

void RoundBoard::cmdTourClick(int round)
{
    // Rounds are visited in ascending order, so going from 1 to 3 hides the old board before the
    // new one shows, while going from 3 to 1 shows the new one first.
    for (int k = 1; k <= 3; ++k) {
        if (k == round) {
            m_game.show(m_game.board(k));
        } else {
            m_game.hide(m_game.board(k));
        }
    }
}

void RoundBoard::cmdQClick(int index)
{
    m_game.openQuestion(m_round, index);
}
