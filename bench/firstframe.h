// Ends a start-up benchmark right after its first painted frame: once a paint event of the
// watched widget has been delivered, the rest of that frame is painted and flushed in the
// same pass, so a call queued from there runs just after the frame is out. It prints the
// process's peak resident memory and ends at once, skipping the teardown.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

class FirstFrame : public QObject
{
public:
    static void exitAfterPaint(QWidget *watched)
    {
        watched->installEventFilter(new FirstFrame(watched));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(this, &FirstFrame::end, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit FirstFrame(QObject *parent)
        : QObject(parent)
    {
    }

    static void end()
    {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_rss_kib %ld\n", usage.ru_maxrss);
        std::fflush(nullptr);
        std::_Exit(0);
    }

    bool m_seen = false;
};
