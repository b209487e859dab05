// The round boards: where each control lies and how it looks, round switching, the tab
// orders, the initial focus and the keys.
#include "expected.h"
#include "gamefixture.h"

namespace {
using Expected::tw;

// Shows every board once, so that all three exist.
void makeAllBoards(GameFixture &f)
{
    // The order matters: the first click brings up board 2, whose button the second click needs.
    // The walk ends on board 1, from where stacking() and roundButtonStates() go on.
    f.board(1)->cmdTour(2)->click();
    f.board(2)->cmdTour(1)->click();
}
} // namespace

// Drives the boards through a GameFixture that each test slot creates for itself, so no clicks or
// focus carry over from one slot or data row to the next. Most positions are written in units of
// which 15 make a pixel, and are converted by tw() or by dividing by 15. Boards are reached by
// clicking the round buttons, as a player would, and focus is moved with real key events.
class TestBoards : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void themeNames();
    void questionButtons();
    void gridLines();
    void stacking();
    void roundButtonStates();
    void tabOrder_data();
    void tabOrder();
    void initialFocusAndEnter();
    void escapeDoesNothingOnABoard();
};

void TestBoards::layout_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<QSize>("client");
    // In pixels the three client areas are 945 x 575, 943 x 573 and 943 x 571, so no two boards
    // share a size.
    QTest::newRow("frm1") << 1 << QSize(14175 / 15, 8625 / 15);
    QTest::newRow("frm2") << 2 << QSize(14145 / 15, 8595 / 15);
    QTest::newRow("frm3") << 3 << QSize(14145 / 15, 8565 / 15);
}

void TestBoards::layout()
{
    QFETCH(int, round);
    QFETCH(QSize, client);
    GameFixture f;
    makeAllBoards(f);
    // Geometry, fonts and palettes can be read from a hidden board, so there is no need to switch
    // to it first.
    RoundBoard *board = f.board(round);
    QCOMPARE(board->windowTitle(), QStringLiteral("Баллотека"));
    QCOMPARE(board->client()->size(), client);
    QCOMPARE(board->client()->palette().color(QPalette::Window), QColor(0, 0, 128));
    QCOMPARE(board->client()->font().pixelSize(), 11);

    QCOMPARE(board->lblHead()->geometry(), tw(4080, 480, 9015, 1095));
    QCOMPARE(board->lblHead()->caption(), QStringLiteral("Тур %1").arg(round));
    QCOMPARE(board->lblHead()->font().family(), QStringLiteral("Arial"));
    QCOMPARE(board->lblHead()->font().pixelSize(), 64);
    QCOMPARE(board->lblHead()->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    // A bit test, so the label may carry a vertical alignment flag as well.
    QVERIFY(board->lblHead()->alignment() & Qt::AlignHCenter);

    QCOMPARE(board->fraTour()->geometry(), tw(480, 240, 2535, 1455));
    QCOMPARE(board->fraTour()->caption(), QStringLiteral("Выберите тур"));
    for (int k = 1; k <= 3; ++k) {
        PushButton *button = board->cmdTour(k);
        // As children of the frame, the buttons have positions that count from the frame's corner,
        // not from the client area's.
        QCOMPARE(button->parentWidget(), board->fraTour());
        // The step is 360 but the height 375, so neighbours share one pixel row: button 1 covers
        // rows 16 to 40 and button 2 starts at row 40. stacking() depends on this overlap.
        QCOMPARE(button->geometry(), tw(120, 240 + 360 * (k - 1), 2295, 375));
        QCOMPARE(button->text(), QStringLiteral("%1 Тур").arg(k));
        QCOMPARE(button->font().pixelSize(), 11);
        QCOMPARE(button->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(button->objectName(), QStringLiteral("cmd%1Tour").arg(k));
    }
}

void TestBoards::themeNames()
{
    struct Row
    {
        int round, row, left, width;
        const char16_t *name;
    };
    // Left edges and widths follow no formula, so they are listed. All labels end at 3975 except
    // round 3, row 0: 480 + 3615 = 4095 reaches past the first vertical line at 4080, which
    // stacking() examines.
    const Row rows[] = {
        { 1, 0, 360, 3615, u"Загадки и шарады" },
        { 1, 1, 360, 3615, u"Задачи-шутки" },
        { 1, 2, 240, 3735, u"Быстро, но осторожно" },
        { 2, 0, 360, 3615, u"Арифметика" },
        { 2, 1, 120, 3855, u"Степени и логарифмы" },
        { 2, 2, 240, 3735, u"Тригонометрия" },
        { 2, 3, 360, 3615, u"Геометрия" },
        { 2, 4, 360, 3615, u"Живая математика" },
        { 2, 5, 360, 3615, u"Закономерности" },
        { 3, 0, 480, 3615, u"Головоломки" },
        { 3, 1, 360, 3615, u"Железная логика" },
        { 3, 2, 240, 3735, u"Игры со спичками" },
    };
    GameFixture f;
    makeAllBoards(f);
    for (int round = 1; round <= 3; ++round) {
        QCOMPARE(f.board(round)->themeCount(), round == 2 ? 6 : 3);
    }
    for (const Row &row : rows) {
        Label *label = f.board(row.round)->lblTheem(row.row);
        QCOMPARE(label->caption(), QString::fromUtf16(row.name));
        QCOMPARE(label->geometry(), tw(row.left, 2640 + 840 * row.row, row.width, 615));
        QCOMPARE(label->font().pixelSize(), 24);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(224, 224, 224));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 0, 128));
        // Without this flag Qt would not fill the label with the Window colour checked above.
        QVERIFY(label->autoFillBackground());
        // Each name fits on one line of its label.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }
}

void TestBoards::questionButtons()
{
    GameFixture f;
    makeAllBoards(f);
    for (int round = 1; round <= 3; ++round) {
        RoundBoard *board = f.board(round);
        QCOMPARE(board->questionCount(), round == 2 ? 30 : 15);
        for (int i = 0; i < board->questionCount(); ++i) {
            PushButton *button = board->cmdQ(i);
            // Column i % 5 and row i / 5: button 7 is in column 2, row 1, at 7800 and 3480, which
            // is pixel (520, 232).
            QCOMPARE(
                button->geometry(), tw(4200 + 1800 * (i % 5), 2640 + 840 * (i / 5), 1575, 615));
            QCOMPARE(button->text(), QString::number(i % 5 + 1));
            QCOMPARE(button->font().pixelSize(), 16);
            QCOMPARE(button->font().family(), QStringLiteral("MS Sans Serif"));
            // isVisibleTo() asks whether the button would show if its board did. isVisible() would
            // be false for every button on a hidden board.
            QVERIFY(button->isVisibleTo(board) && button->isEnabled());
            // Centred in its cell, 7 pixels clear of the lines on each side.
            const int cellLeft = (4080 + 1800 * (i % 5)) / 15;
            const int cellTop = (2520 + 840 * (i / 5)) / 15;
            QCOMPARE(button->x() - cellLeft, 8); // the line itself is one pixel wide
            QCOMPARE(button->y() - cellTop, 8);
        }
    }
}

void TestBoards::gridLines()
{
    GameFixture f;
    RoundBoard *board = f.board(1);
    const QList<GridLine *> lines = board->client()->findChildren<GridLine *>();
    // Six vertical lines, indexes 0 to 5, and seven horizontal ones, indexes 6 to 12.
    QCOMPARE(lines.size(), 13);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(board->line1(k)->geometry(), QRect((4080 + 1800 * k) / 15, 120, 1, 432));
    }
    const int ys[] = { 6720, 7560, 5880, 5040, 4200, 3360, 2520 };
    for (int i = 6; i < 13; ++i) {
        QCOMPARE(board->line1(i)->geometry(), QRect(24, ys[i - 6] / 15, 912 - 24, 1));
        QCOMPARE(board->line1(i)->palette().color(QPalette::Window), QColor(192, 192, 192));
    }
}

void TestBoards::stacking()
{
    GameFixture f;
    makeAllBoards(f);
    f.board(1)->cmdTour(3)->click();
    // Round buttons overlap by a pixel row: the lower one on top on board 1, the upper one
    // on the others.
    QCOMPARE(f.board(1)->fraTour()->childAt(
                 f.board(1)->cmdTour(2)->geometry().bottomLeft() + QPoint(10, 0)),
        f.board(1)->cmdTour(3));
    for (int round : { 2, 3 }) {
        RoundBoard *board = f.board(round);
        // QRect's bottomLeft() is still inside the rectangle, so the point lies on the row that
        // both buttons cover, and childAt() returns the one on top.
        QCOMPARE(
            board->fraTour()->childAt(board->cmdTour(2)->geometry().bottomLeft() + QPoint(10, 0)),
            board->cmdTour(2));
        QCOMPARE(
            board->fraTour()->childAt(board->cmdTour(1)->geometry().bottomLeft() + QPoint(10, 0)),
            board->cmdTour(1));
    }
    // On board 3 the first vertical line lies over the label of theme row 0.
    RoundBoard *board3 = f.board(3);
    // The overlap must exist, or the pixel check below would say nothing about stacking. The label
    // covers columns 32 to 272 and the line is column 272.
    QVERIFY(board3->lblTheem(0)->geometry().intersects(board3->line1(0)->geometry()));
    QVERIFY(f.board(3)->isVisible());
    const QImage shot = board3->client()->grab().toImage();
    // Row 196 lies inside the label and between the horizontal lines at 168 and 224, so only the
    // vertical line can give this colour.
    QCOMPARE(QColor(shot.pixel(4080 / 15, 2640 / 15 + 20)), QColor(192, 192, 192));
}

void TestBoards::roundButtonStates()
{
    GameFixture f;
    makeAllBoards(f);
    f.board(1)->cmdTour(3)->click();
    for (int round = 1; round <= 3; ++round) {
        for (int k = 1; k <= 3; ++k) {
            // A board disables the button of its own round and no other, even after all boards
            // have been visited.
            QCOMPARE(f.board(round)->cmdTour(k)->isEnabled(), k != round);
        }
    }
}

void TestBoards::tabOrder_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<QStringList>("forward");
    QStringList one;
    // Board 1 starts with the questions. Its own round button is missing from the list because a
    // disabled button takes no focus.
    for (int i = 0; i <= 14; ++i) {
        one << QStringLiteral("cmdQ %1").arg(i);
    }
    one << QStringLiteral("cmd2Tour") << QStringLiteral("cmd3Tour");
    QStringList two { QStringLiteral("cmd3Tour"), QStringLiteral("cmd1Tour") };
    for (int i = 14; i >= 0; --i) {
        two << QStringLiteral("cmdQ %1").arg(i);
    }
    // The second half runs upwards, so on board 2 index 0 is followed by 15.
    for (int i = 15; i <= 29; ++i) {
        two << QStringLiteral("cmdQ %1").arg(i);
    }
    QStringList three { QStringLiteral("cmd2Tour"), QStringLiteral("cmd1Tour") };
    for (int i = 14; i >= 0; --i) {
        three << QStringLiteral("cmdQ %1").arg(i);
    }
    QTest::newRow("frm1") << 1 << one;
    QTest::newRow("frm2") << 2 << two;
    QTest::newRow("frm3") << 3 << three;
}

void TestBoards::tabOrder()
{
    QFETCH(int, round);
    QFETCH(QStringList, forward);
    GameFixture f;
    if (round != 1) {
        f.board(1)->cmdTour(round)->click();
    }
    // Question buttons share the object name cmdQ and differ by their index property, giving names
    // such as cmdQ 7. Round buttons have no index and go by object name alone.
    const auto focusName = [] {
        QWidget *w = QApplication::focusWidget();
        if (!w) {
            return QStringLiteral("nothing");
        }
        const QVariant index = w->property("index");
        return index.isValid() ? QStringLiteral("%1 %2").arg(w->objectName()).arg(index.toInt())
                               : w->objectName();
    };
    // If the focus started elsewhere, the loop below would record the right cycle from the wrong
    // place.
    QCOMPARE(focusName(), forward.first());
    QStringList seen;
    for (qsizetype i = 0; i < forward.size(); ++i) {
        // Recorded before the key press, so as many presses as there are controls list each once
        // and leave the focus wrapped round.
        seen << focusName();
        GameFixture::key(Qt::Key_Tab);
    }
    QCOMPARE(seen, forward);
    // After the last control Tab wraps to the first; Shift+Tab goes back round.
    QCOMPARE(focusName(), forward.first());
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier.
    GameFixture::key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), forward.last());

    // Hidden buttons are passed over.
    RoundBoard *board = f.board(round);
    // The neighbour to hide depends on the direction: board 1 counts up, so from 0 Tab must skip 1
    // and reach 2; the others count down, so from 14 it must skip 13 and reach 12.
    board->cmdQ(round == 1 ? 1 : 13)->hide();
    board->cmdQ(round == 1 ? 0 : 14)->setFocus();
    GameFixture::key(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cmdQ %1").arg(round == 1 ? 2 : 12));
}

void TestBoards::initialFocusAndEnter()
{
    GameFixture f;
    QCOMPARE(QApplication::focusWidget(), f.board(1)->cmdQ(0));
    // Enter on frm2's initial focus, "3 Тур", switches to round 3; on frm3's, "2 Тур", back.
    f.board(1)->cmdTour(2)->click();
    QCOMPARE(QApplication::focusWidget(), f.board(2)->cmdTour(3));
    // Key_Return is the main key and Key_Enter the one on the keypad; each is used once, so both
    // must work.
    GameFixture::key(Qt::Key_Return);
    QVERIFY(f.board(3)->isVisible() && f.board(2)->isHidden());
    QCOMPARE(QApplication::focusWidget(), f.board(3)->cmdTour(2));
    GameFixture::key(Qt::Key_Enter);
    QVERIFY(f.board(2)->isVisible() && f.board(3)->isHidden());
    // Space presses the focused button too.
    GameFixture::key(Qt::Key_Space);
    // Holds only if board 2 has its focus on the round 3 button again after being shown a second
    // time.
    QVERIFY(f.board(3)->isVisible());
}

void TestBoards::escapeDoesNothingOnABoard()
{
    GameFixture f;
    GameFixture::key(Qt::Key_Escape);
    QVERIFY(f.board(1)->isVisible());
    // Escape must not open another window either, such as a prompt, nor end the game.
    QCOMPARE(f.windows().size(), 1);
    QCOMPARE(f.endings, 0);
}

// Supplies a QApplication, which the widgets and focusWidget() need.
QTEST_MAIN(TestBoards)
#include "tst_boards.moc"
