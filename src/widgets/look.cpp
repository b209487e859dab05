/*
 * Decodes the button faces and window icons on first request and keeps them in function-local
 * statics, so callers share one copy by reference. Each decode passes through a helper that counts
 * it and warns on failure. Separately, a proxy style installed by keepStandardIcons caches the
 * toolkit's standard icons.
 */
#include "look.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace {
// Indexed by enumerator value: the lengths must grow with Face and Icon, or at() throws.
std::array<int, 3> faceDecodes {};
std::array<int, 2> iconDecodes {};

QPixmap decodeFace(Look::Face which, const char *resource)
{
    // Counted before reading, so a failed attempt counts too.
    ++faceDecodes.at(std::size_t(which));
    QPixmap face(QString::fromLatin1(resource));
    if (face.isNull()) {
        qWarning("Cannot read the button face %s", resource);
    }
    return face;
}

// Every size the icon file holds, so that the platform picks the one it draws.
QIcon decodeIcon(Look::Icon which, const char *resource)
{
    ++iconDecodes.at(std::size_t(which));
    QIcon icon;
    QImageReader reader(QString::fromLatin1(resource));
    for (int i = 0; i < reader.imageCount(); ++i) {
        // A bad image ends the loop but keeps the sizes already added; the warning below comes
        // only if there are none.
        if (!reader.jumpToImage(i)) {
            break;
        }
        const QImage image = reader.read();
        if (image.isNull()) {
            break;
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull()) {
        qWarning("Cannot read the window icon %s", resource);
    }
    return icon;
}
// The icons without a style option depend on the standard icon and the direction alone.
class IconKeepingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        // An option can alter the icon, so such requests bypass the cache.
        if (option) {
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        const auto key = std::make_pair(icon, QGuiApplication::layoutDirection());
        auto it = m_icons.find(key);
        if (it == m_icons.end()) {
            it = m_icons.emplace(key, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
        }
        return it->second;
    }

private:
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> m_icons;
};
} // namespace

namespace Look {
// Wraps a new instance of the current style, created by name, because the application owns the
// current one and setStyle replaces it.
void keepStandardIcons()
{
    static bool kept = false;
    if (kept) {
        return;
    }
    kept = true;
    // The application takes the new style over, and with it the base style.
    QApplication::setStyle(
        new IconKeepingStyle(QStyleFactory::create(QApplication::style()->name())));
}

const QPixmap &face(Face face)
{
    static std::array<std::optional<QPixmap>, 3> faces;
    std::optional<QPixmap> &slot = faces.at(std::size_t(face));
    // Tests whether a decode was tried, not whether it worked: a null pixmap fills the slot as
    // well and is not retried. A new Face needs its own case, since the slot is dereferenced
    // below.
    if (!slot) {
        switch (face) {
        case Face::normal:
            slot = decodeFace(face, ":/assets/faces/normal.jpg");
            break;
        case Face::pressed:
            slot = decodeFace(face, ":/assets/faces/pressed.jpg");
            break;
        case Face::disabled:
            slot = decodeFace(face, ":/assets/faces/disabled.jpg");
            break;
        }
    }
    return *slot;
}

const QIcon &boardIcon()
{
    static const QIcon icon = decodeIcon(Icon::board, ":/assets/icons/board.ico");
    return icon;
}

const QIcon &questionIcon()
{
    static const QIcon icon = decodeIcon(Icon::question, ":/assets/icons/question.ico");
    return icon;
}

int decodes(Face face)
{
    return ::faceDecodes.at(std::size_t(face));
}

int decodes(Icon icon)
{
    return ::iconDecodes.at(std::size_t(icon));
}
} // namespace Look
