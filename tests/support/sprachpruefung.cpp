#include "sprachpruefung.h"

#include "tskatalog.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

namespace Sprachpruefung {

namespace {

// ---- Texts ----

QString ohneMnemonik(const QString &text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i; // "&&" stands for one '&'; "&x" marks x
        }
        ergebnis += text.at(i);
    }
    return ergebnis;
}

bool istRichText(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<(html|p|b|i|u|br|span|font|div|h\\d|a|qt|table|li|ul)\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.contains(tag);
}

// The lines of a text, each trimmed, empty ones dropped; " | " separates the parts of a line of
// the dialog answerer's log.
QStringList zeilenVon(const QString &text)
{
    QStringList zeilen;
    // the class name that begins a line of the log ("Meldung | title | text") is no text
    static const QRegularExpression klasse(QStringLiteral("^(Meldung|Q[A-Z][A-Za-z]+)$"));
    for (const QString &z : text.split(QRegularExpression(QStringLiteral("\\n| \\| ")))) {
        const QString t = z.trimmed();
        if (!t.isEmpty() && !klasse.match(t).hasMatch())
            zeilen << t;
    }
    return zeilen;
}

bool hatPlatzhalter(const QString &text)
{
    static const QRegularExpression platzhalter(QStringLiteral("%(L?\\d+|n)"));
    return text.contains(platzhalter);
}

// %1 .. %99 (and %n, %L1) stand for any text.
QRegularExpression alsMuster(const QString &text)
{
    QString muster = QRegularExpression::escape(text);
    static const QRegularExpression platzhalter(QStringLiteral("\\\\%(L?\\d+|n)"));
    muster.replace(platzhalter, QStringLiteral(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(muster),
                              QRegularExpression::DotMatchesEverythingOption);
}

int buchstabenAusserhalbPlatzhaltern(const QString &text)
{
    static const QRegularExpression platzhalter(QStringLiteral("%(L?\\d+|n)"));
    QString rest = text;
    rest.remove(platzhalter);
    int n = 0;
    for (const QChar c : rest)
        n += c.isLetter() ? 1 : 0;
    return n;
}

// ---- The English catalogue: which source texts are German ----

struct Katalog
{
    QSet<QString> deutsch;                   // cleaned source texts whose translation differs
    QList<QRegularExpression> deutscheMuster; // the same for sources with placeholders
    QString fehler;
};

Katalog katalogLaden()
{
    Katalog k;
    const TsKatalog::Katalog gelesen = TsKatalog::lies(TsKatalog::englisch());
    if (!gelesen.fehler.isEmpty())
        k.fehler = "Katalog: " + gelesen.fehler;
    QList<QPair<QString, QString>> paare;
    for (const TsKatalog::Eintrag &e : gelesen.eintraege)
        paare.append({e.quelle, e.uebersetzung});

    // A text that is the English of some message is English, even when another message has it as
    // its German source (the English "Trip" against a German "Trip").
    QSet<QString> englisch;
    for (const auto &p : paare)
        englisch.insert(bereinigt(p.second));
    QStringList englischeTexte(englisch.begin(), englisch.end());
    for (const auto &p : paare) {
        const QString q = bereinigt(p.first);
        if (q.isEmpty() || q == bereinigt(p.second) || englisch.contains(q))
            continue;
        if (!hatPlatzhalter(q)) {
            k.deutsch.insert(q);
            continue;
        }
        // A pattern needs some words of its own, or "%1 %2" would find everything.
        if (buchstabenAusserhalbPlatzhaltern(q) < 3)
            continue;
        const QRegularExpression muster = alsMuster(q);
        bool trifftEnglisch = false;
        for (const QString &e : englischeTexte) {
            if (muster.match(e).hasMatch()) {
                trifftEnglisch = true;
                break;
            }
        }
        if (!trifftEnglisch)
            k.deutscheMuster << muster;
    }
    return k;
}

const Katalog &katalog()
{
    static const Katalog k = katalogLaden();
    if (!k.fehler.isEmpty())
        qWarning() << "Sprachpruefung:" << k.fehler;
    return k;
}

bool imKatalogDeutsch(const QString &bereinigterText)
{
    const Katalog &k = katalog();
    if (k.deutsch.contains(bereinigterText))
        return true;
    for (const QRegularExpression &m : k.deutscheMuster) {
        if (m.match(bereinigterText).hasMatch())
            return true;
    }
    return false;
}

// ---- Letters and words ----

const QRegularExpression &deutscheBuchstaben()
{
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    return umlaut;
}

// Common German words that English texts do not use (no "also", "will", "hat", "man", "war", "in"),
// and some of them spelt without umlauts, as a text typed on a keyboard without them would have them.
const QRegularExpression &deutscheWoerter()
{
    static const QStringList woerter = {
        "und", "oder", "der", "die", "das", "dem", "den", "des", "ein", "eine", "einen", "einem", "einer",
        "nicht", "kein", "keine", "keinen", "keiner", "bitte", "wird", "werden", "wurde", "wurden", "ist",
        "sind", "kann", "konnte", "soll", "muss", "mit", "ohne", "fuer", "ueber", "auf", "bei", "nach",
        "zum", "zur", "vom", "beim", "noch", "auch", "nur", "alle", "bis", "wirklich", "jetzt", "nein",
        "zurueck", "waehlen", "auswaehlen", "loeschen", "geloescht", "gespeichert", "speichern",
        "abbrechen", "durchgefuehrt", "Groesse", "Datei", "Dateien", "Fehler", "Eingabe", "Ordner",
        "Hinweis", "Warnung", "Achtung", "Reise", "Reisen", "Tankung", "Tankungen", "Kosten", "Fahrzeug",
        "Vivars", "Startseite", "Auswahl", "Liste", "neue", "neuen", "neuer", "bearbeiten", "anzeigen"};
    static const QRegularExpression wort("(?<![\\w-])(" + woerter.join('|') + ")(?![\\w-])",
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
    return wort;
}

// Why one cleaned line is German by its letters or words, empty when it is not.
QString grundDerBuchstaben(const QString &zeile)
{
    if (zeile.contains(deutscheBuchstaben()))
        return QStringLiteral("Umlaut");
    QRegularExpressionMatchIterator it = deutscheWoerter().globalMatch(zeile);
    while (it.hasNext()) {
        const QString wort = it.next().captured(1);
        // "MIT" of a licence name, not the German "mit"; "NICHT" is German in capitals too
        if (wort.size() <= 3 && wort == wort.toUpper())
            continue;
        return QStringLiteral("Wort »%1«").arg(wort);
    }
    return {};
}

// ---- Exceptions ----

struct Erlaubt
{
    QSet<QString> genau;                   // a whole text or line that may stay German
    QList<QRegularExpression> muster;      // the same with placeholders
    QList<QPair<QString, QRegularExpression>> herausnehmen; // data taken out of a longer text first

    void hinzu(const QString &text)
    {
        const QString b = bereinigt(text);
        if (b.isEmpty())
            return;
        QStringList formen{b};
        const QStringList zeilen = zeilenVon(b);
        // a line that is only a placeholder (a path on a line of its own) would allow every line
        for (const QString &z : zeilen) {
            if (zeilen.size() > 1 && buchstabenAusserhalbPlatzhaltern(z) >= 3)
                formen << bereinigt(z);
        }
        for (const QString &f : formen) {
            if (hatPlatzhalter(f)) {
                muster << alsMuster(f);
                continue;
            }
            genau.insert(f);
            herausnehmen.append({f, QRegularExpression("(?<!\\w)" + QRegularExpression::escape(f) + "(?!\\w)",
                                                       QRegularExpression::UseUnicodePropertiesOption)});
        }
    }

    bool erlaubt(const QString &bereinigterText) const
    {
        if (genau.contains(bereinigterText))
            return true;
        for (const QRegularExpression &m : muster) {
            if (m.match(bereinigterText).hasMatch())
                return true;
        }
        return false;
    }

    QString ohneDaten(QString zeile) const
    {
        for (const auto &d : herausnehmen) {
            if (zeile.contains(d.first))
                zeile.replace(d.second, QStringLiteral(" "));
        }
        return zeile;
    }
};

// The German parts of one text: the whole text when it is a German catalogue source, else each
// German line; each with its reason.
QStringList deutscheTeile(const QString &text, const Erlaubt &erlaubt)
{
    const QString b = bereinigt(text);
    if (b.isEmpty() || erlaubt.erlaubt(b))
        return {};
    if (imKatalogDeutsch(b))
        return {QStringLiteral("\"%1\" (Katalog)").arg(b)};
    QStringList teile;
    for (const QString &zeile : zeilenVon(b)) {
        const QString z = bereinigt(zeile);
        if (erlaubt.erlaubt(z))
            continue;
        const QString g = imKatalogDeutsch(z) ? QStringLiteral("Katalog") : grundDerBuchstaben(erlaubt.ohneDaten(z));
        if (!g.isEmpty())
            teile << QStringLiteral("\"%1\" (%2)").arg(z, g);
    }
    return teile;
}

// ---- Collecting the texts of a window ----

struct Fundstelle
{
    const QWidget *widget;
    QString art;
    QString text;
    // A field's content is the user's or stored data; only a German catalogue term in it counts (a
    // read-only field showing an untranslated "ja" or fuel kind).
    bool nurKatalog = false;
};

QString ortVon(const QWidget *w, const QString &art)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(ohne Namen)") : w->objectName();
    return QStringLiteral("%1 [%2, %3]").arg(name, QString::fromLatin1(w->metaObject()->className()), art);
}

void aktionenSammeln(const QWidget *w, const QList<QAction *> &aktionen, QList<Fundstelle> &texte, int tiefe = 0)
{
    if (tiefe > 5)
        return;
    for (const QAction *a : aktionen) {
        if (a->isSeparator())
            continue;
        const QString name = a->objectName().isEmpty() ? QString() : " " + a->objectName();
        texte << Fundstelle{w, "Aktion" + name, a->text()};
        if (a->toolTip() != ohneMnemonik(a->text()).remove(QStringLiteral("...")))
            texte << Fundstelle{w, "Aktion" + name + " Tooltip", a->toolTip()};
        texte << Fundstelle{w, "Aktion" + name + " Statustipp", a->statusTip()};
        if (const QMenu *menu = a->menu()) {
            if (menu->title() != a->text())
                texte << Fundstelle{w, "Menü" + name, menu->title()};
            aktionenSammeln(menu, menu->actions(), texte, tiefe + 1);
        }
    }
}

void kopfSammeln(const QHeaderView *kopf, QList<Fundstelle> &texte)
{
    const QAbstractItemModel *modell = kopf->model();
    if (!modell || kopf->isHidden())
        return;
    const int anzahl = kopf->orientation() == Qt::Horizontal ? modell->columnCount() : modell->rowCount();
    const QString art = kopf->orientation() == Qt::Horizontal ? QStringLiteral("Spaltenkopf %1")
                                                               : QStringLiteral("Zeilenkopf %1");
    // A vertical header of row numbers can be long; its texts are numbers unless the model says otherwise.
    for (int i = 0; i < anzahl && i < 500; ++i) {
        if (kopf->isSectionHidden(i))
            continue;
        texte << Fundstelle{kopf->parentWidget() ? kopf->parentWidget() : kopf, art.arg(i),
                            modell->headerData(i, kopf->orientation(), Qt::DisplayRole).toString()};
    }
}

// The texts of one widget itself (not of its children).
void eigeneTexte(const QWidget *w, QList<Fundstelle> &texte)
{
    texte << Fundstelle{w, "Tooltip", w->toolTip()} << Fundstelle{w, "Statustipp", w->statusTip()}
          << Fundstelle{w, "Hilfetext", w->whatsThis()} << Fundstelle{w, "Name für Vorlesen", w->accessibleName()}
          << Fundstelle{w, "Beschreibung für Vorlesen", w->accessibleDescription()};
    if (auto *l = qobject_cast<const QLabel *>(w))
        texte << Fundstelle{w, "Text", l->text()};
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        texte << Fundstelle{w, "Text", b->text()};
    else if (auto *g = qobject_cast<const QGroupBox *>(w))
        texte << Fundstelle{w, "Titel", g->title()};
    else if (auto *t = qobject_cast<const QTabBar *>(w)) {
        for (int i = 0; i < t->count(); ++i)
            texte << Fundstelle{w, QStringLiteral("Reiter %1").arg(i), t->tabText(i)}
                  << Fundstelle{w, QStringLiteral("Reiter %1 Tooltip").arg(i), t->tabToolTip(i)};
    } else if (auto *c = qobject_cast<const QComboBox *>(w)) {
        texte << Fundstelle{w, "Platzhalter", c->placeholderText()};
        for (int i = 0; i < c->count(); ++i)
            texte << Fundstelle{w, QStringLiteral("Eintrag %1").arg(i), c->itemText(i)};
    } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        texte << Fundstelle{w, "Platzhalter", e->placeholderText()} << Fundstelle{w, "Inhalt", e->text(), true};
    } else if (auto *te = qobject_cast<const QTextEdit *>(w)) {
        texte << Fundstelle{w, "Platzhalter", te->placeholderText()}
              << Fundstelle{w, "Inhalt", te->toPlainText(), true};
    } else if (auto *pe = qobject_cast<const QPlainTextEdit *>(w)) {
        texte << Fundstelle{w, "Platzhalter", pe->placeholderText()}
              << Fundstelle{w, "Inhalt", pe->toPlainText(), true};
    }
    else if (auto *k = qobject_cast<const QHeaderView *>(w))
        kopfSammeln(k, texte);
    else if (auto *s = qobject_cast<const QAbstractSpinBox *>(w)) {
        texte << Fundstelle{w, "Sonderwert", s->specialValueText()};
        if (auto *sb = qobject_cast<const QSpinBox *>(w))
            texte << Fundstelle{w, "Vorsatz", sb->prefix()} << Fundstelle{w, "Nachsatz", sb->suffix()};
        else if (auto *db = qobject_cast<const QDoubleSpinBox *>(w))
            texte << Fundstelle{w, "Vorsatz", db->prefix()} << Fundstelle{w, "Nachsatz", db->suffix()};
        // a date field's display format is a pattern, not a text
    }
    aktionenSammeln(w, w->actions(), texte);
}

// Hidden children count: a folded form, a second page or a frame shown later (help, licence, edit
// page) is part of the window the user reaches. Widgets that only hold an id or a value (a hidden
// label with a row id, a line edit's content) give no text here, since values are not collected at
// all. Child windows are left out: a dialog or another window made with this one as parent is checked
// on its own when it is shown, and a menu's texts come through its action.
void sammeln(const QWidget *w, QList<Fundstelle> &texte)
{
    eigeneTexte(w, texte);
    for (const QObject *o : w->children()) {
        auto *kind = qobject_cast<const QWidget *>(o);
        if (kind && !kind->isWindow())
            sammeln(kind, texte);
    }
}

// Whether w or one of its parents is of the class.
bool gehoertZu(const QWidget *w, const QString &klasse)
{
    const QByteArray k = klasse.toLatin1();
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->inherits(k.constData()))
            return true;
    }
    return false;
}

// Whether an exception kept German on purpose covers texts of w; without a widget (a loose text)
// all but those of one object do.
bool gilt(const Ausnahme &a, const QWidget *w)
{
    if (!w)
        return a.objekt.isEmpty();
    return (a.fenster.isEmpty() || gehoertZu(w, a.fenster)) && (a.objekt.isEmpty() || w->objectName() == a.objekt);
}

// Which of them apply to w, as a key: widgets with the same key share their exceptions.
QString bereichVon(const QWidget *w)
{
    QString schluessel;
    const QList<Ausnahme> &liste = absichtlichDeutsch();
    for (int i = 0; i < liste.size(); ++i)
        schluessel += gilt(liste.at(i), w) ? QLatin1Char('1') : QLatin1Char('0');
    return schluessel;
}

Erlaubt erlaubtBauen(const QString &bereich, const QStringList &ausnahmen)
{
    Erlaubt e;
    const QList<Ausnahme> &liste = absichtlichDeutsch();
    for (int i = 0; i < liste.size(); ++i) {
        if (bereich.at(i) == QLatin1Char('1'))
            e.hinzu(liste.at(i).text);
    }
    for (const QString &a : ausnahmen)
        e.hinzu(a);
    return e;
}

// Built once for each set: a journey checks many texts with the same exceptions.
const Erlaubt &erlaubtFuer(const QString &bereich, const QStringList &ausnahmen)
{
    static QHash<QString, Erlaubt> schon;
    const QString schluessel = bereich + QChar(0) + ausnahmen.join(QChar(0));
    auto it = schon.find(schluessel);
    if (it == schon.end())
        it = schon.insert(schluessel, erlaubtBauen(bereich, ausnahmen));
    return *it;
}

} // namespace

// ---- Texts kept German on purpose ----

const QList<Ausnahme> &absichtlichDeutsch()
{
    // Needs no entry, since the check lets it pass anyway: the plain column names of the record
    // tables ("reise_id", "fahrzeug_id", "verb_id", "erg_id" ...), "AdBlue", the temperature headers
    // "° F" and "° C", the program's name "Kavi-Vivar", the suffix " /Tag" of a stored gas result (a
    // cell, where only catalogue terms count). Stored data (place, trip and contact names,
    // the canonical weather terms and cost categories shown as stored) are the caller's exceptions.
    static const QList<Ausnahme> liste = {
        // Unit names of the refuelling quantities: stored, listed and compared as stored.
        {"Liter", {}, {}},
        {"Gallonen-US", {}, {}},
        {"Kilogramm", {}, {}},
        {"Gallonen-Imp", {}, {}},
        // The word a destructive reset asks to type; every translation names it unchanged.
        {"LOESCHEN", {}, {}},

        // The start page's licence text, as the rights holder wrote it.
        {"%1", "MainKaviStart", "labelLizenz"},
        // The trips dialog's name field: the stored name of the chosen trip, untranslated, as it is
        // stored and compared.
        {"%1", "ReiseNeu", "inputReise"},

        // Refuelling: the two questions on ticking "costs unknown" and the one on clearing the
        // series restart.
        {"Tankung als 'Kosten unbekannt' markieren?\n\nDie bestehenden Kostendaten werden\nbeim Speichern "
         "GELÖSCHT.\n\nDie Tankung wird nicht mehr in\nKostenberechnungen einbezogen.\nIn Liter-Berechnungen "
         "bleibt sie\nnormal enthalten.",
         {}, {}},
        {"Tankung als 'Kosten unbekannt' markieren?\n\nDie Kosten-Felder werden gesperrt.\n\nDie Tankung wird "
         "nicht mehr in\nKostenberechnungen einbezogen.\nIn Liter-Berechnungen bleibt sie\nnormal enthalten.",
         {}, {}},
        {"Reihen-Neustart-Marker aufheben?\n\nDie Tankreihe wird wieder zusammengeführt\nmit den vorherigen "
         "Tankungen.\n\nBestehende Verbrauchsberechnungen\nkönnten veraltet sein — ggf. neu rechnen.",
         {}, {}},
        // Refuelling: the reset's scope box, its informative text and its three captions.
        {"Aktuell gewählte Vivar: %1\n\nReisen, Trips und andere Module bleiben unangetastet.", "MainTanken", {}},
        {"Reisen, Trips und andere Module bleiben unangetastet.", "MainTanken", {}},
        {"Nur \"%1\"", "MainTanken", {}},
        {"Alle Reisen (Komplett-Reset)", "MainTanken", {}},
        {"Abbrechen", "MainTanken", "pushResetAbbrechen"},

        // Consumption: the mark of the table's first row and the paragraphs of the calculation note.
        {"Startwert der Verbrauchsberechnung – fließt nicht in die Summen ein", {}, {}},
        {"• %1 Tankung(en) ohne Kostenangabe — die Kostensumme oben enthält nur die Tankungen mit Kostendaten, "
         "und die Kosten pro Liter beziehen sich nur auf deren Liter.\n  Die Liter-Summe und der Verbrauchswert "
         "(l/100 km) sind davon nicht betroffen — alle Tankungen fließen normal ein.",
         {}, {}},
        {"• %1 Reihen-Neustart-Markierung(en) im Zeitraum gefunden — die Berechnung läuft nur über den Block AB "
         "dem letzten Neustart bis zum Ende.\n  Tankungen vor dem Neustart sind in den angezeigten Werten nicht "
         "enthalten.",
         {}, {}},
        {"• %1 Teilbetankung(en) nach der letzten Volltankung — ihr Kraftstoff ist noch nicht verbraucht und "
         "fließt nicht in die Berechnung ein.",
         {}, {}},

        // Queries: the sums of the day-trip and the trip-cost lists, and the contacts' photo mark.
        {"Tageskilometer-Summe (%1 bis %2): %3 km  [%4 Einträge]", "MainAbfragen", {}},
        {"Tageskilometer-Summe (gesamte Vivar): %1 km  [%2 Einträge]", "MainAbfragen", {}},
        {"Kosten-Summe (Euro, Kategorie '%1'): %2 €  [%3 Einträge]", "MainAbfragen", {}},
        {"Kosten-Summe (Euro, alle Kategorien): %1 €  [%2 Einträge]", "MainAbfragen", {}},
        {"Fotos vorhanden", "MainAbfragen", {}},

        // Photos and texts: the line of pending picks, and the hints the day trip sets on a loaded record.
        {"✓ %1 Foto%2 und %3 PDF%4 vorgemerkt", "MainFoto", {}},
        {"✓ %1 Foto%2 vorgemerkt", "MainFoto", {}},
        {"✓ %1 PDF%2 vorgemerkt", "MainFoto", {}},
        {"Datensatz enthält Fotos UND Texte", "MainFoto", {}},
        {"Datensatz enthält Fotos", "MainFoto", {}},
        {"Datensatz enthält PDFs", "MainFoto", {}},

        // Export: the selection summary with its counts, and the caption of the folder dialog.
        {"Auswahl gesamt: %1 Datei(en), %2  [Fotos: %3, Tracks: %4, Texte: %5]", "MainDownload", {}},
        {"Zielordner für Download wählen", "MainDownload", {}},

        // The deletion safeguard: its messages and its save dialog.
        {"Der Pfad des Archiv-PDF-Ordners ist leer.", "LoeschSicherung", {}},
        {"Der Archiv-PDF-Ordner existiert nicht:\n\n%1\n\nMöglicherweise wurde er manuell verschoben\noder "
         "gelöscht.",
         "LoeschSicherung", {}},
        {"Der System-Dateimanager konnte nicht\naufgerufen werden.\n\nPfad: %1", "LoeschSicherung", {}},
        {"Die Archiv-Datenbank konnte nicht geöffnet\nwerden.\n\nPfad: %1", "LoeschSicherung", {}},
        {"In der Archiv-Datenbank sind keine Kontakte\nhinterlegt.\nEs gibt nichts zu exportieren.",
         "LoeschSicherung", {}},
        {"%1 Kontakt(e) wurden exportiert nach:\n\n%2", "LoeschSicherung", {}},
        {"Die Zieldatei konnte nicht zum Schreiben\ngeöffnet werden:\n\n%1\n\n%2", "LoeschSicherung", {}},
        {"Die Zieldatei konnte nicht vollständig\ngeschrieben werden:\n\n%1\n\n%2", "LoeschSicherung", {}},
        {"Kontakte als CSV speichern", "LoeschSicherung", {}},
        {"CSV-Dateien (*.csv);;Alle Dateien (*)", "LoeschSicherung", {}},

        // The backup window's two lines about the live data, its folder dialog's caption, the reset's
        // progress label and the label of a cancelled run (backup and export) are shown as they stand.
        {"Aktuelle DB-Größe: %1", "MainBackup", {}},
        {"Aktueller PDF-Ordner: %1 (%2 Dateien)", "MainBackup", {}},
        {"Backup-Verzeichnis auswählen", {}, {}},
        {"Auto-Backup vor Reset wird erstellt...", {}, {}},
        {"Abbruch wird durchgeführt...", {}, {}},

        // The backup worker's progress lines and results, shown by the backup window.
        {"Backup wird vorbereitet...", "MainBackup", {}},
        {"Datenbank kopiert", "MainBackup", {}},
        {"Kopiere: %1 (%2/%3)", "MainBackup", {}},
        {"Backup abgeschlossen", "MainBackup", {}},
        {"Backup erfolgreich erstellt:\n%1", "MainBackup", {}},
        {"Backup abgebrochen.", "MainBackup", {}},
        {"Restore wird vorbereitet...", "MainBackup", {}},
        {"Datenbank des Backups bereitgelegt", "MainBackup", {}},
        {"Datenbank des Backups wird geprüft...", "MainBackup", {}},
        {"Daten werden getauscht...", "MainBackup", {}},
        {"Restore abgeschlossen", "MainBackup", {}},
        {"Restore abgebrochen.", "MainBackup", {}},
        {"Restore erfolgreich abgeschlossen.\n\nPre-Restore-Backup der vorigen DB und des PDF-Ordners liegt "
         "unter:\n%1",
         "MainBackup", {}},
        {"Quell-Datenbank nicht gefunden:\n%1", "MainBackup", {}},
        {"Datenbank konnte nicht kopiert werden:\n%1\n\nDas Backup-Verzeichnis existiert bereits und bleibt "
         "unverändert.",
         "MainBackup", {}},
        {"Die Datenbank-Kopie hat die Prüfung nicht bestanden (integrity_check oder Sanity-Check):\n%1\n\nDas "
         "Backup wurde verworfen.",
         "MainBackup", {}},
        {"Fehler beim Kopieren des PDF-Ordners.\n\nNicht kopierbar:\n%1", "MainBackup", {}},
        {"Fehler beim Kopieren des Datenverzeichnisses.\n\nNicht kopierbar:\n%1", "MainBackup", {}},
        {"backup_info.txt konnte nicht geschrieben werden:\n%1\n\nDas Backup wurde verworfen.", "MainBackup", {}},
        {"Nicht genug Platz im Backup-Verzeichnis:\n%1\n\nDas Backup wurde verworfen.", "MainBackup", {}},
        {"Backup unvollständig: DB-Datei fehlt:\n%1", "MainBackup", {}},
        {"Arbeitsordner für den Restore konnte nicht angelegt werden:\n%1", "MainBackup", {}},
        {"Backup-DB konnte nicht bereitgelegt werden:\n%1", "MainBackup", {}},
        {"Fehler beim Kopieren des Backups.\n\nNicht kopierbar:\n%1", "MainBackup", {}},
        {"Die Datenbank des Backups ist beschädigt oder unvollständig (integrity_check oder Sanity-Check):\n"
         "%1\n\nRestore wird abgebrochen.",
         "MainBackup", {}},
        {"Restore beim Tausch der Daten fehlgeschlagen:\n%1\n\nAlles wurde zurückgelegt.", "MainBackup", {}},
        {"ACHTUNG: Restore beim Tausch der Daten fehlgeschlagen:\n%1\n\nAuch das Zurücklegen ist nicht "
         "vollständig gelungen. Bitte nichts löschen; die Daten liegen jetzt hier:\n%2",
         "MainBackup", {}},
        {"Die aktiven Daten sind unverändert.", "MainBackup", {}},
        // ... and the steps of the restore's data swap it names when putting back fails.
        {"Archiv-Ordner des Backups %1: %2", "MainBackup", {}},
        {"Voriger PDF-Ordner: %1", "MainBackup", {}},
        {"PDF-Ordner des Backups: %1", "MainBackup", {}},
        {"Vorige Datenbank: %1", "MainBackup", {}},
        {"Datenbank des Backups: %1", "MainBackup", {}},
        {"Ordner konnte nicht angelegt werden: %1", "MainBackup", {}},

        // The export worker's progress lines and results, shown by the export window.
        {"Keine Dateien zum Download ausgewählt.", "MainDownload", {}},
        {"Ziel-Ordner konnte nicht angelegt werden:\n%1", "MainDownload", {}},
        {"Download wird gestartet...", "MainDownload", {}},
        {"Kopiere %1: %2 (%3/%4)", "MainDownload", {}},
        {"Download abgeschlossen", "MainDownload", {}},
        {"Download abgebrochen.\n\nBisher kopiert: %1 Datei(en)\nTeilergebnis liegt in:\n%2", "MainDownload", {}},
        {"Download erfolgreich.\n\nKopiert: %1 Datei(en)\nZielordner:\n%2", "MainDownload", {}},
        {"Download abgeschlossen mit Hinweisen.\n\nKopiert: %1 Datei(en)\nÜbersprungen: %2 Datei(en)\n"
         "Zielordner:\n%3",
         "MainDownload", {}},
        {"%1/%2 (Name unzulässig)", "MainDownload", {}},
        {"%1/%2 (Quelle fehlt)", "MainDownload", {}},
        {"%1/%2 (Ziel existiert)", "MainDownload", {}},
        {"%1/%2 (Kopierfehler)", "MainDownload", {}},
        {"Übersprungen (Name unzulässig): %1", "MainDownload", {}},
        {"Übersprungen (Quelle fehlt): %1", "MainDownload", {}},
        {"Übersprungen (Ziel existiert): %1", "MainDownload", {}},
        {"Kopierfehler: %1", "MainDownload", {}},
    };
    return liste;
}

QString bereinigt(const QString &text)
{
    QString t = istRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : ohneMnemonik(text);
    t.replace(QChar(0x2028), QLatin1Char('\n')).replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QChar::Nbsp, QLatin1Char(' '));
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':')))
        t = t.chopped(1).trimmed();
    return t;
}

QStringList gespeicherteNamen()
{
    static const QStringList abfragen = {
        "SELECT ort_bezeichnung FROM tblorte", "SELECT reise_bezeichnung FROM tblreise",
        "SELECT kon_nachname FROM tblkontakt", "SELECT kon_vorname FROM tblkontakt",
        "SELECT kon_ort FROM tblkontakt", "SELECT kon_land FROM tblkontakt", "SELECT kon_strasse FROM tblkontakt",
        "SELECT kostWae_bezeichnung FROM tblkostenwaehrung", "SELECT bezArt_bezeichnung FROM tblbezahlart",
        "SELECT reisekost_bezeichnung FROM tblreisekosten", "SELECT fahrzeug_bez FROM tblfahrzeug",
        "SELECT ort_navDatei FROM tblorte", "SELECT foto_liste FROM tblfotos", "SELECT foto_texte FROM tblfotos"};
    QSet<QString> namen;
    for (const QString &sql : abfragen) {
        QSqlQuery q(sql);
        while (q.next()) {
            // the file lists hold several names, separated by commas
            const QStringList teile = sql.contains("foto_") || sql.contains("navDatei")
                                          ? q.value(0).toString().split(',', Qt::SkipEmptyParts)
                                          : QStringList{q.value(0).toString()};
            for (const QString &t : teile) {
                const QString name = t.trimmed();
                if (!name.isEmpty() && !imKatalogDeutsch(bereinigt(name)))
                    namen.insert(name);
            }
        }
    }
    QStringList liste(namen.begin(), namen.end());
    liste.sort();
    return liste;
}

const QStringList &spaltenAlsGespeichert()
{
    // The queries window shows a trip cost's category and a day trip's weather terms as stored.
    static const QStringList spalten = {"MainAbfragen/tableReisekosten/8", "MainAbfragen/tableTrip/19"};
    return spalten;
}

QStringList deutscheZellen(const QWidget *fenster, const QStringList &ausnahmen)
{
    QStringList funde;
    if (!fenster)
        return funde;
    const QString klasse = QString::fromLatin1(fenster->metaObject()->className());
    for (const QAbstractItemView *v : fenster->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = v->model();
        if (!m || v->objectName().isEmpty()) // a list's popup: its entries are checked with the list
            continue;
        for (int spalte = 0; spalte < m->columnCount(); ++spalte) {
            const QString wo = klasse + "/" + v->objectName() + "/" + QString::number(spalte);
            if (spaltenAlsGespeichert().contains(wo))
                continue;
            for (int zeile = 0; zeile < m->rowCount() && zeile < 200; ++zeile) {
                const QModelIndex i = m->index(zeile, spalte);
                const QString ort = QStringLiteral(" in Zelle %1/%2 von %3").arg(zeile).arg(spalte).arg(wo);
                const QString text = i.data().toString();
                if (imKatalogDeutsch(bereinigt(text)) && !deutscheTexte(text, ausnahmen).isEmpty())
                    funde << QStringLiteral("\"%1\" (Katalog)").arg(bereinigt(text)) + ort;
                for (const QString &f : deutscheTexte(i.data(Qt::ToolTipRole).toString(), ausnahmen))
                    funde << f + " als Tooltip" + ort;
            }
        }
    }
    return funde;
}

QString grund(const QString &text)
{
    const QString b = bereinigt(text);
    if (b.isEmpty())
        return {};
    if (imKatalogDeutsch(b))
        return QStringLiteral("Katalog");
    for (const QString &zeile : zeilenVon(b)) {
        const QString z = bereinigt(zeile);
        const QString g = imKatalogDeutsch(z) ? QStringLiteral("Katalog") : grundDerBuchstaben(z);
        if (!g.isEmpty())
            return g;
    }
    return {};
}

namespace {

// Whether the word writes an umlaut as a vowel and "e": "ae", "oe", "ue" after a consonant or at the
// start, but not the "ue" of "Quelle", "aktuell" and "zuerst", nor one after a vowel ("neue", "Feuer").
bool umlautUmschrieben(const QString &wort)
{
    static const QString vokale = QStringLiteral("aeiouäöü");
    static const QStringList erlaubt = {QStringLiteral("AdBlue")};
    if (wort == wort.toUpper() || erlaubt.contains(wort))
        return false;
    const QString w = wort.toLower();
    for (int i = 0; i + 1 < w.size(); ++i) {
        if (!QStringLiteral("aou").contains(w.at(i)) || w.at(i + 1) != QLatin1Char('e'))
            continue;
        const QChar davor = i > 0 ? w.at(i - 1) : QChar();
        if (vokale.contains(davor))
            continue;
        const bool ue = w.at(i) == QLatin1Char('u');
        if (ue && (davor == QLatin1Char('q') || w.mid(i, 4) == QLatin1String("uell")
                   || (i == 1 && w.startsWith(QLatin1String("zuer")))))
            continue;
        return true;
    }
    return false;
}

} // namespace

QStringList schreibfehler(const QString &text)
{
    static const QRegularExpression wort(QStringLiteral("\\p{L}+"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression ohneEszett(
        QStringLiteral("gro(e|ö)?ss|strasse|schliess|fuss|heiss|weiss|(a|ä|ae)usser|gr(ü|ue)ss|gem(ä|ae)ss|fliess|"
                       "spass|bloss|stoss|giess|geniess"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression zweiLeerzeichen(QStringLiteral("\\p{L}+  +\\p{L}+"),
                                                    QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression leerVorZeichen(QStringLiteral("\\p{L}+ +[?!,;.:](?=\\s|$)"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
    const QString b = bereinigt(text);
    QStringList fehler;
    QRegularExpressionMatchIterator it = wort.globalMatch(b);
    while (it.hasNext()) {
        const QString w = it.next().captured();
        if (umlautUmschrieben(w))
            fehler << QStringLiteral("»%1« (Umlaut als ae/oe/ue)").arg(w);
        else if (w != w.toUpper() && w.contains(ohneEszett))
            fehler << QStringLiteral("»%1« (ss statt ß)").arg(w);
    }
    QRegularExpressionMatchIterator leer = zweiLeerzeichen.globalMatch(b);
    while (leer.hasNext())
        fehler << QStringLiteral("»%1« (zwei Leerzeichen)").arg(leer.next().captured());
    QRegularExpressionMatchIterator zeichen = leerVorZeichen.globalMatch(b);
    while (zeichen.hasNext())
        fehler << QStringLiteral("»%1« (Leerzeichen vor Satzzeichen)").arg(zeichen.next().captured());
    return fehler;
}

QStringList deutscheTexte(const QString &text, const QStringList &ausnahmen)
{
    return deutscheTeile(text, erlaubtFuer(bereichVon(nullptr), ausnahmen));
}

QStringList deutscheTexte(const QWidget *fenster, const QStringList &ausnahmen)
{
    if (!fenster)
        return {};
    QList<Fundstelle> texte{{fenster, "Fenstertitel", fenster->windowTitle()}};
    sammeln(fenster, texte);
    QStringList deutsch;
    for (const Fundstelle &f : texte) {
        if (f.text.trimmed().isEmpty())
            continue;
        const Erlaubt &erlaubt = erlaubtFuer(bereichVon(f.widget), ausnahmen);
        const QString b = bereinigt(f.text);
        if (f.nurKatalog) {
            if (imKatalogDeutsch(b) && !erlaubt.erlaubt(b))
                deutsch << QStringLiteral("\"%1\" (Katalog) in ").arg(b) + ortVon(f.widget, f.art);
            continue;
        }
        for (const QString &teil : deutscheTeile(f.text, erlaubt))
            deutsch << teil + " in " + ortVon(f.widget, f.art);
    }
    deutsch.removeDuplicates();
    return deutsch;
}

} // namespace Sprachpruefung
