// frmCat: the surprise window that the two surprise cells open over their board,
// "Кот в мешке!" above the surprise picture, with "Назад" to hide it again.
#pragma once

#include "app/childwindow.h"

class Label;
class PictureBox;
class PushButton;

class SurpriseWindow : public ChildWindow
{
    Q_OBJECT
public:
    explicit SurpriseWindow(Game &game);

    Label *lblCat() const { return m_lblCat; }
    PictureBox *picture1() const { return m_picture1; }
    PushButton *cmdBack() const { return m_cmdBack; }

    void cmdBackClick();

private:
    Label *m_lblCat;
    PictureBox *m_picture1;
    PushButton *m_cmdBack;
};
