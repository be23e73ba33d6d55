#pragma once

#include "meldung.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Ui {
class LoeschSicherung;
}

// Last chance before an archived vehicle is deleted: open its file tree, export its contacts as CSV.
// Accepted means the deletion goes on.
class LoeschSicherung : public QDialog
{
    Q_OBJECT

public:
    LoeschSicherung(const QString &archivDbPfad, const QString &archivPdfPfad, const QString &fahrzeugBez,
                    QWidget *parent);
    ~LoeschSicherung() override;

    // One CSV field: quoted, with inner quotes doubled, only when it holds a comma, a quote or a line break.
    static QString csvFeld(const QString &text);
    static QString csvZeile(const QVariantList &werte);
    static QString dateiVorschlag(const QString &fahrzeugBez, const QDate &heute);
    // Header line first, then one line per contact; false when the archive could not be opened.
    static bool kontaktZeilenLesen(const QString &archivDbPfad, QStringList &zeilen, int &anzahl);
    // Byte-order mark, then every line followed by a line feed; on failure fehler holds the message.
    static bool csvSchreiben(const QString &pfad, const QStringList &zeilen, QString &fehler);

public slots:
    void archivOeffnen();
    void kontakteExport();

private:
    // A modal message of its own, parented to this dialog.
    void melde(Meldung::Art art, const QString &text);

    Ui::LoeschSicherung *ui;
    QString m_archivDbPfad;
    QString m_archivPdfPfad;
    QString m_fahrzeugBez;
};
