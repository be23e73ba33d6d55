#include "tabellenlader.h"

#include "dbhelfer.h"
#include "stammdaten.h"
#include "zahlen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPalette>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBoundaryFinder>

#include <typeinfo>

namespace {
// A column of terms holds few different values; each one is looked up in the catalogue once per table.
struct Uebersetzt
{
    QHash<QString, QString> begriffe;
    QHash<QString, QString> listen;
};

QString einmalUebersetzt(QHash<QString, QString> &schon, const QString &gespeichert,
                         QString (*anzeige)(const QString &))
{
    auto it = schon.constFind(gespeichert);
    if (it == schon.cend())
        it = schon.insert(gespeichert, anzeige(gespeichert));
    return *it;
}

QString zellenText(const QVariant &wert, Tabellenspalte::Art art, Uebersetzt &uebersetzt)
{
    switch (art) {
    case Tabellenspalte::Art::Begriff:
        return einmalUebersetzt(uebersetzt.begriffe, wert.toString(), Stammdaten::anzeige);
    case Tabellenspalte::Art::Begriffe:
        return einmalUebersetzt(uebersetzt.listen, wert.toString(), Stammdaten::anzeigeListe);
    case Tabellenspalte::Art::Zahl:
        return Zahlen::anzeige(wert);
    case Tabellenspalte::Art::Geld:
        return Zahlen::geld(wert);
    case Tabellenspalte::Art::Schluessel:
    case Tabellenspalte::Art::Text:
    case Tabellenspalte::Art::Merkmal:
        break;
    }
    return wert.isNull() ? QString() : wert.toString();
}

// Fitting columns and rows to their contents lays out the text of every cell, most of the time of a
// big table, though a column holds few different texts (one trip, a few categories, repeated dates).
// While anpassen() fits them, a plain text cell is measured once per text, font and space; outside of it
// this is the view's usual delegate.
class MerkendeDarstellung : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void merken(bool an)
    {
        merkend = an;
        masse.clear();
        vorlagen.clear();
        vorlagenSammeln = false;
        zeilen.clear();
    }

    // While on, notes the option the view hands over for each column (only the width differs by column).
    void vorlagenMerken(bool an) { vorlagenSammeln = an; }
    const QHash<int, QStyleOptionViewItem> &vorlagenJeSpalte() const { return vorlagen; }
    // The height of each row, known ahead: the view then measures rows without laying out any text.
    void zeilenHoehenVorgeben(const QList<int> &hoehen) { zeilen = hoehen; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (merkend && index.row() < zeilen.size())
            return QSize(0, zeilen.at(index.row()));
        if (merkend && vorlagenSammeln)
            vorlagen.insert(index.column(), option);
        if (!merkend || index.data(Qt::SizeHintRole).isValid())
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Check boxes and icons take part in the size; such cells are measured as usual.
        if (opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration))
            return QStyledItemDelegate::sizeHint(option, index);
        const Mass mass{opt.text, opt.font, opt.rect.size(), int(opt.features), int(opt.state),
                        int(opt.displayAlignment), int(opt.direction), int(opt.viewItemPosition)};
        auto it = masse.constFind(mass);
        if (it == masse.cend()) {
            // As the base class measures, with the option already filled in.
            const QStyle *stil = opt.widget ? opt.widget->style() : QApplication::style();
            it = masse.insert(mass, stil->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget));
        }
        return *it;
    }

private:
    // Everything of a plain text cell its size depends on, the view's style being the same.
    struct Mass
    {
        QString text;
        QFont schrift;
        QSize platz;
        int merkmale;
        int zustand;
        int ausrichtung;
        int richtung;
        int lage;
        bool operator==(const Mass &o) const
        {
            return text == o.text && platz == o.platz && merkmale == o.merkmale && zustand == o.zustand
                   && ausrichtung == o.ausrichtung && richtung == o.richtung && lage == o.lage && schrift == o.schrift;
        }
    };
    friend size_t qHash(const Mass &m, size_t seed = 0)
    {
        return qHashMulti(seed, m.text, m.platz.width(), m.platz.height(), m.merkmale, m.zustand);
    }

    bool merkend = false;
    bool vorlagenSammeln = false;
    QList<int> zeilen;
    mutable QHash<Mass, QSize> masse;
    mutable QHash<int, QStyleOptionViewItem> vorlagen;
};

// The view's own delegate, made a measuring one; nullptr when a window set a delegate of its own.
MerkendeDarstellung *merkendeDarstellung(QTableView *ansicht)
{
    QAbstractItemDelegate *darstellung = ansicht->itemDelegate();
    if (auto *merkend = dynamic_cast<MerkendeDarstellung *>(darstellung))
        return merkend;
    if (darstellung && typeid(*darstellung) != typeid(QStyledItemDelegate))
        return nullptr;
    auto *merkend = new MerkendeDarstellung(ansicht);
    ansicht->setItemDelegate(merkend);
    return merkend;
}

// Whether a text is laid out in one line in any width: no line break allowed inside it, and every character
// drawn by the font itself (a fallback font's line may be higher). Such texts of one cell look are as high
// as each other. Kept to printable Latin-1, where the font's coverage is asked for once per character.
class EineZeile
{
public:
    explicit EineZeile(const QFont &schrift)
        : metrik(schrift)
    {
    }

    bool immer(const QString &text)
    {
        if (text.isEmpty())
            return false;
        for (QChar z : text) {
            const ushort u = z.unicode();
            if (u <= 0x20 || (u >= 0x7f && u <= 0xa0) || u > 0xff)
                return false;
            signed char &bekannt = abgedeckt[u]; // 0 not yet asked, 1 drawn by the font, -1 not
            if (bekannt == 0)
                bekannt = metrik.inFont(z) ? 1 : -1;
            if (bekannt < 0)
                return false;
        }
        QTextBoundaryFinder umbruch(QTextBoundaryFinder::Line, text);
        return umbruch.toNextBoundary() == text.size();
    }

private:
    QFontMetrics metrik;
    signed char abgedeckt[0x100] = {};
};

// Whether a style sheet that reaches the view has rules for its cells, which may give them a font other
// than the view's (a sheet's font for the view itself is the view's font).
bool zellenStilvorlage(const QWidget *ansicht)
{
    for (const QWidget *w = ansicht; w; w = w->parentWidget()) {
        if (w->styleSheet().contains("::item", Qt::CaseInsensitive))
            return true;
    }
    return qApp->styleSheet().contains("::item", Qt::CaseInsensitive);
}

// The height of each row as the view measures it, or nothing where that cannot be known ahead. Cells of one
// column that hold the same text and nothing else that sizes a cell (font, alignment, icon, check box,
// size) are alike, so each different text of a column is measured once, with the option the view itself
// hands over for that column; a row is as high as its highest cell.
QList<int> zeilenHoehen(QTableView *ansicht, MerkendeDarstellung *darstellung)
{
    auto *modell = qobject_cast<QStandardItemModel *>(ansicht->model());
    if (!modell || modell->rowCount() == 0 || ansicht->rootIndex().isValid())
        return {};
    // Fitting the first row lets the view hand over its options; all rows are fitted again afterwards.
    darstellung->vorlagenMerken(true);
    ansicht->resizeRowToContents(0);
    darstellung->vorlagenMerken(false);
    const QHash<int, QStyleOptionViewItem> &vorlagen = darstellung->vorlagenJeSpalte();
    for (int r = 0; r < modell->rowCount(); ++r) {
        if (ansicht->itemDelegateForRow(r))
            return {};
    }
    // Such a font may lack a character the view's font has; then every text is measured.
    const bool eigeneSchrift = zellenStilvorlage(ansicht);
    QList<int> hoehen(modell->rowCount(), 0);
    for (int c = 0; c < modell->columnCount(); ++c) {
        if (ansicht->isColumnHidden(c))
            continue;
        // A shown column the view measured with another delegate, or not at all: no shortcut.
        if (ansicht->itemDelegateForColumn(c) || !vorlagen.contains(c))
            return {};
        const QStyleOptionViewItem &vorlage = vorlagen.value(c);
        EineZeile eineZeile(vorlage.font);
        int hoeheEinzeilig = -1; // of the column's texts that are one line in any width
        QHash<std::pair<QString, bool>, int> hoeheJeText; // an empty text and none at all apart
        for (int r = 0; r < modell->rowCount(); ++r) {
            const QStandardItem *zelle = modell->item(r, c);
            if (!zelle)
                return {};
            for (int rolle : {Qt::FontRole, Qt::TextAlignmentRole, Qt::DecorationRole, Qt::CheckStateRole,
                              Qt::SizeHintRole}) {
                if (zelle->data(rolle).isValid())
                    return {};
            }
            const QVariant wert = zelle->data(Qt::DisplayRole);
            const std::pair<QString, bool> text{wert.toString(), wert.isValid() && !wert.isNull()};
            auto it = hoeheJeText.constFind(text);
            if (it == hoeheJeText.cend()) {
                const bool einzeilig = !eigeneSchrift && text.second && eineZeile.immer(text.first);
                int h = einzeilig ? hoeheEinzeilig : -1;
                if (h < 0)
                    h = darstellung->QStyledItemDelegate::sizeHint(vorlage, modell->index(r, c)).height();
                if (einzeilig)
                    hoeheEinzeilig = h;
                it = hoeheJeText.insert(text, h);
            }
            hoehen[r] = qMax(hoehen[r], *it);
        }
    }
    return hoehen;
}

Tabellenspalte spalteNr(const QList<Tabellenspalte> &spalten, int i)
{
    return i < spalten.size() ? spalten.at(i) : Tabellenspalte::text({});
}

// The columns as the model holds them: without the ones only a row mark reads.
QList<Tabellenspalte> modellSpalten(const QList<Tabellenspalte> &spalten)
{
    QList<Tabellenspalte> gezeigt;
    for (const Tabellenspalte &s : spalten) {
        if (s.art != Tabellenspalte::Art::Merkmal)
            gezeigt << s;
    }
    return gezeigt;
}
} // namespace

bool Tabellenlader::laden(QStandardItemModel *modell, const QString &sql, const QVariantList &werte,
                          const QList<Tabellenspalte> &spalten, QString *fehler)
{
    return laden(modell, sql, werte, spalten, Zeilenmarke(), fehler);
}

bool Tabellenlader::laden(QStandardItemModel *modell, const QString &sql, const QVariantList &werte,
                          const QList<Tabellenspalte> &spalten, const Zeilenmarke &marke, QString *fehler)
{
    modell->clear();
    QSqlQuery q;
    q.setForwardOnly(true);
    if (!DbHelfer::ausfuehren(q, sql, werte, "Tabellenlader::laden")) {
        if (fehler)
            *fehler = q.lastError().text();
        return false;
    }
    const QSqlRecord satz = q.record();
    QList<int> gezeigt; // result column of each model column
    for (int i = 0; i < satz.count(); ++i) {
        if (spalteNr(spalten, i).art != Tabellenspalte::Art::Merkmal)
            gezeigt << i;
    }
    modell->setColumnCount(gezeigt.size());
    for (int j = 0; j < gezeigt.size(); ++j) {
        const Tabellenspalte s = spalteNr(spalten, gezeigt.at(j));
        const bool eigenerName = s.art == Tabellenspalte::Art::Schluessel || s.titel.isEmpty();
        modell->setHorizontalHeaderItem(j, new QStandardItem(eigenerName ? satz.fieldName(gezeigt.at(j)) : s.titel));
    }
    QList<Tabellenspalte::Art> arten;
    for (int i = 0; i < satz.count(); ++i)
        arten << spalteNr(spalten, i).art;
    // Every cell starts as a copy of one read-only cell; setting the flags on each new cell cost more.
    QStandardItem nurLesen;
    nurLesen.setEditable(false);
    Uebersetzt uebersetzt;
    while (q.next()) {
        QList<QStandardItem *> zeile;
        zeile.reserve(gezeigt.size());
        for (int i : gezeigt) {
            QStandardItem *zelle = nurLesen.clone();
            zelle->setText(zellenText(q.value(i), arten.at(i), uebersetzt));
            zeile << zelle;
        }
        if (marke)
            marke(q, zeile);
        modell->appendRow(zeile);
    }
    if (fehler)
        fehler->clear();
    return true;
}

void Tabellenlader::gestalten(QTableView *ansicht)
{
    QPalette farben = ansicht->palette();
    farben.setColor(QPalette::Base, Qt::white);
    farben.setColor(QPalette::AlternateBase, QColor(192, 226, 241));
    farben.setColor(QPalette::Text, Qt::black);
    ansicht->setPalette(farben);
    QFont schrift = ansicht->font();
    schrift.setPixelSize(16);
    schrift.setBold(true);
    ansicht->setFont(schrift);
    ansicht->setAlternatingRowColors(true);
}

void Tabellenlader::leer(QTableView *ansicht, QStandardItemModel *modell, const QList<Tabellenspalte> &alleSpalten)
{
    const QList<Tabellenspalte> spalten = modellSpalten(alleSpalten);
    modell->clear();
    modell->setColumnCount(spalten.size());
    for (int i = 0; i < spalten.size(); ++i)
        modell->setHorizontalHeaderItem(i, new QStandardItem(spalten.at(i).titel));
    zeigen(ansicht, modell, alleSpalten, Groesse::Spaeter);
}

void Tabellenlader::zeigen(QTableView *ansicht, QStandardItemModel *modell, const QList<Tabellenspalte> &alleSpalten,
                          Groesse groesse)
{
    const QList<Tabellenspalte> spalten = modellSpalten(alleSpalten);
    if (ansicht->model() != modell)
        ansicht->setModel(modell);
    ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < modell->columnCount(); ++i)
        ansicht->setColumnHidden(i, spalteNr(spalten, i).art == Tabellenspalte::Art::Schluessel);
    if (groesse == Groesse::Anpassen)
        anpassen(ansicht);
}

void Tabellenlader::anpassen(QTableView *ansicht)
{
    MerkendeDarstellung *darstellung = merkendeDarstellung(ansicht);
    if (darstellung)
        darstellung->merken(true);
    ansicht->resizeColumnsToContents();
    if (darstellung)
        darstellung->zeilenHoehenVorgeben(zeilenHoehen(ansicht, darstellung));
    ansicht->resizeRowsToContents();
    if (darstellung)
        darstellung->merken(false);
}
