#include "childwindow.h"

#include "game.h"
#include "widgets/palette.h"
#include "widgets/pushbutton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>

ChildWindow::ChildWindow(Game &game, const QString &objectName, const QString &caption,
    QPoint place, QSize clientSize, Boxes boxes)
    : m_game(game)
    , m_client(new QWidget)
    , m_caption(caption)
    , m_place(place)
{
    setObjectName(objectName);
    // The fixed-size hint tells the window that nobody resizes it: neither its border nor its
    // menu offers that, whatever state the window is in.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (boxes == Boxes::closeAndMinimise) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose);
    leaveOutStayOnTop();

    m_client->setObjectName(objectName + QStringLiteral("Client"));
    m_client->setFixedSize(clientSize);
    Palette::fillBackground(m_client, Palette::darkBlue);
    setWidget(m_client);
    keepFixedSize(true);
}

void ChildWindow::leaveOutStayOnTop()
{
    // No window of the game stays on top of the others. That entry is the only one of the
    // window menu with a check mark; out of the menu, no state change brings it back.
    QMenu *menu = systemMenu();
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        if (entry->isCheckable()) {
            menu->removeAction(entry);
        }
    }
}

void ChildWindow::keepFixedSize(bool fixed)
{
    // A fixed single border: the window keeps the size its client area asks for, except
    // while it is minimised to its title bar.
    layout()->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetNoConstraint);
    if (!fixed) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    layout()->activate();
}

void ChildWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const bool minimised = isMinimized();
        keepFixedSize(!minimised);
        if (minimised) {
            resize(minimumSizeHint());
        }
    }
    QMdiSubWindow::changeEvent(event);
}

void ChildWindow::hideEvent(QHideEvent *event)
{
    QMdiSubWindow::hideEvent(event);
    // Only a hide of the window itself; the main window's minimising hides it too.
    if (isHidden()) {
        m_game.handOnFocus(*this);
    }
}

bool ChildWindow::canTakeFocus(const QWidget *control)
{
    return control->isVisible() && control->isEnabled();
}

void ChildWindow::setTabOrder(const QList<QWidget *> &controls)
{
    m_tabOrder = controls;
    for (qsizetype i = 1; i < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    }
}

void ChildWindow::focusOnShow()
{
    QWidget *current = m_client->focusWidget();
    const bool keep
        = m_shownBefore && current && m_tabOrder.contains(current) && canTakeFocus(current);
    m_shownBefore = true;
    if (keep) {
        current->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget *control : std::as_const(m_tabOrder)) {
        if (canTakeFocus(control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool ChildWindow::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab go round this window's own tab order and never leave the window.
    const qsizetype count = m_tabOrder.size();
    if (count == 0) {
        return false;
    }
    // Minimised, the window shows no control: the focus rests on the window itself, so that
    // no key reaches a control nobody sees.
    if (m_client->isHidden()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const qsizetype current = m_tabOrder.indexOf(QApplication::focusWidget());
    for (qsizetype step = 1; step <= count; ++step) {
        qsizetype i = current < 0 ? (next ? step - 1 : count - step)
                                  : (current + (next ? step : count - step)) % count;
        QWidget *candidate = m_tabOrder[i];
        if (canTakeFocus(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void ChildWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_escapeButton) {
        m_escapeButton->click();
        return;
    }
    // Ctrl+F4 and Ctrl+W close a child window on every platform.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    if (event->matches(QKeySequence::Close)
        || (ctrl && (event->key() == Qt::Key_F4 || event->key() == Qt::Key_W))) {
        close();
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    // Once the program has ended nothing more happens, and nothing is destroyed.
    if (m_game.hasEnded()) {
        event->ignore();
        return;
    }
    unload();
    if (m_game.hasEnded()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
