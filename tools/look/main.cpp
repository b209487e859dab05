// Draws the button faces and the window icons of the game into assets/, so that anyone
// can change and redraw them. Usage: look REPOSITORY_ROOT [PREVIEW_DIR]
#include "faces.h"
#include "icons.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: look REPOSITORY_ROOT [PREVIEW_DIR]\n");
        return 2;
    }
    const QString root = args.at(1);
    const QString previews = args.size() == 3 ? args.at(2) : QString();
    const bool faces = Faces::write(root + QStringLiteral("/assets/faces"));
    const bool icons = Icons::write(root + QStringLiteral("/assets/icons"), previews);
    return faces && icons ? 0 : 1;
}
