#include "look.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <array>
#include <optional>

namespace {
int faceDecodes = 0;
int iconDecodes = 0;

QPixmap decodeFace(const char *resource)
{
    ++faceDecodes;
    QPixmap face(QString::fromLatin1(resource));
    if (face.isNull()) {
        qWarning("Cannot read the button face %s", resource);
    }
    return face;
}

// Every size the icon file holds, so that the platform picks the one it draws.
QIcon decodeIcon(const char *resource)
{
    ++iconDecodes;
    QIcon icon;
    QImageReader reader(QString::fromLatin1(resource));
    for (int i = 0; i < reader.imageCount(); ++i) {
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
} // namespace

namespace Look {
const QPixmap &face(Face face)
{
    static std::array<std::optional<QPixmap>, 3> faces;
    std::optional<QPixmap> &slot = faces.at(std::size_t(face));
    if (!slot) {
        switch (face) {
        case Face::normal:
            slot = decodeFace(":/assets/faces/normal.jpg");
            break;
        case Face::pressed:
            slot = decodeFace(":/assets/faces/pressed.jpg");
            break;
        case Face::disabled:
            slot = decodeFace(":/assets/faces/disabled.jpg");
            break;
        }
    }
    return *slot;
}

const QIcon &boardIcon()
{
    static const QIcon icon = decodeIcon(":/assets/icons/board.ico");
    return icon;
}

const QIcon &questionIcon()
{
    static const QIcon icon = decodeIcon(":/assets/icons/question.ico");
    return icon;
}

int faceDecodes()
{
    return ::faceDecodes;
}

int iconDecodes()
{
    return ::iconDecodes;
}
} // namespace Look
