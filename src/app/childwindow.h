// The base of the seven child windows: a fixed-size window inside the main window with a
// caption, a window menu of what the window can do, a dark blue client area that holds its
// controls, its own tab order, and an optional Esc button. Its load() runs when it is made, its
// unload() when the user closes it.
#pragma once

#include <QList>
#include <QMdiSubWindow>

class Game;
class PushButton;

class ChildWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    enum class Boxes { closeAndMinimise, closeOnly };

    // place: where the window's outer top-left corner stands in the main window's client area.
    ChildWindow(Game &game, const QString &objectName, const QString &caption, QPoint place,
        QSize clientSize, Boxes boxes);

    QPoint storedPlace() const { return m_place; }
    // The title, given to the window once it stands in the main window: every change of a
    // child window's parent, font and size before that would shorten the title to fit its
    // title bar anew, some thirty times.
    QString caption() const { return m_caption; }

    // The client area: every control of the window lies on it.
    QWidget *client() const { return m_client; }

    virtual void load() { }
    virtual void unload() { }

    // Focus: the first control in tab order that can take it, when the window is first shown;
    // afterwards it stays where the user left it, as long as that control can still take it.
    void focusOnShow();

    // The controls that can take the focus, in tab order; the others are left out.
    QList<QWidget *> tabOrder() const { return m_tabOrder; }

protected:
    void setTabOrder(const QList<QWidget *> &controls);
    void setEscapeButton(PushButton *button) { m_escapeButton = button; }

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

    Game &m_game;

private:
    static bool canTakeFocus(const QWidget *control);
    void keepFixedSize(bool fixed);
    void leaveOutStayOnTop();

    QWidget *m_client;
    QString m_caption;
    QPoint m_place;
    QList<QWidget *> m_tabOrder;
    PushButton *m_escapeButton = nullptr;
    bool m_shownBefore = false;
};
