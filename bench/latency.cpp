// In-process latencies, each from the click to the window it brings being painted: opening a
// question without and with a picture, "Назад", a round switch, the surprise window; and the
// resident memory after opening all 60 cells in a row against that after start. A baseline,
// one plain child window shown for another, is timed the same way.
// Usage: bench_latency [PICTURE_FOLDER]. It runs from a folder of its own holding the 19
// pictures, taken from PICTURE_FOLDER where it has them and drawn as stand-ins otherwise.
// Prints "latency NAME MEDIAN_US WORST_US COUNT" and "memory GAME START_KIB AFTER_KIB" lines,
// tab-separated.
#include "app/game.h"
#include "app/mainwindow.h"
#include "boards/roundboard.h"
#include "questions/questionbank.h"
#include "questions/questionwindow.h"
#include "questions/surprisewindow.h"
#include "widgets/fonts.h"
#include "widgets/look.h"
#include "widgets/pushbutton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {
std::map<QString, std::vector<qint64>> samples;

long residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Lets the event loop run until nothing is left for it, painting included.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Notes the first paint event of a widget after arm().
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *watched)
        : QObject(watched)
    {
        watched->installEventFilter(this);
    }
    void arm() { m_painted = false; }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_painted = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

// Clicks the button and times it until the window has been painted. The window is given by
// a function, since the click may make it.
template <class WindowOf>
void timeClick(const QString &name, QAbstractButton *button, WindowOf windowOf)
{
    settle();
    QWidget *existing = windowOf();
    PaintWatch *watch = existing ? new PaintWatch(existing) : nullptr;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    if (!watch) {
        watch = new PaintWatch(windowOf());
    }
    while (!watch->painted()) {
        QCoreApplication::processEvents();
        if (timer.elapsed() > 5000) {
            std::fprintf(stderr, "%s: no paint within 5 s\n", qPrintable(name));
            std::exit(1);
        }
    }
    const qint64 elapsed = timer.nsecsElapsed();
    // Making a window is its own figure: it happens once a run, or once after each close.
    samples[existing ? name : name + QStringLiteral(", making it")].push_back(elapsed);
    delete watch;
}

struct Started
{
    std::unique_ptr<Game> game = std::make_unique<Game>([] {});

    // The game starts as the program starts it; the baseline before it keeps the plain style.
    Started()
    {
        Look::keepStandardIcons();
        game->start();
        QApplication::setActiveWindow(game->mainWindow());
        if (!QTest::qWaitForWindowExposed(game->mainWindow())) {
            std::fprintf(stderr, "the main window was not exposed\n");
        }
        settle();
    }
    RoundBoard *board(int round) { return game->board(round).get(); }
};

void switchRound(Started &s, int from, int to)
{
    timeClick(QStringLiteral("round switch"), s.board(from)->cmdTour(to),
        [&s, to] { return s.board(to); });
}

// Opens every cell of every board in turn, going back to the board after each.
void openAllCells(Started &s)
{
    for (int round = 1; round <= 3; ++round) {
        if (round > 1) {
            switchRound(s, round - 1, round);
        }
        RoundBoard *board = s.board(round);
        for (int index = 0; index < board->questionCount(); ++index) {
            const QuestionBank::Entry *entry = QuestionBank::find(round, index);
            if (entry->surprise) {
                timeClick(QStringLiteral("surprise window"), board->cmdQ(index),
                    [&s] { return s.game->surpriseWindow().get(); });
                timeClick(QStringLiteral("back from the surprise window"),
                    s.game->surpriseWindow().get()->cmdBack(), [board] { return board; });
                continue;
            }
            timeClick(entry->picture ? QStringLiteral("question with picture")
                                     : QStringLiteral("question without picture"),
                board->cmdQ(index), [&s, round] { return s.game->questionWindow(round).get(); });
            timeClick(QStringLiteral("back to the board"),
                s.game->questionWindow(round).get()->cmdBack(), [board] { return board; });
        }
    }
}

// The floor for any switch between two windows in an MDI area: two plain child windows of a
// board's size, each with a label and a button that hides it and shows the other.
void baselineSwitches()
{
    QMainWindow window;
    auto *area = new QMdiArea;
    window.setCentralWidget(area);
    std::array<QMdiSubWindow *, 2> children {};
    std::array<QPushButton *, 2> buttons {};
    for (int i = 0; i < 2; ++i) {
        auto *client = new QWidget;
        client->setFixedSize(943, 575);
        new QLabel(QStringLiteral("Тур %1").arg(i + 1), client);
        buttons[i] = new QPushButton(QStringLiteral("%1 Тур").arg(2 - i), client);
        buttons[i]->move(20, 40);
        children[i] = area->addSubWindow(client);
        children[i]->setWindowTitle(QStringLiteral("Баллотека"));
        children[i]->move(10, 10);
    }
    for (int i = 0; i < 2; ++i) {
        QObject::connect(buttons[i], &QPushButton::clicked, [&children, i] {
            children[i]->hide();
            children[1 - i]->show();
            children[1 - i]->raise();
        });
    }
    children[1]->hide();
    window.showMaximized();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the baseline window was not exposed\n");
    }
    for (int i = 0; i < 40; ++i) {
        const int shown = i % 2;
        timeClick(QStringLiteral("baseline: plain window for another"), buttons[shown],
            [&children, shown] { return children[1 - shown]; });
    }
}

void preparePictures(const QTemporaryDir &folder, const QString &source)
{
    for (int n = 1; n <= 19; ++n) {
        const QString name = QStringLiteral("%1.bmp").arg(n);
        const QString target = folder.filePath(name);
        if (!source.isEmpty() && QFile::copy(QDir(source).filePath(name), target)) {
            continue;
        }
        // A stand-in about as large as the picture boxes.
        QImage picture(240, 220, QImage::Format_RGB888);
        picture.fill(QColor::fromHsv(n * 18, 200, 220));
        picture.save(target, "BMP");
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::registerSubstitutes();
    QTemporaryDir folder;
    preparePictures(folder, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    QDir::setCurrent(folder.path());

    baselineSwitches();

    long start = 0;
    long after = 0;
    {
        Started s;
        start = residentKib();
        openAllCells(s);
        settle();
        after = residentKib();
        for (int i = 0; i < 10; ++i) {
            switchRound(s, 3, 1);
            switchRound(s, 1, 2);
            switchRound(s, 2, 3);
        }
    }
    // A second game in the same process: what the first one made once (windows, fonts,
    // glyph caches) is there to reuse, so what it adds is what a cell leaves behind.
    long secondStart = 0;
    long secondAfter = 0;
    {
        Started s;
        secondStart = residentKib();
        openAllCells(s);
        settle();
        secondAfter = residentKib();
    }
    // More surprises: each game has two.
    for (int game = 0; game < 10; ++game) {
        Started s;
        for (int round : { 2, 3 }) {
            switchRound(s, round == 2 ? 1 : 2, round);
            const int index = round == 2 ? 24 : 8;
            timeClick(QStringLiteral("surprise window"), s.board(round)->cmdQ(index),
                [&s] { return s.game->surpriseWindow().get(); });
            s.game->surpriseWindow().get()->cmdBack()->click();
        }
    }

    for (auto &[name, times] : samples) {
        std::sort(times.begin(), times.end());
        const qint64 median = times.size() % 2
            ? times[times.size() / 2]
            : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
        std::printf("latency %s\t%lld\t%lld\t%zu\n", qPrintable(name), median / 1000,
            times.back() / 1000, times.size());
    }
    std::printf("memory first game\t%ld\t%ld\n", start, after);
    std::printf("memory second game\t%ld\t%ld\n", secondStart, secondAfter);
    std::fflush(nullptr);
    // The game's own end of the process: no teardown.
    std::_Exit(0);
}
