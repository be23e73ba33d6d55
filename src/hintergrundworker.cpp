/*
 * Carries a cancel request from one thread to another and thins out progress reports by dropping
 * repeated values.
 */
#include "hintergrundworker.h"

HintergrundWorker::HintergrundWorker(QObject *parent)
    : QObject(parent)
    , cancelRequested(0)
{
}

void HintergrundWorker::requestCancel()
{
    // Relaxed access is enough because the flag announces no other data.
    cancelRequested.storeRelaxed(1);
}

void HintergrundWorker::cancelZuruecksetzen()
{
    cancelRequested.storeRelaxed(0);
}

bool HintergrundWorker::abbruchGewuenscht() const
{
    return cancelRequested.loadRelaxed() != 0;
}

void HintergrundWorker::dateiFortschritt(int progress, const QString &statusText)
{
    if (progress == letzterDateiWert)
        return;
    letzterDateiWert = progress;
    emit progressUpdate(progress, statusText);
}

void HintergrundWorker::neuerLauf()
{
    // -1 differs from any real percentage, so even a first 0 is reported.
    letzterDateiWert = -1;
}
