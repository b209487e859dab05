// The game: the main window and the slots of the seven child windows, with the operations
// that every part of the program acts on windows through (show, hide, end the program).
// Only the user closes a window. Nothing else makes a window.
#pragma once

#include "windowslot.h"

#include <array>
#include <functional>
#include <memory>

class ChildWindow;
class MainWindow;
class QMdiArea;
class QuestionWindow;
class RoundBoard;
class SurpriseWindow;

class Game
{
public:
    using EndAction = std::function<void()>;

    // The program's own end action ends the process at once with exit code 0; tests give
    // one of their own.
    explicit Game(EndAction endAction = endProcess);
    ~Game();
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    // Makes the main window, runs its load() (which shows board 1), shows it maximised.
    void start();

    MainWindow *mainWindow() const { return m_main.get(); }
    QMdiArea *area() const;

    WindowSlot<RoundBoard> &board(int round) { return m_boards.at(round - 1); }
    WindowSlot<QuestionWindow> &questionWindow(int round)
    {
        return m_questionWindows.at(round - 1);
    }
    WindowSlot<SurpriseWindow> &surpriseWindow() { return m_surpriseWindow; }

    template <class Window> Window &show(WindowSlot<Window> &slot)
    {
        Window &window = slot.use();
        showWindow(window);
        return window;
    }

    template <class Window> Window &hide(WindowSlot<Window> &slot)
    {
        Window &window = slot.use();
        hideWindow(window);
        return window;
    }

    // A question button's click on the board of a round.
    void openQuestion(int round, int index);

    // A child window has just been hidden or is being closed: the keyboard focus must not
    // stay in it.
    void handOnFocus(ChildWindow &hidden);

    void endProgram();
    bool hasEnded() const { return m_ended; }

    static void endProcess();

private:
    template <class Window, class... Args> Window *make(Args &&...args);
    void showWindow(ChildWindow &window);
    void hideWindow(ChildWindow &window);

    EndAction m_endAction;
    bool m_ended = false;
    std::unique_ptr<MainWindow> m_main;
    std::array<WindowSlot<RoundBoard>, 3> m_boards;
    std::array<WindowSlot<QuestionWindow>, 3> m_questionWindows;
    WindowSlot<SurpriseWindow> m_surpriseWindow;
};
