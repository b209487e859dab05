#include "fonts.h"

#include <QStringList>

namespace {
// The game's own texts are all in Liberation Sans, so its fonts look for no other font to
// take characters from: that search through fontconfig costs more at start-up than all the
// rest of the fonts do.
QFont makeFont(const QString &family, int pixelSize, bool merging = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(merging
            ? QFont::PreferAntialias
            : QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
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

QFont arialAnyText(int pixelSize)
{
    return makeFont(QStringLiteral("Arial"), pixelSize, true);
}

QFont msSansSerif(int pixelSize)
{
    return makeFont(QStringLiteral("MS Sans Serif"), pixelSize);
}
} // namespace Fonts
