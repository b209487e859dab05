// frm1, frm2, frm3: the board of a round. Its title, the frame of round buttons, the theme
// names, one question button per theme and value, and the grid around them.
#pragma once

#include "app/childwindow.h"

#include <QList>

class CaptionFrame;
class GridLine;
class Label;
class PushButton;

class RoundBoard : public ChildWindow
{
    Q_OBJECT
public:
    RoundBoard(Game &game, int round);

    int round() const { return m_round; }

    Label *lblHead() const { return m_lblHead; }
    CaptionFrame *fraTour() const { return m_fraTour; }
    // The round button of round 1, 2 or 3: cmd1Tour, cmd2Tour, cmd3Tour.
    PushButton *cmdTour(int round) const { return m_cmdTour.at(round - 1); }
    Label *lblTheem(int row) const { return m_lblTheem.at(row); }
    qsizetype themeCount() const { return m_lblTheem.size(); }
    PushButton *cmdQ(int index) const { return m_cmdQ.at(index); }
    qsizetype questionCount() const { return m_cmdQ.size(); }
    GridLine *line1(int index) const { return m_line1.at(index); }

    void load() override;
    void unload() override;

    void cmdTourClick(int round);
    void cmdQClick(int index);

private:
    void makeTitle();
    void makeRoundButtons();
    void makeThemeLabels();
    void makeQuestionButtons();
    void makeGrid();
    QList<QWidget *> controlsInTabOrder() const;

    int m_round;
    Label *m_lblHead;
    CaptionFrame *m_fraTour;
    QList<PushButton *> m_cmdTour;
    QList<Label *> m_lblTheem;
    QList<PushButton *> m_cmdQ;
    QList<GridLine *> m_line1;
};
