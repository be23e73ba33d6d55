#include "backupWorker.h"

BackupWorker::BackupWorker(QObject *parent)
    : QObject(parent)
{
}
