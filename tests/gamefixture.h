// A started game for a test, with the end of the program recorded instead of carried out.
#pragma once

#include "app/game.h"
#include "app/mainwindow.h"
#include "boards/roundboard.h"
#include "questions/questionwindow.h"
#include "questions/surprisewindow.h"
#include "widgets/captionframe.h"
#include "widgets/fonts.h"
#include "widgets/gridline.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/picturebox.h"
#include "widgets/pushbutton.h"

#include <QApplication>
#include <QMdiArea>
#include <QTest>

#include <memory>

struct GameFixture
{
    int endings = 0;
    std::unique_ptr<Game> game;

    GameFixture()
    {
        Fonts::registerSubstitutes();
        Look::keepStandardIcons();
        game = std::make_unique<Game>([this] { ++endings; });
        game->start();
        QApplication::setActiveWindow(game->mainWindow());
        if (!QTest::qWaitForWindowActive(game->mainWindow())) {
            qWarning("the main window did not become active");
        }
    }

    RoundBoard *board(int round) const { return game->board(round).get(); }
    QuestionWindow *questionWindow(int round) const { return game->questionWindow(round).get(); }
    SurpriseWindow *surpriseWindow() const { return game->surpriseWindow().get(); }
    QMdiArea *area() const { return game->area(); }

    // The child windows that exist, in the order they were made.
    QList<QMdiSubWindow *> windows() const
    {
        return area()->subWindowList(QMdiArea::CreationOrder);
    }

    // Sends a key to whatever has the keyboard focus, as the user's keyboard would.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target) {
            target = QApplication::activeWindow();
        }
        QTest::keyClick(target, key, modifiers);
    }
};
