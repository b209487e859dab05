// frmQ1, frmQ2, frmQ3: the question window of a round. The round's title, the theme, a frame
// captioned with the question's value holding its text, a picture box or two, and "Назад".
#pragma once

#include "app/childwindow.h"

class CaptionFrame;
class Label;
class PictureBox;
class PushButton;

class QuestionWindow : public ChildWindow
{
    Q_OBJECT
public:
    QuestionWindow(Game &game, int round);

    int round() const { return m_round; }

    Label *lblTour() const { return m_lblTour; }
    Label *lblTheem() const { return m_lblTheem; }
    CaptionFrame *fraQ() const { return m_fraQ; }
    Label *lblQ() const { return m_lblQ; }
    PushButton *cmdBack() const { return m_cmdBack; }
    PictureBox *pic() const { return m_pic; }
    // The wide second picture box; frmQ2 alone has one, the others return nullptr.
    PictureBox *pic1() const { return m_pic1; }

    void unload() override;
    void cmdBackClick();

private:
    void hidePictureBoxes();

    int m_round;
    Label *m_lblTour;
    Label *m_lblTheem;
    CaptionFrame *m_fraQ;
    Label *m_lblQ;
    PushButton *m_cmdBack;
    PictureBox *m_pic;
    PictureBox *m_pic1 = nullptr;
};
