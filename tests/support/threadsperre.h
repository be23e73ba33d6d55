#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>

// Holds a window's worker thread until loesen(), so that a test can act while an operation waits.
class Threadsperre
{
public:
    explicit Threadsperre(QThread *thread)
        : anker(new QObject)
    {
        anker->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, anker, &QObject::deleteLater);
        QMetaObject::invokeMethod(anker, [this] { frei.acquire(); }, Qt::QueuedConnection);
    }
    ~Threadsperre() { loesen(); }
    Threadsperre(const Threadsperre &) = delete;
    Threadsperre &operator=(const Threadsperre &) = delete;
    void loesen()
    {
        if (!geloest)
            frei.release();
        geloest = true;
    }

private:
    QSemaphore frei;
    QObject *anker;
    bool geloest = false;
};
