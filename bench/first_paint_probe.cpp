// Linked into the start-up probes: when the application object exists, it
// watches for the first paint of any window, prints the peak memory so far
// and leaves the event loop. Not part of the program itself.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_ && qobject_cast<QWidget *>(watched)) {
            done_ = true;
            // After this paint has finished, not in the middle of it.
            QMetaObject::invokeMethod(
                qApp, [] {
                    QFile status(QStringLiteral("/proc/self/status"));
                    if (status.open(QIODevice::ReadOnly))
                        for (const QByteArray &line : status.readAll().split('\n'))
                            if (line.startsWith("VmHWM:"))
                                std::printf("%s\n", line.simplified().constData());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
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
