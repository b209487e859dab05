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

namespace {
using Twips::point;

struct BoardLayout
{
    int clientWidth;
    int clientHeight;
    // Left and width of the theme label of each row, in twips.
    std::array<std::pair<int, int>, 6> themeLabels;
};

const std::array<BoardLayout, 3> layouts { {
    { 14175, 8625, { { { 360, 3615 }, { 360, 3615 }, { 240, 3735 } } } },
    { 14145, 8595,
        { { { 360, 3615 }, { 120, 3855 }, { 240, 3735 }, { 360, 3615 }, { 360, 3615 },
            { 360, 3615 } } } },
    { 14145, 8565, { { { 480, 3615 }, { 360, 3615 }, { 240, 3735 } } } },
} };

// The grid: the same thirteen lines on every board, from and to in twips.
struct Line
{
    int x1, y1, x2, y2;
};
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
} // namespace

RoundBoard::RoundBoard(Game &game, int round)
    : ChildWindow(game, QStringLiteral("frm%1").arg(round), QStringLiteral("Баллотека"), boardPlace,
        Twips::size(layouts.at(round - 1).clientWidth, layouts.at(round - 1).clientHeight),
        Boxes::closeAndMinimise)
    , m_round(round)
{
    setWindowIcon(Look::boardIcon());
    const BoardLayout &layout = layouts.at(round - 1);
    QWidget *area = client();
    const QFont windowFont = Fonts::msSansSerif(11);
    area->setFont(windowFont);

    m_lblHead = new Label(QStringLiteral("lblHead"), Twips::rect(4080, 480, 9015, 1095),
        Fonts::arial(64), Palette::silver, Qt::AlignHCenter | Qt::AlignTop, area);
    m_lblHead->setCaption(QStringLiteral("Тур %1").arg(round));

    m_fraTour = new CaptionFrame(QStringLiteral("fraTour"), Twips::rect(480, 240, 2535, 1455),
        windowFont, Palette::silver, area);
    m_fraTour->setCaption(QStringLiteral("Выберите тур"));
    for (int k = 1; k <= 3; ++k) {
        auto *button
            = new PushButton(QStringLiteral("cmd%1Tour").arg(k), QStringLiteral("%1 Тур").arg(k),
                Twips::rect(120, 240 + 360 * (k - 1), 2295, 375), windowFont, m_fraTour);
        connect(button, &PushButton::clicked, this, [this, k] { cmdTourClick(k); });
        m_cmdTour.append(button);
    }
    // The round buttons overlap by one pixel row: on board 1 the lower one lies on top, on
    // the other boards the upper one.
    if (round != 1) {
        for (PushButton *button : std::as_const(m_cmdTour)) {
            button->lower();
        }
    }

    for (int row = 0; row < Themes::rowCount(round); ++row) {
        const auto [left, width] = layout.themeLabels.at(row);
        auto *label
            = new Label(QStringLiteral("lblTheem"), Twips::rect(left, 2640 + 840 * row, width, 615),
                Fonts::arial(24), Palette::lightGrey, Qt::AlignHCenter | Qt::AlignTop, area);
        label->setProperty("index", row);
        label->setCaption(Themes::name(round, row));
        m_lblTheem.append(label);
    }

    const QFont buttonFont = Fonts::msSansSerif(16);
    for (int index = 0; index < Themes::rowCount(round) * 5; ++index) {
        auto *button = new PushButton(QStringLiteral("cmdQ"), QString::number(index % 5 + 1),
            Twips::rect(4200 + 1800 * (index % 5), 2640 + 840 * (index / 5), 1575, 615), buttonFont,
            area);
        button->setProperty("index", index);
        connect(button, &PushButton::clicked, this, [this, index] { cmdQClick(index); });
        m_cmdQ.append(button);
    }

    // Made last, so the lines lie over the labels: on board 3 the first theme label reaches
    // one pixel past the first vertical line, which stays whole.
    for (int i = 0; i < int(gridLines.size()); ++i) {
        const Line &line = gridLines.at(i);
        m_line1.append(new GridLine(i, point(line.x1, line.y1), point(line.x2, line.y2), area));
    }

    QList<QWidget *> order;
    const auto addQuestions = [&](int from, int to) {
        for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) {
            order.append(m_cmdQ.at(i));
        }
    };
    if (round == 1) {
        addQuestions(0, 14);
        order << cmdTour(1) << cmdTour(2) << cmdTour(3);
    } else {
        order << cmdTour(3) << cmdTour(2) << cmdTour(1);
        addQuestions(14, 0);
        if (round == 2) {
            addQuestions(15, 29);
        }
    }
    setTabOrder(order);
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
