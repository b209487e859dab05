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

namespace {

const QPoint questionPlace = Twips::point(150, 150);

QSize clientSize(int round)
{
    return round == 1 ? Twips::size(14145, 8595) : Twips::size(14115, 8565);
}
} // namespace

QuestionWindow::QuestionWindow(Game &game, int round)
    : ChildWindow(game, QStringLiteral("frmQ%1").arg(round), QStringLiteral("Вопрос"),
        questionPlace, clientSize(round), Boxes::closeAndMinimise)
    , m_round(round)
{
    setWindowIcon(Look::questionIcon());
    QWidget *area = client();
    area->setFont(round == 2 ? Fonts::arial(24) : Fonts::msSansSerif(11));

    m_lblTour = new Label(QStringLiteral("lblTour"), Twips::rect(360, 600, 4815, 975),
        Fonts::arial(48), Palette::silver, Qt::AlignLeft | Qt::AlignTop, area);
    m_lblTour->setCaption(QStringLiteral("Тур %1").arg(round));

    m_lblTheem = new Label(QStringLiteral("lblTheem"), Twips::rect(480, 1800, 13335, 615),
        Fonts::arial(37), Palette::lightGrey, Qt::AlignLeft | Qt::AlignTop, area);
    m_lblTheem->setCaption(QStringLiteral("Тема: Задачи-шутки"));

    m_fraQ = new CaptionFrame(QStringLiteral("fraQ"), Twips::rect(360, 3000, 13455, 4455),
        Fonts::arial(27), Palette::lightGrey, area);
    m_fraQ->setCaption(QStringLiteral("Вопрос стоимостью 1 балл"));

    const QRect textRect
        = round == 3 ? Twips::rect(120, 600, 13155, 3690) : Twips::rect(120, 600, 13215, 3615);
    m_lblQ = new Label(QStringLiteral("lblQ"), textRect, Fonts::arial(24), Palette::white,
        Qt::AlignLeft | Qt::AlignTop, m_fraQ);
    m_lblQ->setWordWrap(true);

    // Picture boxes lie over the text; frmQ2's wide one sits in the frame, under its Pic.
    if (round == 2) {
        m_pic1 = new PictureBox(QStringLiteral("Pic1"), Twips::rect(4800, 1440, 8535, 2895),
            PictureBox::Border::sunken, Palette::white, m_fraQ);
        m_pic1->hide();
    }
    switch (round) {
    case 1:
        m_pic = new PictureBox(QStringLiteral("Pic"), Twips::rect(10440, 1680, 2895, 2655),
            PictureBox::Border::sunken, Palette::white, m_fraQ);
        break;
    case 2:
        m_pic = new PictureBox(QStringLiteral("Pic"), Twips::rect(10080, 4080, 3615, 3255),
            PictureBox::Border::sunken, Palette::white, area);
        break;
    default:
        m_pic = new PictureBox(QStringLiteral("Pic"), Twips::rect(10440, 4200, 3255, 3135),
            PictureBox::Border::sunken, Palette::white, area);
        break;
    }
    m_pic->hide();

    m_cmdBack = new PushButton(QStringLiteral("cmdBack"), QStringLiteral("Назад"),
        Twips::rect(11520, 7560, 2295, 375), Fonts::msSansSerif(11), area);
    connect(m_cmdBack, &PushButton::clicked, this, &QuestionWindow::cmdBackClick);
    setEscapeButton(m_cmdBack);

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

void QuestionWindow::unload()
{
    m_game.show(m_game.board(m_round));
    hidePictureBoxes();
}
