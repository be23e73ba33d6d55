#include "downloadWorker.h"

DownloadWorker::DownloadWorker(QObject *parent)
    : HintergrundWorker(parent)
{
}
