// The theme names of the three boards, by round and theme row. The boards show them in
// their theme column; a question window shows the same name after "Тема: ".
#pragma once

#include <QString>

namespace Themes {
inline constexpr int roundCount = 3;

// How many theme rows the board of a round has: 3, 6 and 3.
int rowCount(int round);

// The board label of a theme row, as the board of that round shows it.
QString name(int round, int row);

// "Тема: " followed by the board label, as a question window shows it.
QString questionWindowLabel(int round, int row);
} // namespace Themes
