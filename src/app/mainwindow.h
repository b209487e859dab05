// frmMain: the program's one top-level window, a multiple-document window whose client area
// holds the child windows and nothing else.
#pragma once

#include <QMainWindow>

class Game;
class QMdiArea;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Game &game);

    QMdiArea *area() const { return m_area; }

    void load();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Game &m_game;
    QMdiArea *m_area;
};
