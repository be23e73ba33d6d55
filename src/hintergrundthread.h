#pragma once

#include "hintergrundworker.h"

#include <QMetaObject>
#include <QMetaType>
#include <QObject>
#include <QString>

class QProgressDialog;
class QThread;
class QWidget;

// The window side of a worker on a thread of its own: the thread lives as long as the window, an
// operation runs behind a window-modal progress dialog that can cancel it, and the window's end waits
// for the thread. The worker's finished signal is the window's own business; its slot calls beendet().
class HintergrundThread : public QObject
{
    Q_OBJECT

public:
    // Moves the worker (made without parent) onto a new thread, a child of the window, and starts it.
    HintergrundThread(QWidget *fenster, HintergrundWorker *worker);
    // Asks the thread's loop to quit and waits without a time limit: a running operation ends first.
    ~HintergrundThread() override;

    // From starten() until beendet(): no second operation may begin meanwhile.
    bool laeuft() const { return aktiv; }

    // Shows the progress dialog and calls the worker's slot by name, queued, with the arguments copied.
    template <typename... Argumente>
    void starten(const QString &titel, const QString &text, const QString &abbrechenText, const char *slot,
                 const Argumente &...argumente)
    {
        vorbereiten(titel, text, abbrechenText);
        if (!QMetaObject::invokeMethod(worker, slot, Qt::QueuedConnection,
                                       QArgument<Argumente>(QMetaType::fromType<Argumente>().name(), argumente)...))
            aufrufFehlgeschlagen(slot);
    }

    // The operation has ended: the dialog goes.
    void beendet();

private slots:
    void onProgressUpdate(int progress, const QString &statusText);
    void operation_cancel();

private:
    void vorbereiten(const QString &titel, const QString &text, const QString &abbrechenText);
    void aufrufFehlgeschlagen(const char *slot);

    QWidget *fenster;
    QThread *workerThread;
    HintergrundWorker *worker;
    QProgressDialog *progressDlg = nullptr;
    bool aktiv = false;
    bool abbruchLaeuft = false;
};
