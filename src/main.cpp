#include "app/game.h"
#include "questions/pictureloader.h"
#include "widgets/fonts.h"
#include "widgets/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // QApplication takes the toolkit's own options; the game has none and ignores the rest.
    QApplication app(argc, argv);

    // The toolkit's own words (a child window's menu, the tips on its title bar buttons) in
    // Russian, like the rest of the game, wherever Qt's translations are installed.
    QTranslator qtWords;
    if (qtWords.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtWords);
    }

    Fonts::registerSubstitutes();
    Look::keepStandardIcons();
    PictureLoader::setUp();
    Game game;
    game.start();
    return app.exec();
}
