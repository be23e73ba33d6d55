#pragma once

#include <QString>
#include <QStringList>

// File-name lists as stored in foto_liste, foto_texte and ort_navDatei: bare names, each followed
// by exactly one ",", for example "a.jpg,b.jpg,". Also the rules for storing a picked file in one of
// the data root's folders, shared by photos, texts and navigation files.
class DateiListe
{
public:
    static QStringList lesen(const QString &liste);
    static QString schreiben(const QStringList &namen);
    // Whole entries only: "1.jpg" is not in "11.jpg,".
    static bool enthaelt(const QString &liste, const QString &name);
    static QString hinzufuegen(const QString &liste, const QString &name);
    // The list of picked files: each path's file name as listenName() stores it.
    static QString ausPfaden(const QStringList &pfade);
    static QString entfernen(const QString &liste, const QString &name);

    // A name read from the database may only be joined to a folder when it is a bare file name.
    static bool sichererName(const QString &name);
    // The list separator cannot be part of a stored name.
    static QString listenName(const QString &name);

    // Copies the picked file into ordner (a path ending in "/") and returns the name it lies under.
    // A file of the same name is never replaced: same bytes are reused, other bytes get a free name
    // made from the pick's own ("tour_2.gpx"). Empty when the file could not be stored. kopiert (when
    // given) tells whether this call put a new file there, which a failed save may take back.
    static QString ablegen(const QString &quelle, const QString &ordner, bool *kopiert = nullptr);

    // True when a row of tabelle.spalte still lists name, or when that cannot be found out
    // (so a caller never deletes a file it is not sure about).
    static bool wirdGenannt(const QString &tabelle, const QString &spalte, const QString &name);

    // The stored list with the pending names appended, each name once. doppelte (when given) gets how
    // many names were already listed.
    static QString zusammenfuehren(const QString &liste, const QStringList &neu, int *doppelte = nullptr);

    // Deletes ordner + name from disk unless a row of tabelle.spalte still lists it (or that cannot be
    // found out) or the name is not a bare file name. False only when a file that should go could not be
    // deleted; a missing file is no failure.
    static bool entfernenWennUngenannt(const QString &ordner, const QString &name, const QString &tabelle,
                                       const QString &spalte);

    static bool gleicherInhalt(const QString &a, const QString &b);

private:
    DateiListe() = delete;
};
