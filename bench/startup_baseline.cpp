// The floor for any Qt program that shows text in a multiple-document window: a main window
// with an MDI area and one label in a child window, shown maximised, ended after its first
// painted frame.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *area = new QMdiArea;
    window.setCentralWidget(area);
    auto *label = new QLabel(QStringLiteral("Тур 1"));
    QMdiSubWindow *child = area->addSubWindow(label);
    child->show();
    FirstFrame::exitAfterPaint(label);
    window.showMaximized();
    return app.exec();
}
