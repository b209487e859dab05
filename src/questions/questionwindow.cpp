/*
 * Builds the question window of a round by one shared sequence of steps, while a table row
 * supplies the sizes, fonts and places that differ between rounds. The constructor sets starting
 * captions and leaves the picture boxes hidden; the accessors hand out the controls for filling
 * in. Both ways back, cmdBackClick and unload, show the round's board through Game and then hide
 * the picture boxes again, so a picture box has to be shown anew for each question that needs it.
 */
#include "questionwindow.h"

#include "app/game.h"
#include "boards/roundboard.h"
#include "widgets/captionframe.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/palette.h"
#include "widgets/picturebox.h"
#include "widgets/pushbutton.h"
#include "widgets/twips.h"

#include <array>

namespace {

const QPoint questionPlace = Twips::point(150, 150);

// What sets the three windows apart; all else they share.
struct WindowLayout
{
    QSize clientSize;
    // The font of the controls that have none of their own.
    QFont (*windowFont)();
    // The question text, in the frame.
    QRect lblQ;
    // Pic lies in the frame, or on the window over the frame.
    bool picInFrame;
    // Relative to the parent that picInFrame selects. The first row's top of 1680 counts from the
    // frame, itself at 3000, so that box begins at 4680 in the client area; the second row's 4080
    // counts from the client area directly.
    QRect pic;
    // frmQ2 alone has the wide box Pic1, in the frame under its Pic.
    bool widePicture;
};

// frmQ1, frmQ2 and frmQ3.
const std::array<WindowLayout, 3> layouts { {
    { .clientSize = Twips::size(14145, 8595),
        .windowFont = [] { return Fonts::msSansSerif(11); },
        .lblQ = Twips::rect(120, 600, 13215, 3615),
        .picInFrame = true,
        .pic = Twips::rect(10440, 1680, 2895, 2655),
        .widePicture = false },
    { .clientSize = Twips::size(14115, 8565),
        .windowFont = [] { return Fonts::arial(24); },
        .lblQ = Twips::rect(120, 600, 13215, 3615),
        .picInFrame = false,
        .pic = Twips::rect(10080, 4080, 3615, 3255),
        .widePicture = true },
    { .clientSize = Twips::size(14115, 8565),
        .windowFont = [] { return Fonts::msSansSerif(11); },
        .lblQ = Twips::rect(120, 600, 13155, 3690),
        .picInFrame = false,
        .pic = Twips::rect(10440, 4200, 3255, 3135),
        .widePicture = false },
} };

// Rounds count from 1 and rows from 0, so round 2 takes layouts[1]. Any round outside 1 to 3 makes
// at() throw, which in the constructor happens before the base window is built.
const WindowLayout &layoutOf(int round)
{
    return layouts.at(round - 1);
}
} // namespace

QuestionWindow::QuestionWindow(Game &game, int round)
    : ChildWindow(game, QStringLiteral("frmQ%1").arg(round), QStringLiteral("Вопрос"),
        questionPlace, layoutOf(round).clientSize, Boxes::closeAndMinimise)
    , m_round(round)
{
    const WindowLayout &layout = layoutOf(round);
    setWindowIcon(Look::questionIcon());
    QWidget *area = client();
    // The table holds functions, not fonts, so its fonts are made here and not during static
    // initialisation. Children without a font of their own inherit this one.
    area->setFont(layout.windowFont());

    m_lblTour = new Label(QStringLiteral("lblTour"), Twips::rect(360, 600, 4815, 975),
        Fonts::arial(48), Palette::silver, Qt::AlignLeft | Qt::AlignTop, area);
    m_lblTour->setCaption(QStringLiteral("Тур %1").arg(round));

    m_lblTheem = new Label(QStringLiteral("lblTheem"), Twips::rect(480, 1800, 13335, 615),
        Fonts::arial(37), Palette::lightGrey, Qt::AlignLeft | Qt::AlignTop, area);
    m_lblTheem->setCaption(QStringLiteral("Тема: Задачи-шутки"));

    m_fraQ = new CaptionFrame(QStringLiteral("fraQ"), Twips::rect(360, 3000, 13455, 4455),
        Fonts::arial(27), Palette::lightGrey, area);
    m_fraQ->setCaption(QStringLiteral("Вопрос стоимостью 1 балл"));

    m_lblQ = new Label(QStringLiteral("lblQ"), layout.lblQ, Fonts::arial(24), Palette::white,
        Qt::AlignLeft | Qt::AlignTop, m_fraQ);
    m_lblQ->setWordWrap(true);

    // Picture boxes lie over the text; frmQ2's wide one sits in the frame, under its Pic.
    if (layout.widePicture) {
        m_pic1 = new PictureBox(QStringLiteral("Pic1"), Twips::rect(4800, 1440, 8535, 2895),
            PictureBox::Border::sunken, Palette::white, m_fraQ);
        m_pic1->hide();
    }
    // Made after the frame and the text because later siblings stack higher in Qt; made earlier,
    // the box would lie beneath them.
    m_pic = new PictureBox(QStringLiteral("Pic"), layout.pic, PictureBox::Border::sunken,
        Palette::white, layout.picInFrame ? static_cast<QWidget *>(m_fraQ) : area);
    m_pic->hide();

    m_cmdBack = new PushButton(QStringLiteral("cmdBack"), QStringLiteral("Назад"),
        Twips::rect(11520, 7560, 2295, 375), Fonts::msSansSerif(11), area);
    connect(m_cmdBack, &PushButton::clicked, this, &QuestionWindow::cmdBackClick);
    setEscapeButton(m_cmdBack);

    // Pic1 joins only where it exists, so the list never holds a null pointer.
    QList<QWidget *> order { m_cmdBack, m_pic };
    if (m_pic1) {
        order.append(m_pic1);
    }
    setTabOrder(order);
}

void QuestionWindow::hidePictureBoxes()
{
    m_pic->hide();
    if (m_pic1) {
        m_pic1->hide();
    }
}

void QuestionWindow::cmdBackClick()
{
    m_game.hide(m_game.questionWindow(m_round));
    m_game.show(m_game.board(m_round));
    hidePictureBoxes();
}

// The same return to the board as cmdBackClick, but without asking Game to hide this window.
void QuestionWindow::unload()
{
    m_game.show(m_game.board(m_round));
    hidePictureBoxes();
}
