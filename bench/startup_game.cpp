// The game's own start-up, as the program does it, ended after the first painted frame of
// board 1.
#include "firstframe.h"

#include "app/game.h"
#include "boards/roundboard.h"
#include "widgets/fonts.h"
#include "widgets/look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::registerSubstitutes();
    Look::keepStandardIcons();
    Game game;
    game.start();
    FirstFrame::exitAfterPaint(game.board(1).get());
    return app.exec();
}
