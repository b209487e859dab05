/*
 * Builds the surprise window, a heading over a picture with a button on top of it, and hides it
 * through Game when the button is clicked. Nothing here changes after construction, so the window
 * needs no resetting between showings.
 */
#include "surprisewindow.h"

#include "app/game.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/palette.h"
#include "widgets/picturebox.h"
#include "widgets/pushbutton.h"
#include "widgets/twips.h"

#include <QImage>

SurpriseWindow::SurpriseWindow(Game &game)
    : ChildWindow(game, QStringLiteral("frmCat"), QStringLiteral("Вопрос"), Twips::point(0, 0),
        Twips::size(7350, 6450), Boxes::closeOnly)
{
    setWindowIcon(Look::questionIcon());
    QWidget *area = client();
    area->setFont(Fonts::msSansSerif(11));

    m_lblCat = new Label(QStringLiteral("lblCat"), Twips::rect(600, 120, 6135, 735),
        Fonts::arial(32), Palette::lightGrey, Qt::AlignHCenter | Qt::AlignTop, area);
    m_lblCat->setCaption(QStringLiteral("Кот в мешке!"));

    m_picture1 = new PictureBox(QStringLiteral("Picture1"), Twips::rect(0, 840, 7575, 5895),
        PictureBox::Border::none, Palette::darkBlue, area);
    // Decoded when the window is first made, never at start-up, and once: a window made
    // afresh after a close shows the same picture.
    static const QImage surprise(QStringLiteral(":/assets/surprise.jpg"));
    // If the image could not be read it is null, and the box then paints only its dark blue
    // background.
    m_picture1->setPicture(surprise);

    // Picture1's rectangle covers this one, so the button must be made after it to stack above it
    // and stay visible.
    m_cmdBack = new PushButton(QStringLiteral("cmdBack"), QStringLiteral("Назад"),
        Twips::rect(4800, 5880, 2295, 375), Fonts::msSansSerif(11), area);
    connect(m_cmdBack, &PushButton::clicked, this, &SurpriseWindow::cmdBackClick);
    setEscapeButton(m_cmdBack);

    setTabOrder({ m_picture1, m_cmdBack });
}

// Unlike a question window's button, this one shows no board.
void SurpriseWindow::cmdBackClick()
{
    m_game.hide(m_game.surpriseWindow());
}
