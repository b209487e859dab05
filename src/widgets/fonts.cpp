#include "fonts.h"

#include <QStringList>

namespace {
QFont makeFont(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
} // namespace

namespace Fonts {
void registerSubstitutes()
{
    const QStringList sansSerifs { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("DejaVu Sans") };
    QFont::insertSubstitutions(QStringLiteral("Arial"), sansSerifs);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerifs);
}

QFont arial(int pixelSize)
{
    return makeFont(QStringLiteral("Arial"), pixelSize);
}

QFont msSansSerif(int pixelSize)
{
    return makeFont(QStringLiteral("MS Sans Serif"), pixelSize);
}
} // namespace Fonts
