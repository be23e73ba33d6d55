#pragma once

#include <QObject>

// Does the copying of the backup, restore and reset on the window's worker thread, so the window stays responsive.
class BackupWorker : public QObject
{
    Q_OBJECT

public:
    explicit BackupWorker(QObject *parent = nullptr);
};
