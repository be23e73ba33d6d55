#pragma once

#include <QAtomicInt>
#include <QObject>

// Base of the workers that copy files on a window's own thread (backup, export). Their operations are
// slots that the window calls by name, queued; they report through progressUpdate and a finished
// signal of their own, and stop before the next file once a cancel was asked for.
class HintergrundWorker : public QObject
{
    Q_OBJECT

public:
    explicit HintergrundWorker(QObject *parent = nullptr);

    // Called directly from the user-interface thread; the running operation sees it before its next entry.
    void requestCancel();
    // The window clears the flag before it queues an operation, so that a cancel pressed before the
    // worker took the operation up still counts, and an old one never reaches the next operation.
    void cancelZuruecksetzen();
    bool abbruchGewuenscht() const;

signals:
    void progressUpdate(int progress, const QString &statusText);

protected:
    // The report of one file goes out only when the bar moves: one report per file would send the window
    // thousands of events a second and slow the copy down. Fixed steps use progressUpdate directly.
    void dateiFortschritt(int progress, const QString &statusText);
    // At the start of every operation, so that its first file is reported.
    void neuerLauf();

private:
    QAtomicInt cancelRequested;
    // Only touched on the worker's thread.
    int letzterDateiWert = -1;
};
