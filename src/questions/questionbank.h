// The question bank: one entry for each question button of the three boards, with its
// text, picture and picture box, or the surprise mark; and the captions derived from a cell.
#pragma once

#include <QString>

#include <span>

namespace QuestionBank {
// Which picture box of the round's question window shows an entry's picture.
enum class Box { none, pic, pic1 };

struct Entry
{
    int round = 0; // 1 to 3
    int index = 0; // the cmdQ index on that round's board
    bool surprise = false; // the surprise mark: no text, no picture
    const char16_t *text = nullptr; // lines joined with CR LF; nullptr for a surprise
    const char *picture = nullptr; // "1.bmp" … "19.bmp", or nullptr
    Box box = Box::none;
};

// The entry of a cell, or nullptr for an index that has none.
const Entry *find(int round, int index);

// All 60 entries: round 1, then 2, then 3, each by index.
std::span<const Entry> all();

// The theme row and the value of a cell, from its index alone.
int themeRow(int index);
int value(int index);

// The question frame's caption for a value from 1 to 5: "Вопрос стоимостью 1 балл" …
QString valueCaption(int value);

// "Тема: " followed by the board label of the cell's theme row.
QString questionWindowLabel(int round, int index);

// The text of a question entry as a string; empty for a surprise.
QString text(const Entry &entry);
} // namespace QuestionBank
