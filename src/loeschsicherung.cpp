/*
 * Runs the dialog shown before an archived vehicle is deleted: the user can open the archive's PDF
 * folder or export its contacts, and then accepts or rejects. An export reads the contacts from
 * the archive database into finished CSV lines, asks for a target, and only then writes a file.
 * The static helpers that read, quote, name and write take their input as arguments and show no
 * messages themselves; the slots turn their results into messages. The dialog does not delete the
 * vehicle, it only hands its result to the caller.
 */
#include "loeschsicherung.h"
#include "ui_loeschsicherung.h"

#include "bildschirm.h"
#include "dbhelfer.h"
#include "fahrzeugarchiv.h"
#include "fahrzeugwechsel.h"
#include "meldung.h"
#include "zahlen.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QStringConverter>
#include <QTextStream>
#include <QUrl>

LoeschSicherung::LoeschSicherung(const QString &archivDbPfad, const QString &archivPdfPfad,
                                 const QString &fahrzeugBez, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LoeschSicherung)
    , m_archivDbPfad(archivDbPfad)
    , m_archivPdfPfad(archivPdfPfad)
    , m_fahrzeugBez(fahrzeugBez)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    ui->labelFahrzeug->setText(tr("Fahrzeug: %1").arg(fahrzeugBez));
    // Opening the folder and exporting leave the dialog open, so both can be done, even
    // repeatedly, before one of the other two buttons ends it with a result.
    connect(ui->pushArchivOeffnen, &QPushButton::clicked, this, &LoeschSicherung::archivOeffnen);
    connect(ui->pushKontakteExport, &QPushButton::clicked, this, &LoeschSicherung::kontakteExport);
    connect(ui->pushWeiter, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->pushAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

LoeschSicherung::~LoeschSicherung()
{
    delete ui;
}

// The texts of these messages stay German in every interface language.
void LoeschSicherung::melde(Meldung::Art art, const QString &text)
{
    Meldung m(this);
    m.zeigenUndWarten(art, text);
}

void LoeschSicherung::archivOeffnen()
{
    // Tested on its own, because an empty path would also fail the folder test below and give a
    // message with a blank where the path belongs.
    if (m_archivPdfPfad.isEmpty()) {
        melde(Meldung::Art::Kritisch, QString("Der Pfad des Archiv-PDF-Ordners ist leer."));
        return;
    }
    if (!QFileInfo(m_archivPdfPfad).isDir()) {
        melde(Meldung::Art::Warnung,
              QString("Der Archiv-PDF-Ordner existiert nicht:\n\n%1\n\nMöglicherweise wurde er manuell "
                      "verschoben\noder gelöscht.")
                  .arg(m_archivPdfPfad));
        return;
    }
    qDebug() << "LoeschSicherung::archivOeffnen():" << m_archivPdfPfad;
    // fromLocalFile escapes characters such as "#" and "%", which would otherwise be read as parts
    // of a URL.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_archivPdfPfad)))
        melde(Meldung::Art::Kritisch,
              QString("Der System-Dateimanager konnte nicht\naufgerufen werden.\n\nPfad: %1").arg(m_archivPdfPfad));
}

void LoeschSicherung::kontakteExport()
{
    QStringList zeilen;
    int anzahl = 0;
    // The contacts are read before a target is asked for, so an archive that cannot be opened or
    // holds no contacts never leads to a save dialog or an empty file.
    if (!kontaktZeilenLesen(m_archivDbPfad, zeilen, anzahl)) {
        melde(Meldung::Art::Kritisch,
              QString("Die Archiv-Datenbank konnte nicht geöffnet\nwerden.\n\nPfad: %1").arg(m_archivDbPfad));
        return;
    }
    if (anzahl == 0) {
        melde(Meldung::Art::Info,
              QString("In der Archiv-Datenbank sind keine Kontakte\nhinterlegt.\nEs gibt nichts zu exportieren."));
        return;
    }
    // Without a desktop folder the dialog would open in the program's own folder.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QDir(ordner).exists())
        ordner = QDir::homePath();
    const QString vorschlag = ordner + "/"
                              + dateiVorschlag(m_fahrzeugBez, QDate::currentDate());
    const QString ziel = QFileDialog::getSaveFileName(this, QString("Kontakte als CSV speichern"), vorschlag,
                                                      QString("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    // An empty name means the user cancelled, which ends the export without a message.
    if (ziel.isEmpty())
        return;
    QString fehler;
    if (!csvSchreiben(ziel, zeilen, fehler)) {
        melde(Meldung::Art::Kritisch, fehler);
        return;
    }
    qDebug() << "kontakteExport(): " << anzahl << "Kontakte geschrieben nach" << ziel;
    melde(Meldung::Art::Info, QString("%1 Kontakt(e) wurden exportiert nach:\n\n%2").arg(anzahl).arg(ziel));
}

QString LoeschSicherung::csvFeld(const QString &text)
{
    // The text 5" Rohr holds a quote and becomes "5"" Rohr", while Rohr alone comes back
    // unchanged.
    const bool quoten = text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r');
    if (!quoten)
        return text;
    QString innen = text;
    // The inner quotes are doubled before the outer pair is added; the other way round the outer
    // pair would be doubled too.
    innen.replace("\"", "\"\"");
    return "\"" + innen + "\"";
}

QString LoeschSicherung::csvZeile(const QVariantList &werte)
{
    // A null value still takes its place as an empty field, so the columns stay in line with the
    // header.
    QStringList felder;
    for (const QVariant &w : werte)
        felder << csvFeld(w.isNull() ? QString() : w.toString());
    return felder.join(",");
}

// The vehicle's folder-name form: quotes would make the save dialog read a list of names, and a "/"
// a path.
QString LoeschSicherung::dateiVorschlag(const QString &fahrzeugBez, const QDate &heute)
{
    return "kontakte_" + FahrzeugWechsel::slug(fahrzeugBez) + "_" + Zahlen::datumZuDb(heute) + ".csv";
}

bool LoeschSicherung::kontaktZeilenLesen(const QString &archivDbPfad, QStringList &zeilen, int &anzahl)
{
    // Both results are reset first, so a failed open leaves nothing of an earlier call in them.
    // The lambda then fills them by reference.
    zeilen.clear();
    anzahl = 0;
    return FahrzeugArchiv::mitArchivDbLesen(archivDbPfad, [&](QSqlDatabase &db) {
        Tabelleninhalt kontakte;
        QString fehler;
        if (!DbHelfer::tabelleLesen(db, "tblkontakt", kontakte, &fehler)) {
            qDebug() << "kontakteExport(): SELECT fehlgeschlagen:" << fehler;
            return;
        }
        // The header is not counted: three contacts give four lines, with anzahl at 3.
        zeilen << kontakte.spalten.join(",");
        for (const QVariantList &werte : kontakte.zeilen)
            zeilen << csvZeile(werte);
        anzahl = kontakte.zeilen.size();
    });
}

bool LoeschSicherung::csvSchreiben(const QString &pfad, const QStringList &zeilen, QString &fehler)
{
    QFile datei(pfad);
    // Truncate replaces the content of an existing file, and Text writes the line ends in the
    // platform's form.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        fehler = QString("Die Zieldatei konnte nicht zum Schreiben\ngeöffnet werden:\n\n%1\n\n%2").arg(pfad, datei.errorString());
        return false;
    }
    QTextStream aus(&datei);
    aus.setEncoding(QStringConverter::Utf8);
    // The mark lets spreadsheet programs recognise UTF-8, so umlauts are not misread.
    aus.setGenerateByteOrderMark(true);
    for (const QString &zeile : zeilen)
        aus << zeile << "\n";
    // The stream buffers its output, so a write error may only show once the buffer has been
    // pushed out. The status is therefore read after this.
    aus.flush();
    // A full disk must not end in a report of success over a cut-off file.
    const bool geschrieben = aus.status() == QTextStream::Ok && datei.error() == QFileDevice::NoError;
    // Fetched before close(), which resets the error text.
    const QString grund = datei.errorString();
    datei.close();
    if (!geschrieben)
        fehler = QString("Die Zieldatei konnte nicht vollständig\ngeschrieben werden:\n\n%1\n\n%2").arg(pfad, grund);
    return geschrieben;
}
