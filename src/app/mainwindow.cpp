#include "mainwindow.h"

#include "boards/roundboard.h"
#include "game.h"
#include "widgets/palette.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>

namespace {
const QSize restoredClientSize = Twips::size(15075, 10185);
} // namespace

MainWindow::MainWindow(Game &game)
    : m_game(game)
    , m_area(new QMdiArea)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Баллотека"));
    m_area->setObjectName(QStringLiteral("frmMainClient"));
    m_area->setBackground(QColor(Palette::silver));
    setCentralWidget(m_area);

    resize(restoredClientSize);
    // The frame is not known before the window is shown, and a window manager may add it only
    // once it maps the window: the first restore places the window by the frame it has then.
    m_placedFrame = centredPlace();
    move(*m_placedFrame);
}

QPoint MainWindow::centredFrame(const QRect &available, QSize clientSize, const QMargins &frame)
{
    const QSize frameSize = clientSize.grownBy(frame);
    return QPoint(available.left() + qMax(0, (available.width() - frameSize.width()) / 2),
        available.top() + qMax(0, (available.height() - frameSize.height()) / 2));
}

QPoint MainWindow::centredPlace() const
{
    const QScreen *screen = this->screen();
    if (!screen) {
        return frameGeometry().topLeft();
    }
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return centredFrame(screen->availableGeometry(), restoredClientSize, frame);
}

void MainWindow::placeOnFirstRestore()
{
    if (!m_placedFrame || !isVisible()) {
        return;
    }
    const Qt::WindowStates notRestored
        = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (windowState() & notRestored) {
        // Maximised or minimised after it has been restored, the first restore is over.
        if (m_restoredOnce) {
            m_placedFrame.reset();
        }
        return;
    }
    m_restoredOnce = true;
    // Brought back where it was placed at start, the window stands there by a frame unknown
    // then. The window manager may move and resize it in separate steps: only the restored
    // size at that place counts. A window put anywhere else stays where the user put it.
    if (size() == restoredClientSize && frameGeometry().topLeft() == *m_placedFrame) {
        const QPoint centred = centredPlace();
        const QPoint placed = *m_placedFrame;
        m_placedFrame.reset();
        if (centred != placed) {
            move(centred);
        }
    }
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    placeOnFirstRestore();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeOnFirstRestore();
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
