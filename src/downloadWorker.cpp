#include "downloadWorker.h"

DownloadWorker::DownloadWorker(QObject *parent)
    : QObject(parent)
{
}
