#include "mainwindow.h"

#include "boards/roundboard.h"
#include "game.h"
#include "widgets/palette.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

MainWindow::MainWindow(Game &game)
    : m_game(game)
    , m_area(new QMdiArea)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Баллотека"));
    m_area->setObjectName(QStringLiteral("frmMainClient"));
    m_area->setBackground(QColor(Palette::silver));
    setCentralWidget(m_area);

    // Restored, the window stands centred with a client area of 15075 × 10185 twips.
    resize(Twips::size(15075, 10185));
    if (const QScreen *screen = this->screen()) {
        QRect placed(QPoint(), frameGeometry().size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

void MainWindow::load()
{
    m_game.show(m_game.board(1));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window closes its child windows one after another in the order they
    // were made; the first board among them ends the program, and nothing runs after that.
    const QList<QMdiSubWindow *> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *window : windows) {
        if (m_game.hasEnded()) {
            break;
        }
        window->close();
    }
    if (m_game.hasEnded()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
