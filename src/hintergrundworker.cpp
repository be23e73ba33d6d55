#include "hintergrundworker.h"

HintergrundWorker::HintergrundWorker(QObject *parent)
    : QObject(parent)
    , cancelRequested(0)
{
}

void HintergrundWorker::requestCancel()
{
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
