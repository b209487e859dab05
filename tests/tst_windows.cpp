// Windows and their lifecycle: start-up, making windows on first use, hiding, the user's
// close, and the end of the program.
#include "gamefixture.h"

#include <QMenu>
#include <QScreen>

namespace {
// Shows the window that a test row names and returns it. frmCat is tested first because its last
// character is no digit; frmQ comes before the fallback, which takes any other name for a board.
// Going through f.game->show again for a hidden window is what the "shown again" rows rely on.
ChildWindow &showWindow(GameFixture &f, const QString &name)
{
    if (name == u"frmCat") {
        return f.game->show(f.game->surpriseWindow());
    }
    // The round is the last character: "frmQ2" gives 2, and "frm3" gives 3.
    const int round = name.back().digitValue();
    if (name.startsWith(u"frmQ")) {
        return f.game->show(f.game->questionWindow(round));
    }
    return f.game->show(f.game->board(round));
}

// Shared by menuEntries and entry, so the found and the expected texts carry the same suffix and a
// greyed entry never equals a live one.
QString marked(const QString &text, bool enabled)
{
    return enabled ? text : text + QStringLiteral(" (greyed)");
}

// The entries of a window's menu that the user sees, a greyed one marked so.
QStringList menuEntries(QMdiSubWindow *window)
{
    QStringList entries;
    // The order of the actions is kept, so a comparison with the result also checks the order of
    // the menu.
    const QList<QAction *> actions = window->systemMenu()->actions();
    for (const QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator()) {
            entries << marked(action->text(), action->isEnabled());
        }
    }
    return entries;
}

// An entry as the toolkit words it, in whatever language it speaks.
QString entry(const char *text, bool enabled = true)
{
    // The text has to be the toolkit's own source string, ampersand included, because it is the
    // lookup key within the QMdiSubWindow context. Without a translation it comes back unchanged.
    return marked(QCoreApplication::translate("QMdiSubWindow", text), enabled);
}
} // namespace

// Qt Test runs the private slots in turn; a slot with a partner ending in _data runs once for each
// row that the partner adds. Each test that needs a game builds its own GameFixture, so no window
// or ending count carries over from one row to the next.
class TestWindows : public QObject
{
    Q_OBJECT
private slots:
    void startState();
    void mainWindowLook();
    void restoredFramePlace_data();
    void restoredFramePlace();
    void restoredWindowStaysWhereTheUserPutsIt_data();
    void restoredWindowStaysWhereTheUserPutsIt();
    void firstRoundSwitchMakesBothBoards();
    void hiddenBoardKeepsItsState();
    void closingABoardEndsTheProgram_data();
    void closingABoardEndsTheProgram();
    void closingTheMainWindowStopsAtTheFirstBoard();
    void focusLeavesAHiddenWindow();
    void childWindowsHaveFixedBordersAndTheirBoxes();
    void windowMenuOffersWhatTheWindowCan_data();
    void windowMenuOffersWhatTheWindowCan();
};

void TestWindows::startState()
{
    GameFixture f;
    QVERIFY(f.game->mainWindow()->isMaximized());
    QCOMPARE(f.windows().size(), 1);
    QVERIFY(f.board(1) && f.board(1)->isVisible());
    // The fixture's accessors only look: they give null until the game has made the window. Asking
    // f.game for a question window or the surprise window makes it, so these checks must not go
    // through f.game.
    QVERIFY(!f.board(2) && !f.board(3));
    for (int round = 1; round <= 3; ++round) {
        QVERIFY(!f.questionWindow(round));
    }
    QVERIFY(!f.surpriseWindow());
    QCOMPARE(f.area()->activeSubWindow(), f.board(1));
    QCOMPARE(f.endings, 0);
}

void TestWindows::mainWindowLook()
{
    GameFixture f;
    MainWindow *main = f.game->mainWindow();
    QCOMPARE(main->windowTitle(), QStringLiteral("Баллотека"));
    // Either form of "no icon" passes: a null icon, or one that holds no sizes.
    QVERIFY(main->windowIcon().isNull() || main->windowIcon().availableSizes().isEmpty());
    QVERIFY(!main->menuWidget());
    QCOMPARE(main->centralWidget(), f.area());
    QCOMPARE(f.area()->background().color(), QColor(192, 192, 192));

    // Restored, it stands centred with its stored client size.
    const QRect restored = main->normalGeometry();
    // The divisions come out even: 1005 × 679, the client size that restoredFramePlace also uses.
    QCOMPARE(restored.size(), QSize(15075 / 15, 10185 / 15));
    QCOMPARE(restored.center(), main->screen()->availableGeometry().center());
}

// The place is the frame's top-left corner: half of the space left over, rounded down, added to
// the available area's own corner. With the thick frame and the task bar at the left, 1220 - 1021
// leaves 199, half is 99, and 60 + 99 gives 159. On the screen left of the primary, -1280 + 129
// gives -1151. Where the frame is larger than the area, that direction starts at the area's edge
// instead of going negative.
void TestWindows::restoredFramePlace_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1280, 1024);
    // The frame of 1005 × 679 with its margins: 1007 × 704, 1021 × 718.
    const QMargins openbox(1, 20, 1, 5);
    const QMargins windows(8, 31, 8, 8);
    QTest::newRow("no frame") << screen << QMargins() << QPoint(137, 172);
    QTest::newRow("thin frame, odd width left over") << screen << openbox << QPoint(136, 160);
    QTest::newRow("thick frame") << screen << windows << QPoint(129, 153);
    QTest::newRow("task bar below") << QRect(0, 0, 1280, 984) << windows << QPoint(129, 133);
    QTest::newRow("task bar above") << QRect(0, 40, 1280, 984) << windows << QPoint(129, 173);
    QTest::newRow("task bar at the left")
        << QRect(60, 0, 1220, 1024) << windows << QPoint(159, 153);
    QTest::newRow("screen left of the primary")
        << QRect(-1280, 0, 1280, 1024) << windows << QPoint(-1151, 153);
    QTest::newRow("exactly as large as the frame") << QRect(0, 0, 1021, 718) << windows << QPoint();
    QTest::newRow("too small: title bar kept on the screen")
        << QRect(0, 0, 800, 560) << windows << QPoint(0, 0);
    QTest::newRow("too narrow only") << QRect(0, 0, 800, 1024) << windows << QPoint(0, 153);
}

void TestWindows::restoredFramePlace()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, place);
    // The frame's margins are passed in, so the sums are checked without a window and whatever
    // frame the platform draws.
    QCOMPARE(MainWindow::centredFrame(available, QSize(1005, 679), frame), place);
}

void TestWindows::restoredWindowStaysWhereTheUserPutsIt_data()
{
    // Steps: the window restored, maximised, put elsewhere by the user with its restored size
    // (as a drag out of the maximised state does), or moved back by the user to where its
    // frame stood at start, before the frame was known.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("stands");
    QTest::newRow("restored") << "restore"
                              << "centred";
    QTest::newRow("restored twice") << "restore maximise restore"
                                    << "centred";
    QTest::newRow("put elsewhere from maximised") << "put"
                                                  << "put";
    QTest::newRow("put elsewhere once restored") << "restore put maximise restore"
                                                 << "put";
    QTest::newRow("moved back to the place of the start") << "restore back"
                                                          << "back";
}

void TestWindows::restoredWindowStaysWhereTheUserPutsIt()
{
    QFETCH(QString, steps);
    QFETCH(QString, stands);
    GameFixture f;
    MainWindow *main = f.game->mainWindow();
    // It has the restored size, so the size check after the loop holds for every row, whether or
    // not the user moved the window.
    const QRect put(20, 30, 15075 / 15, 10185 / 15);
    // The same place as the "no frame" row above: (1280 - 1005) / 2 and (1024 - 679) / 2, rounded
    // down.
    const QPoint start(137, 172);
    for (const QString &step : steps.split(u' ')) {
        if (step == u"restore") {
            main->showNormal();
        } else if (step == u"maximise") {
            main->showMaximized();
        } else if (step == u"put") {
            main->setGeometry(put);
        } else {
            main->move(start);
        }
        // Lets the events of one step be handled before the next step starts, as they would be
        // between two actions of a user.
        QCoreApplication::processEvents();
    }
    QVERIFY(!main->isMaximized());
    QCOMPARE(main->size(), put.size());
    // setGeometry places the client area while move places the frame, so "put" is compared with
    // geometry() and "back" with frameGeometry(). Centring concerns the whole frame.
    if (stands == u"centred") {
        QCOMPARE(main->frameGeometry().center(), main->screen()->availableGeometry().center());
    } else if (stands == u"put") {
        QCOMPARE(main->geometry(), put);
    } else {
        QCOMPARE(main->frameGeometry().topLeft(), start);
    }
}

void TestWindows::firstRoundSwitchMakesBothBoards()
{
    GameFixture f;
    RoundBoard *board1 = f.board(1);
    board1->cmdTour(3)->click();

    QVERIFY(board1->isHidden());
    QVERIFY(f.board(2) && f.board(2)->isHidden());
    QVERIFY(f.board(3) && f.board(3)->isVisible());
    // Each made board ran its load: its own round button is disabled.
    QVERIFY(!f.board(2)->cmdTour(2)->isEnabled());
    QVERIFY(!f.board(3)->cmdTour(3)->isEnabled());
    // The list is compared in order: board 2 stands before board 3, although only board 3 is
    // shown.
    QCOMPARE(f.windows(), (QList<QMdiSubWindow *> { board1, f.board(2), f.board(3) }));
    QCOMPARE(f.area()->activeSubWindow(), f.board(3));
    // A disabled button cannot hold the focus, so it lands on another round's button: 2 on board
    // 3, and 3 on board 2 further down.
    QCOMPARE(QApplication::focusWidget(), f.board(3)->cmdTour(2));

    // A later switch reaches the same windows; none is made again.
    RoundBoard *board2 = f.board(2);
    f.board(3)->cmdTour(2)->click();
    // The pointer was taken before the click, so equality means that the same window was shown
    // again.
    QCOMPARE(f.board(2), board2);
    QCOMPARE(f.windows().size(), 3);
    QVERIFY(board2->isVisible() && f.board(3)->isHidden() && board1->isHidden());
    QCOMPARE(QApplication::focusWidget(), board2->cmdTour(3));
}

void TestWindows::hiddenBoardKeepsItsState()
{
    GameFixture f;
    f.board(1)->cmdQ(7)->hide();
    f.board(1)->cmdTour(2)->click();
    f.board(2)->cmdTour(1)->click();
    QVERIFY(f.board(1)->isVisible());
    // isHidden() tells of the button's own hiding; isVisible() would also be false merely because
    // its board was hidden.
    QVERIFY(f.board(1)->cmdQ(7)->isHidden());
    QVERIFY(!f.board(1)->cmdTour(1)->isEnabled());
    QVERIFY(f.board(1)->cmdTour(2)->isEnabled() && f.board(1)->cmdTour(3)->isEnabled());
}

void TestWindows::closingABoardEndsTheProgram_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("how");
    for (int round = 1; round <= 3; ++round) {
        for (const char *how : { "close box", "Ctrl+F4", "Ctrl+W" }) {
            QTest::addRow("frm%d by %s", round, how) << round << QString::fromLatin1(how);
        }
    }
}

void TestWindows::closingABoardEndsTheProgram()
{
    QFETCH(int, round);
    QFETCH(QString, how);
    GameFixture f;
    // The first switch makes both other boards, so all three exist in every row, as the final
    // count expects. Round 1 therefore goes to board 2 and back instead of closing the board
    // straight away.
    f.board(1)->cmdTour(round == 1 ? 2 : round)->click();
    if (round == 1) {
        f.board(2)->cmdTour(1)->click();
    }
    RoundBoard *board = f.board(round);
    QVERIFY(board->isVisible());

    if (how == u"close box") {
        board->close();
    } else {
        GameFixture::key(how == u"Ctrl+F4" ? Qt::Key_F4 : Qt::Key_W, Qt::ControlModifier);
    }
    QCOMPARE(f.endings, 1);
    // The program is gone at that point: nothing is destroyed or run after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.board(round), board);
    QCOMPARE(f.windows().size(), 3);
}

void TestWindows::closingTheMainWindowStopsAtTheFirstBoard()
{
    GameFixture f;
    // A question window made after board 1 would show a board from its unload, if it ran.
    f.game->hide(f.game->questionWindow(1));
    // Kept to compare after the close, when a destroyed window would no longer be found under this
    // pointer.
    QuestionWindow *question = f.questionWindow(1);
    // Hidden directly, without a switch to another window, so that finding it visible later could
    // only mean that something showed it again.
    f.board(1)->hide();
    QVERIFY(f.board(1)->isHidden());

    f.game->mainWindow()->close();
    QCOMPARE(f.endings, 1);
    // Deletions put off with deleteLater wait for the event loop; they are forced here so that one
    // would show in the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.questionWindow(1), question);
    QVERIFY(f.board(1)->isHidden());
    // A close that is accepted hides the window, so a main window still visible shows that its
    // close did not go through.
    QVERIFY(f.game->mainWindow()->isVisible());
}

void TestWindows::focusLeavesAHiddenWindow()
{
    GameFixture f;
    QCOMPARE(QApplication::focusWidget(), f.board(1)->cmdQ(0));
    f.game->show(f.game->questionWindow(1));
    f.game->hide(f.game->board(1));
    // A hidden window never keeps the focus, even while nothing else takes it.
    f.game->hide(f.game->questionWindow(1));
    // No focus at all is allowed here. With null, isAncestorOf returns false, so both checks below
    // pass.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(!focus || focus->isVisible());
    QVERIFY(!f.board(1)->isAncestorOf(focus) && !f.questionWindow(1)->isAncestorOf(focus));

    f.game->show(f.game->board(1));
    QCOMPARE(f.area()->activeSubWindow(), f.board(1));
    // Here a null focus fails: showing the board again must bring the focus back inside it.
    QVERIFY(f.board(1)->isAncestorOf(QApplication::focusWidget()));
}

void TestWindows::childWindowsHaveFixedBordersAndTheirBoxes()
{
    GameFixture f;
    f.game->hide(f.game->questionWindow(1));
    f.game->hide(f.game->surpriseWindow());
    for (ChildWindow *window :
        QList<ChildWindow *> { f.board(1), f.questionWindow(1), f.surpriseWindow() }) {
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Of the three windows only the surprise window lacks the minimise box, which is why its
        // menu rows below have no minimised or restored state.
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), window != f.surpriseWindow());
        // Equal minimum and maximum sizes leave the user nothing to resize.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }
    QCOMPARE(f.board(1)->geometry().topLeft(), QPoint(10, 10));
    QCOMPARE(f.questionWindow(1)->geometry().topLeft(), QPoint(10, 10));
    QCOMPARE(f.surpriseWindow()->geometry().topLeft(), QPoint(0, 0));
}

void TestWindows::windowMenuOffersWhatTheWindowCan_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("entries");
    // Never "Size" nor "Stay on Top"; restoring and minimising as the window's boxes allow.
    const QStringList normal { entry("&Restore", false), entry("&Move"), entry("Mi&nimize"),
        entry("&Close") };
    // The reverse of the normal menu: Restore becomes live, while Move and Minimize are greyed.
    // Close stays live in both.
    const QStringList minimised { entry("&Restore"), entry("&Move", false),
        entry("Mi&nimize", false), entry("&Close") };
    for (const char *window : { "frm1", "frm2", "frm3", "frmQ1", "frmQ2", "frmQ3" }) {
        QTest::addRow("%s normal", window) << QString::fromLatin1(window) << "normal" << normal;
        QTest::addRow("%s minimised", window)
            << QString::fromLatin1(window) << "minimised" << minimised;
        QTest::addRow("%s restored", window) << QString::fromLatin1(window) << "restored" << normal;
        QTest::addRow("%s shown again", window)
            << QString::fromLatin1(window) << "shown again" << normal;
    }
    // Without a minimise or maximise box, Restore and Minimize are absent from the menu, not
    // greyed.
    const QStringList surprise { entry("&Move"), entry("&Close") };
    QTest::newRow("frmCat normal") << "frmCat"
                                   << "normal" << surprise;
    QTest::newRow("frmCat shown again") << "frmCat"
                                        << "shown again" << surprise;
}

void TestWindows::windowMenuOffersWhatTheWindowCan()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    QFETCH(QStringList, entries);
    GameFixture f;
    ChildWindow &shown = showWindow(f, window);
    // "restored" passes through the minimised state first, so its row checks that the entries
    // change back and not merely that they start out right.
    if (state == u"minimised" || state == u"restored") {
        shown.showMinimized();
        QVERIFY(shown.isMinimized());
    }
    if (state == u"restored") {
        shown.showNormal();
    }
    if (state == u"shown again") {
        // The same window is hidden and shown through the game again; its menu must match that of
        // the first showing.
        shown.hide();
        showWindow(f, window);
    }
    QCOMPARE(menuEntries(&shown), entries);
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
