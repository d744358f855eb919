// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Linked into the start-up probes: when the application object exists, it
// watches for the first paint of any window. Once that paint has been
// flushed and the display server has answered a request sent after it (so
// the pixels are there), it prints the wall clock and the peak memory so far
// with the processor time and the peak memory so far, and leaves the event
// loop:
//   first-paint-us: <CLOCK_REALTIME in microseconds>
//   cpu-us: <this process's processor time, user and system, in microseconds>
//   VmHWM: <kB> kB
// bench/startup.sh takes the start time itself just before it starts the
// program. Not part of the program itself.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long Microseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void Report()
{
    // A one-pixel read-back from the server: it is answered only after the
    // server has handled the flushed picture before it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0, 0, 0, 1, 1);
    const long long at = Microseconds(CLOCK_REALTIME);
    const long long cpu = Microseconds(CLOCK_PROCESS_CPUTIME_ID);
    QByteArray hwm;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                hwm = line.simplified();
    std::printf("first-paint-us: %lld\ncpu-us: %lld\n%s\n", at, cpu, hwm.constData());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_ && qobject_cast<QWidget *>(watched)) {
            done_ = true;
            // Queued: it runs once the whole window has been painted and
            // flushed, not in the middle of this first widget's paint.
            QMetaObject::invokeMethod(qApp, Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool done_ = false;
};

void InstallProbe()
{
    qApp->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
