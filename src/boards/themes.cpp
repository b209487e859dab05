/*
 * Keeps the theme names in one fixed table and answers by round, counted from 1, and row, counted
 * from 0.
 */
#include "themes.h"

#include <array>

namespace {
// Six rows a board; rounds 1 and 3 leave the last three empty.
const std::array<std::array<const char16_t *, 6>, Themes::roundCount> themeNames { {
    { u"Загадки и шарады", u"Задачи-шутки", u"Быстро, но осторожно", nullptr, nullptr, nullptr },
    { u"Арифметика", u"Степени и логарифмы", u"Тригонометрия", u"Геометрия", u"Живая математика",
        u"Закономерности" },
    { u"Головоломки", u"Железная логика", u"Игры со спичками", nullptr, nullptr, nullptr },
} };
} // namespace

namespace Themes {
int rowCount(int round)
{
    return round == 2 ? 6 : 3;
}

QString name(int round, int row)
{
    // The round's own row count is the bound, which keeps the lookup off the null entries: round 3
    // stops at row 2.
    Q_ASSERT(round >= 1 && round <= roundCount && row >= 0 && row < rowCount(round));
    return QString::fromUtf16(themeNames[round - 1][row]);
}

QString questionWindowLabel(int round, int row)
{
    return QStringLiteral("Тема: ") + name(round, row);
}
} // namespace Themes
