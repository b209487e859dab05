// frmMain: the program's one top-level window, a multiple-document window whose client area
// holds the child windows and nothing else. Restored, its outer frame stands centred on the
// screen.
#pragma once

#include <QMainWindow>

#include <optional>

class Game;
class QMdiArea;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Game &game);

    QMdiArea *area() const { return m_area; }

    void load();

    // The top-left corner of the outer frame, around a client area of the given size, centred
    // on the available area; it never lies left of or above it, so that the title bar can be
    // reached on a screen too small for the window.
    static QPoint centredFrame(const QRect &available, QSize clientSize, const QMargins &frame);

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The frame's top-left corner centred on the window's screen, by the frame known so far.
    QPoint centredPlace() const;
    void placeOnFirstRestore();

    Game &m_game;
    QMdiArea *m_area;
    // Where the frame was placed at start, until the first restore is over.
    std::optional<QPoint> m_placedFrame;
    bool m_restoredOnce = false;
};
