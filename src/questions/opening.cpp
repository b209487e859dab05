/*
 * Turns a click on a board's question button into a filled question window or, for a surprise
 * cell, the surprise window. The board gives way to the question window before the entry is looked
 * up, so the surprise branch has to swap them back. Both branches hide the clicked button.
 */
#include "opening.h"

#include "app/game.h"
#include "boards/roundboard.h"
#include "pictureloader.h"
#include "questionbank.h"
#include "questionwindow.h"
#include "surprisewindow.h"
#include "widgets/captionframe.h"
#include "widgets/label.h"
#include "widgets/picturebox.h"
#include "widgets/pushbutton.h"

namespace {
void showPicture(PictureBox &box, const QString &fileName)
{
    // Shown before the outcome is known, since the box carries either the picture or the message
    // about it.
    box.show();
    const PictureLoader::Result result = PictureLoader::load(fileName);
    if (result.problem == PictureLoader::Problem::none) {
        box.setPicture(result.image);
        return;
    }
    // A picture that cannot be read costs the question its picture, never the game.
    box.setMessage(PictureLoader::message(fileName, result.problem));
    PictureLoader::reportToStderr(fileName, result.problem);
}
} // namespace

namespace Opening {
void open(Game &game, int round, int index)
{
    QuestionWindow &window = game.show(game.questionWindow(round));
    RoundBoard &board = game.hide(game.board(round));
    const QuestionBank::Entry *entry = QuestionBank::find(round, index);
    if (!entry) {
        return;
    }

    if (entry->surprise) {
        game.show(game.board(round));
        game.hide(game.questionWindow(round));
        game.show(game.surpriseWindow());
        board.cmdQ(index)->hide();
        return;
    }

    window.lblTheem()->setCaption(QuestionBank::questionWindowLabel(round, index));
    window.fraQ()->setCaption(QuestionBank::valueCaption(QuestionBank::value(index)));
    window.lblQ()->setCaption(QuestionBank::text(*entry));
    board.cmdQ(index)->hide();
    // A null picture means the question has text only, and neither box is touched.
    if (entry->picture) {
        PictureBox *box = entry->box == QuestionBank::Box::pic1 ? window.pic1() : window.pic();
        showPicture(*box, QString::fromLatin1(entry->picture));
    }
}
} // namespace Opening
