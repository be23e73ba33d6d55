#pragma once

#include "hintergrundworker.h"

// Does the copying of the export of a trip's files on the window's worker thread, so the window stays responsive.
class DownloadWorker : public HintergrundWorker
{
    Q_OBJECT

public:
    explicit DownloadWorker(QObject *parent = nullptr);
};
