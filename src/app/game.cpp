#include "game.h"

#include "boards/roundboard.h"
#include "mainwindow.h"
#include "questions/opening.h"
#include "questions/questionwindow.h"
#include "questions/surprisewindow.h"

#include <QApplication>
#include <QMdiArea>

#include <cstdio>
#include <cstdlib>

Game::Game(EndAction endAction)
    : m_endAction(std::move(endAction))
    , m_boards { WindowSlot<RoundBoard>([this] { return make<RoundBoard>(1); }),
        WindowSlot<RoundBoard>([this] { return make<RoundBoard>(2); }),
        WindowSlot<RoundBoard>([this] { return make<RoundBoard>(3); }) }
    , m_questionWindows { WindowSlot<QuestionWindow>([this] { return make<QuestionWindow>(1); }),
        WindowSlot<QuestionWindow>([this] { return make<QuestionWindow>(2); }),
        WindowSlot<QuestionWindow>([this] { return make<QuestionWindow>(3); }) }
    , m_surpriseWindow([this] { return make<SurpriseWindow>(); })
{
}

Game::~Game() = default;

void Game::start()
{
    m_main = std::make_unique<MainWindow>(*this);
    m_main->load();
    m_main->showMaximized();
}

QMdiArea *Game::area() const
{
    return m_main ? m_main->area() : nullptr;
}

template <class Window, class... Args> Window *Game::make(Args &&...args)
{
    auto *window = new Window(*this, std::forward<Args>(args)...);
    // A window made by a hide must end that hide unseen, so it is added hidden.
    window->hide();
    area()->addSubWindow(window);
    window->move(window->storedPlace());
    window->setWindowTitle(window->caption());
    return window;
}

void Game::showWindow(ChildWindow &window)
{
    // A window that is shown comes into view: a minimised one is restored.
    if (window.isMinimized()) {
        window.showNormal();
    }
    window.show();
    window.raise();
    area()->setActiveSubWindow(&window);
    window.focusOnShow();
}

void Game::hideWindow(ChildWindow &window)
{
    if (!window.isHidden()) {
        window.hide();
    }
}

void Game::handOnFocus(ChildWindow &hidden)
{
    // The MDI area would leave the keyboard focus in a window that was hidden or closed while
    // it was active, where keys would reach controls nobody sees: hand it to the front-most
    // window still shown, or to none.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && !hidden.isAncestorOf(focus)) {
        return;
    }
    if (focus && hidden.isAncestorOf(focus)) {
        focus->clearFocus();
    }
    const QList<QMdiSubWindow *> stacking = area()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
        auto *shown = qobject_cast<ChildWindow *>(*it);
        if (shown && shown != &hidden && !shown->isHidden()) {
            area()->setActiveSubWindow(shown);
            shown->focusOnShow();
            return;
        }
    }
    area()->setActiveSubWindow(nullptr);
}

void Game::openQuestion(int round, int index)
{
    Opening::open(*this, round, index);
}

void Game::endProgram()
{
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_endAction();
}

void Game::endProcess()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
