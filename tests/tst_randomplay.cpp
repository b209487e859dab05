// Random play: games of seeded random user actions (clicks, keys, close boxes, minimise and
// restore, round switches), with the game's invariants checked after every action. A failure
// prints the game's seed and every step that led to it. BALLOTEKA_RANDOM_SEED sets the seed
// of the first game (the others follow it), to replay a failure or to play other games.
#include "gamefixture.h"
#include "questions/questionbank.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSet>

#include <array>

namespace {
constexpr quint32 defaultSeed = 20261226;
// Each game is a data row with its own seed, the seeds being consecutive: 8 games run from the
// first seed to the first plus 7.
constexpr int games = 8;
constexpr int stepsPerGame = 500;

// Names a widget for the log as window.name, with the index added for a control that has one, such
// as cmdQ(7) after the window's name. The search starts at the parent, so a window itself gives
// its bare name. Null is accepted, since there may be no focus widget to describe.
QString describe(const QWidget *widget)
{
    if (!widget) {
        return QStringLiteral("nothing");
    }
    QString name = widget->objectName();
    if (const QVariant index = widget->property("index"); index.isValid()) {
        name += QStringLiteral("(%1)").arg(index.toInt());
    }
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow *>(up)) {
            return up->objectName() + u'.' + name;
        }
    }
    return name;
}

// Starts at the widget itself, so a window is its own answer. Gives null for null and for a widget
// outside the child windows.
QMdiSubWindow *windowOf(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *window = qobject_cast<QMdiSubWindow *>(up)) {
            return window;
        }
    }
    return nullptr;
}

// One game: a started game, a random source, what has been seen so far, and the log.
class RandomGame
{
public:
    // The seed fixes the whole run: each choice in act() is drawn from m_random, so a draw added,
    // removed or moved there changes the games that existing seeds stand for.
    explicit RandomGame(quint32 seed)
        : m_random(seed)
    {
    }

    // Plays one random action and checks every invariant; false once one is broken.
    bool step(int number);
    // Brings a board into view if none is, closes it, and checks that the program ends.
    bool end();

    QString failure() const { return m_failure; }
    QStringList log() const { return m_log; }

private:
    QList<PushButton *> clickableButtons() const;
    QList<ChildWindow *> shownWindows() const;
    void act();
    void click(PushButton *button);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const char *name);
    bool check();
    bool fail(const QString &why);
    QString expectedCaption(int round, const char *control) const;

    GameFixture m_f;
    QRandomGenerator m_random;
    QStringList m_log;
    QString m_failure;
    // The button that the current action pressed, if it pressed one.
    QPointer<PushButton> m_pressed;
    // Cells known to have left their board, at position round - 1. Cells are added and not taken
    // out, so one that shows up again is noticed.
    std::array<QSet<int>, 3> m_hiddenCells;
    // The question window of each round as last seen, and the cell it was last filled from.
    std::array<QPointer<QuestionWindow>, 3> m_seenWindows;
    // -1 stands for no question opened in the present window.
    std::array<int, 3> m_shownCell { -1, -1, -1 };
};

QList<PushButton *> RandomGame::clickableButtons() const
{
    // Only what the user can reach: shown, enabled, and not under another window.
    QList<PushButton *> buttons;
    QMainWindow *main = m_f.game->mainWindow();
    for (PushButton *button : main->findChildren<PushButton *>()) {
        // Asks the button's window without testing for null, so each visible, enabled PushButton
        // has to sit inside a child window.
        if (!button->isVisible() || !button->isEnabled() || windowOf(button)->isMinimized()) {
            continue;
        }
        // If another window covers the button's centre, or the centre is scrolled or clipped out
        // of view, childAt() gives something else and the button is left out.
        if (main->childAt(button->mapTo(main, button->rect().center())) == button) {
            buttons.append(button);
        }
    }
    return buttons;
}

// A minimised window is still visible to Qt and so is in this list; callers that care test
// isMinimized() themselves. The cast expects each child window to be a ChildWindow, as it would
// put a null in the list otherwise.
QList<ChildWindow *> RandomGame::shownWindows() const
{
    QList<ChildWindow *> windows;
    for (QMdiSubWindow *window : m_f.windows()) {
        if (window->isVisible()) {
            windows.append(qobject_cast<ChildWindow *>(window));
        }
    }
    return windows;
}

void RandomGame::click(PushButton *button)
{
    // Logged before the click, because the click may hide or destroy the button that is being
    // described.
    m_log << QStringLiteral("click %1").arg(describe(button));
    m_pressed = button;
    QTest::mouseClick(button, Qt::LeftButton);
}

void RandomGame::press(Qt::Key key, Qt::KeyboardModifiers modifiers, const char *name)
{
    // Read before the key is sent, since the key may move the focus.
    QWidget *focus = QApplication::focusWidget();
    m_log << QStringLiteral("%1 on %2").arg(QLatin1String(name), describe(focus));
    // Enter and Space press the focused button, so they count as a press like a click does. The
    // cast gives null when the focus is on something else, such as a picture box.
    if (key == Qt::Key_Return || key == Qt::Key_Space) {
        m_pressed = qobject_cast<PushButton *>(focus);
    }
    GameFixture::key(key, modifiers);
}

// The roll from 0 to 99 sets the weights: 40 in 100 for a click on any button, 10 for a round
// switch, 30 for a key, 7 for a close box, 6 for minimising and 7 for restoring. A choice with
// nothing to act on falls through to Tab at the end, so each call adds exactly one log line, which
// step() relies on.
void RandomGame::act()
{
    const QList<ChildWindow *> shown = shownWindows();
    const int roll = m_random.bounded(100);
    if (roll < 40) {
        const QList<PushButton *> buttons = clickableButtons();
        if (!buttons.isEmpty()) {
            // bounded(n) gives 0 to n - 1, a valid position as long as the list isn't empty, hence
            // the test before it.
            click(buttons.at(m_random.bounded(int(buttons.size()))));
            return;
        }
    } else if (roll < 50) {
        QList<PushButton *> switches;
        for (PushButton *button : clickableButtons()) {
            // Round switches get a share of their own, as they would seldom be picked from among
            // the many question buttons.
            if (button->objectName().endsWith(u"Tour")) {
                switches.append(button);
            }
        }
        if (!switches.isEmpty()) {
            click(switches.at(m_random.bounded(int(switches.size()))));
            return;
        }
    } else if (roll < 80) {
        // Five equal cases, so each key gets 6 of the 100 rolls; the value 4 lands in the default,
        // Esc.
        switch (m_random.bounded(5)) {
        case 0:
            return press(Qt::Key_Tab, Qt::NoModifier, "Tab");
        case 1:
            return press(Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab");
        case 2:
            return press(Qt::Key_Return, Qt::NoModifier, "Enter");
        case 3:
            return press(Qt::Key_Space, Qt::NoModifier, "Space");
        default:
            return press(Qt::Key_Escape, Qt::NoModifier, "Esc");
        }
    } else if (roll < 87) {
        // The close box of a question window or of the surprise window; a board's would end
        // the game, which only the last step does.
        QList<ChildWindow *> closable;
        for (ChildWindow *window : shown) {
            if (!qobject_cast<RoundBoard *>(window)) {
                closable.append(window);
            }
        }
        if (!closable.isEmpty()) {
            ChildWindow *window = closable.at(m_random.bounded(int(closable.size())));
            m_log << QStringLiteral("close box of %1").arg(window->objectName());
            window->close();
            return;
        }
    } else if (roll < 93) {
        QList<ChildWindow *> minimisable;
        for (ChildWindow *window : shown) {
            // Only a window that offers a minimise button can be minimised by the user, so the
            // others are passed over.
            if (!window->isMinimized() && (window->windowFlags() & Qt::WindowMinimizeButtonHint)) {
                minimisable.append(window);
            }
        }
        if (!minimisable.isEmpty()) {
            ChildWindow *window = minimisable.at(m_random.bounded(int(minimisable.size())));
            m_log << QStringLiteral("minimise %1").arg(window->objectName());
            window->showMinimized();
            return;
        }
    } else {
        QList<ChildWindow *> minimised;
        for (ChildWindow *window : shown) {
            if (window->isMinimized()) {
                minimised.append(window);
            }
        }
        if (!minimised.isEmpty()) {
            ChildWindow *window = minimised.at(m_random.bounded(int(minimised.size())));
            m_log << QStringLiteral("restore %1").arg(window->objectName());
            window->showNormal();
            return;
        }
    }
    press(Qt::Key_Tab, Qt::NoModifier, "Tab");
}

bool RandomGame::step(int number)
{
    // Must be cleared before act(), or a button pressed in an earlier step would excuse a cell
    // that vanishes in this one.
    m_pressed = nullptr;
    act();
    m_log.last().prepend(QStringLiteral("%1: ").arg(number));
    // The user's next action comes after the event loop has had its turn.
    QCoreApplication::processEvents();
    // Destroys the windows closed in this step, which clears the QPointers to them before check()
    // compares windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return check();
}

// Returns false each time, so that a check can record its reason and leave in one statement.
bool RandomGame::fail(const QString &why)
{
    m_failure = why;
    return false;
}

// Takes rounds from 1 and needs a cell number of 0 or more in m_shownCell, which check() makes
// sure of first. A name other than the first two is taken to mean the question text.
QString RandomGame::expectedCaption(int round, const char *control) const
{
    const int index = m_shownCell.at(round - 1);
    const QuestionBank::Entry *entry = QuestionBank::find(round, index);
    if (qstrcmp(control, "lblTheem") == 0) {
        return QuestionBank::questionWindowLabel(round, index);
    }
    if (qstrcmp(control, "fraQ") == 0) {
        return QuestionBank::valueCaption(QuestionBank::value(index));
    }
    return QuestionBank::text(*entry);
}

// Stops at the first broken rule, so one reason is kept. The order counts: the pass over the
// question buttons finds which cell was opened in this step, and the captions at the end are
// compared with that cell.
bool RandomGame::check()
{
    if (m_f.endings != 0) {
        return fail(QStringLiteral("the program ended"));
    }

    int boardsShown = 0;
    bool questionInView = false;
    for (int round = 1; round <= 3; ++round) {
        if (RoundBoard *board = m_f.board(round); board && board->isVisible()) {
            ++boardsShown;
        }
        // A minimised question window does not count as in view, so a board may be shown beside
        // it.
        if (QuestionWindow *window = m_f.questionWindow(round);
            window && window->isVisible() && !window->isMinimized()) {
            questionInView = true;
        }
    }
    if (boardsShown > 1) {
        return fail(QStringLiteral("%1 boards are shown").arg(boardsShown));
    }
    if (questionInView && boardsShown > 0) {
        return fail(QStringLiteral("a board is shown with a question window in view"));
    }

    // A question button leaves its board for good, and only when it is pressed.
    int openedRound = 0;
    int openedIndex = -1;
    for (int round = 1; round <= 3; ++round) {
        RoundBoard *board = m_f.board(round);
        if (!board) {
            continue;
        }
        // A reference, so the insert below is remembered for later steps.
        QSet<int> &hidden = m_hiddenCells.at(round - 1);
        for (int index = 0; index < board->questionCount(); ++index) {
            PushButton *button = board->cmdQ(index);
            // isHidden() is the button's own state. On a board that is out of view no button is
            // visible, and a test for visibility would take all its cells as gone.
            if (!button->isHidden()) {
                if (hidden.contains(index)) {
                    return fail(QStringLiteral("%1 came back").arg(describe(button)));
                }
                continue;
            }
            if (hidden.contains(index)) {
                continue;
            }
            // A step presses one button at most, so a second cell that disappears in the same step
            // fails here as well.
            if (button != m_pressed) {
                return fail(QStringLiteral("%1 left its board unpressed").arg(describe(button)));
            }
            hidden.insert(index);
            openedRound = round;
            openedIndex = index;
        }
    }
    // The reverse rule: a pressed question button must be gone. The name test leaves out the other
    // buttons, which stay where they are.
    if (m_pressed && m_pressed->objectName() == u"cmdQ" && !m_pressed->isHidden()) {
        return fail(QStringLiteral("%1 stayed on its board when pressed").arg(describe(m_pressed)));
    }

    const QList<QMdiSubWindow *> windows = m_f.windows();
    // Seven is three boards, three question windows and the surprise window.
    if (windows.size() > 7) {
        return fail(QStringLiteral("%1 windows exist besides the main window").arg(windows.size()));
    }
    QSet<QString> names;
    for (QMdiSubWindow *window : windows) {
        if (names.contains(window->objectName())) {
            return fail(QStringLiteral("two windows named %1").arg(window->objectName()));
        }
        names.insert(window->objectName());
    }

    // No focus at all is accepted. A focus widget outside the child windows has no window to test,
    // so just its own visibility counts.
    if (QWidget *focus = QApplication::focusWidget()) {
        QMdiSubWindow *window = windowOf(focus);
        if (!focus->isVisible() || (window && !window->isVisible())) {
            return fail(QStringLiteral("the focus is on %1, which is hidden").arg(describe(focus)));
        }
    }

    for (int round = 1; round <= 3; ++round) {
        QuestionWindow *window = m_f.questionWindow(round);
        // The round is compared first, so find() is not called with the -1 that stands for no
        // opened cell. A surprise cell does not fill the round's question window, so it leaves the
        // remembered cell alone.
        const bool opened
            = openedRound == round && !QuestionBank::find(round, openedIndex)->surprise;
        if (opened) {
            // Say cell 7 was opened and its window then closed: the seen pointer and the window
            // are both null, so the 7 stays but is not read. If a new window appears with no
            // question opened in it, the pointers differ, the number becomes -1, and showing that
            // window fails below.
            m_shownCell.at(round - 1) = openedIndex;
        } else if (window != m_seenWindows.at(round - 1)) {
            m_shownCell.at(round - 1) = -1;
        }
        m_seenWindows.at(round - 1) = window;
        // Minimised windows are visible to Qt and go on to the caption checks too.
        if (!window || !window->isVisible()) {
            continue;
        }
        if (m_shownCell.at(round - 1) < 0) {
            return fail(QStringLiteral("frmQ%1 is shown with no question opened in it").arg(round));
        }
        const QList<std::pair<const char *, QString>> captions {
            { "lblTheem", window->lblTheem()->caption() },
            { "fraQ", window->fraQ()->caption() },
            { "lblQ", window->lblQ()->caption() },
        };
        for (const auto &[control, caption] : captions) {
            const QString expected = expectedCaption(round, control);
            if (caption != expected) {
                return fail(QStringLiteral("frmQ%1.%2 reads \"%3\" for cell %4, not \"%5\"")
                                .arg(round)
                                .arg(QLatin1String(control), caption)
                                .arg(m_shownCell.at(round - 1))
                                .arg(expected));
            }
        }
    }
    return true;
}

bool RandomGame::end()
{
    // Only a board in view can be closed by its close box: a question window in view goes
    // back to its board first.
    auto boardShown = [this]() -> RoundBoard * {
        // Gives the first board in view, or null; boards not made yet are passed over.
        for (int round = 1; round <= 3; ++round) {
            if (RoundBoard *board = m_f.board(round); board && board->isVisible()) {
                return board;
            }
        }
        return nullptr;
    };
    if (!boardShown()) {
        for (ChildWindow *window : shownWindows()) {
            if (qobject_cast<QuestionWindow *>(window)) {
                m_log << QStringLiteral("end: close box of %1").arg(window->objectName());
                window->close();
                QCoreApplication::processEvents();
                // One board is enough, and closing has changed which windows are shown, so the
                // rest of the list is out of date.
                break;
            }
        }
    }
    RoundBoard *board = boardShown();
    if (!board) {
        return fail(QStringLiteral("no board to close at the end"));
    }
    m_log << QStringLiteral("end: close box of %1").arg(board->objectName());
    board->close();
    // No events are handled between close() and this test, so the ending has to be counted during
    // the close itself.
    if (m_f.endings != 1) {
        return fail(QStringLiteral("closing %1 did not end the program").arg(board->objectName()));
    }
    return true;
}
} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT
private slots:
    void play_data();
    void play();
};

void TestRandomPlay::play_data()
{
    QTest::addColumn<quint32>("seed");
    bool given = false;
    // "given" stays false when the variable is unset or is not a whole number, and the default is
    // used then. With the value 5 the games have seeds 5 to 12, so the seed of a failed game
    // replays it as the first row.
    const quint32 first = qEnvironmentVariableIntValue("BALLOTEKA_RANDOM_SEED", &given);
    for (int game = 0; game < games; ++game) {
        const quint32 seed = (given ? first : defaultSeed) + game;
        QTest::addRow("seed %u", seed) << seed;
    }
}

void TestRandomPlay::play()
{
    QFETCH(quint32, seed);
    RandomGame game(seed);
    bool ok = true;
    // A broken rule ends the game at once, so the last line of the log is the action that caused
    // it.
    for (int step = 1; ok && step <= stepsPerGame; ++step) {
        ok = game.step(step);
    }
    // Not run after a failure, which keeps the first reason and the log as they were.
    ok = ok && game.end();
    if (!ok) {
        qWarning().noquote() << QStringLiteral("Random play failed with seed %1 (replay with "
                                               "BALLOTEKA_RANDOM_SEED=%1), after these steps:")
                                    .arg(seed);
        for (const QString &line : game.log()) {
            // noquote() keeps the log line free of quotation marks and escapes.
            qWarning().noquote() << "  " << line;
        }
        // Comes after the log is printed, because QVERIFY2 leaves the function when it fails.
        QVERIFY2(false, qPrintable(game.failure()));
    }
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
