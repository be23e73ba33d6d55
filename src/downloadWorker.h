#pragma once

#include "hintergrundworker.h"

#include <QString>
#include <QStringList>

// Does the copying of the export of a trip's files on the window's worker thread, so the window stays
// responsive. It only adds files: nothing in the export folder is overwritten, nothing is deleted, the
// sources stay untouched. All its texts are fixed German texts.
class DownloadWorker : public HintergrundWorker
{
    Q_OBJECT

public:
    explicit DownloadWorker(QObject *parent = nullptr);

public slots:
    // The lists hold bare file names of PDF/Fotos, PDF/Navigation and PDF/Texte.
    void doDownload(const QString &pdfRoot, const QString &zielReiseDir, const QStringList &fotos,
                    const QStringList &tracks, const QStringList &texte);

signals:
    void finished(bool success, const QString &message, const QString &zielPfad, int copied,
                  const QStringList &skipped);

private:
    // False when it stopped because of a cancel.
    bool kopiereGruppe(const QString &quellOrdner, const QString &zielOrdner, const QStringList &dateien,
                       int totalAll, int &doneAll, int &copied, QStringList &skipped, const QString &gruppeAnzeige);
};
