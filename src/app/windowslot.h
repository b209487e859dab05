// One window name for the whole run: empty until the window's first use, then holding the
// one window of that name until the user closes it, and empty again after that.
#pragma once

#include <QPointer>

#include <functional>
#include <utility>

template <class Window> class WindowSlot
{
public:
    using Factory = std::function<Window *()>;

    explicit WindowSlot(Factory make)
        : m_make(std::move(make))
    {
    }

    // The window, or nullptr while the slot is empty.
    Window *get() const { return m_window.data(); }

    // The window, made from its initial layout first if the slot is empty; its load() runs
    // before this returns.
    Window &use()
    {
        if (!m_window) {
            m_window = m_make();
            m_window->load();
        }
        return *m_window;
    }

private:
    Factory m_make;
    QPointer<Window> m_window;
};
