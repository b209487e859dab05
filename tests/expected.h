// What the tests hold the game to, typed as the game must show it and never taken from the
// code under test.
#pragma once

#include <QByteArray>
#include <QRect>

namespace Expected {
// A rectangle as the windows are laid out, in twips, turned into pixels.
inline QRect tw(int left, int top, int width, int height)
{
    return { left / 15, top / 15, width / 15, height / 15 };
}

inline int cellCount(int round)
{
    return round == 2 ? 30 : 15;
}

inline bool isSurprise(int round, int index)
{
    return (round == 2 && index == 24) || (round == 3 && index == 8);
}

// Which cell shows which picture file, "n.bmp", and whether in the wide box Pic1.
struct PictureCell
{
    int round;
    int index;
    int file;
    bool wide;

    QByteArray fileName() const { return QByteArray::number(file) + ".bmp"; }
};

inline constexpr PictureCell pictureCells[] = {
    { 1, 4, 1, false },
    { 2, 5, 8, false },
    { 2, 6, 9, false },
    { 2, 7, 10, false },
    { 2, 8, 11, false },
    { 2, 9, 12, false },
    { 2, 11, 14, false },
    { 2, 12, 15, false },
    { 2, 13, 16, false },
    { 2, 14, 17, false },
    { 2, 19, 13, false },
    { 2, 28, 18, false },
    { 2, 29, 19, true },
    { 3, 1, 2, false },
    { 3, 2, 3, false },
    { 3, 3, 4, false },
    { 3, 10, 5, false },
    { 3, 12, 6, false },
    { 3, 14, 7, false },
};

inline const PictureCell *pictureOf(int round, int index)
{
    for (const PictureCell &cell : pictureCells) {
        if (cell.round == round && cell.index == index) {
            return &cell;
        }
    }
    return nullptr;
}

// The question frame's caption for values 1 to 5.
inline const char16_t *const valueCaptions[] = {
    u"Вопрос стоимостью 1 балл",
    u"Вопрос стоимостью 2 балла",
    u"Вопрос стоимостью 3 балла",
    u"Вопрос стоимостью 4 балла",
    u"Вопрос стоимостью 5 баллов",
};
} // namespace Expected
