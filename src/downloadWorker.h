#pragma once

#include <QObject>

// Does the copying of the export of a trip's files on the window's worker thread, so the window stays responsive.
class DownloadWorker : public QObject
{
    Q_OBJECT

public:
    explicit DownloadWorker(QObject *parent = nullptr);
};
