#include "app/game.h"
#include "widgets/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // QApplication takes the toolkit's own options; the game has none and ignores the rest.
    QApplication app(argc, argv);
    Fonts::registerSubstitutes();
    Game game;
    game.start();
    return app.exec();
}
