/*
 * Maps between the German terms the database stores and their translation into the interface
 * language, and fills combo boxes from tables that mix predefined terms with other names. Showing
 * goes through the translation catalogue, context "Stammdaten"; the way back has no reverse
 * catalogue, so it translates each term of a fixed list until one matches. The list versions split
 * at commas and apply the single-term functions to each part. Because both directions ask the
 * translators installed at that moment, a shown text should be turned back before the interface
 * language changes.
 */
#include "stammdaten.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Markers for the translation tool only: they put every canonical term into the catalogue
// under the context "Stammdaten". Nothing reads them at run time.
[[maybe_unused]] const char *const S_TK_ADBLUE = QT_TRANSLATE_NOOP("Stammdaten", "AdBlue");
[[maybe_unused]] const char *const S_TK_BENZIN = QT_TRANSLATE_NOOP("Stammdaten", "Benzin");
[[maybe_unused]] const char *const S_TK_DIESEL = QT_TRANSLATE_NOOP("Stammdaten", "Diesel");
[[maybe_unused]] const char *const S_TK_GAS = QT_TRANSLATE_NOOP("Stammdaten", "Gas");

// The markers and kanonSeeds() hold the same terms and have to stay in step, letter for letter. A
// term with a marker alone could be shown translated, but kanon() would not find its way back; a
// term in the list alone would get no catalogue entry from here.
[[maybe_unused]] const char *const S_BA_BANKEINZUG = QT_TRANSLATE_NOOP("Stammdaten", "Bankeinzug");
[[maybe_unused]] const char *const S_BA_BAR = QT_TRANSLATE_NOOP("Stammdaten", "bar");
[[maybe_unused]] const char *const S_BA_EC = QT_TRANSLATE_NOOP("Stammdaten", "EC-Karte");
[[maybe_unused]] const char *const S_BA_KEINE = QT_TRANSLATE_NOOP("Stammdaten", "Keine Angabe");
[[maybe_unused]] const char *const S_BA_KREDIT = QT_TRANSLATE_NOOP("Stammdaten", "Kreditkarte");
[[maybe_unused]] const char *const S_BA_SONSTIGE = QT_TRANSLATE_NOOP("Stammdaten", "Sonstige");
[[maybe_unused]] const char *const S_BA_UEBERWEISUNG = QT_TRANSLATE_NOOP("Stammdaten", "Überweisung");
[[maybe_unused]] const char *const S_BA_VORKASSE = QT_TRANSLATE_NOOP("Stammdaten", "Vorkasse");

[[maybe_unused]] const char *const S_W_BEWOELKT = QT_TRANSLATE_NOOP("Stammdaten", "bewölkt");
[[maybe_unused]] const char *const S_W_GEWITTER = QT_TRANSLATE_NOOP("Stammdaten", "Gewitter");
[[maybe_unused]] const char *const S_W_REGEN = QT_TRANSLATE_NOOP("Stammdaten", "Regen");
[[maybe_unused]] const char *const S_W_SCHNEE = QT_TRANSLATE_NOOP("Stammdaten", "Schnee");
[[maybe_unused]] const char *const S_W_SONNIG = QT_TRANSLATE_NOOP("Stammdaten", "sonnig");
[[maybe_unused]] const char *const S_W_STUERMISCH = QT_TRANSLATE_NOOP("Stammdaten", "stürmisch");
[[maybe_unused]] const char *const S_W_WINDIG = QT_TRANSLATE_NOOP("Stammdaten", "windig");

[[maybe_unused]] const char *const S_V_JA = QT_TRANSLATE_NOOP("Stammdaten", "Ja");
[[maybe_unused]] const char *const S_V_NEIN = QT_TRANSLATE_NOOP("Stammdaten", "Nein");

[[maybe_unused]] const char *const S_R_KEINE = QT_TRANSLATE_NOOP("Stammdaten", "Allgemein - Keine Vivar");

[[maybe_unused]] const char *const S_RK_HOTEL = QT_TRANSLATE_NOOP("Stammdaten", "Hotel");
[[maybe_unused]] const char *const S_RK_CAMPING = QT_TRANSLATE_NOOP("Stammdaten", "Camping");
[[maybe_unused]] const char *const S_RK_GEBUEHREN = QT_TRANSLATE_NOOP("Stammdaten", "Gebühren");
[[maybe_unused]] const char *const S_RK_TANKEN = QT_TRANSLATE_NOOP("Stammdaten", "Tanken");
[[maybe_unused]] const char *const S_RK_MAUT = QT_TRANSLATE_NOOP("Stammdaten", "Mautgebühren");
[[maybe_unused]] const char *const S_RK_TRANSPORT = QT_TRANSLATE_NOOP("Stammdaten", "Transport");
[[maybe_unused]] const char *const S_RK_ALKOHOL = QT_TRANSLATE_NOOP("Stammdaten", "Alkohol");
[[maybe_unused]] const char *const S_RK_LEBENSMITTEL = QT_TRANSLATE_NOOP("Stammdaten", "Lebensmittel");

// No term contains a comma, and a new one must not either: listenTeile() would cut it in two. The
// same goes for the translation of any term that is used in lists.
[[maybe_unused]] const char *const S_KW_ANDERE =
    QT_TRANSLATE_NOOP("Stammdaten", "Andere Währung oder anderer Umrechnungsfaktor");
[[maybe_unused]] const char *const S_KW_PLN = QT_TRANSLATE_NOOP("Stammdaten", "PLN (Zloty)");
[[maybe_unused]] const char *const S_KW_CZK = QT_TRANSLATE_NOOP("Stammdaten", "CZK (Tsch.Krone)");
[[maybe_unused]] const char *const S_KW_GBP = QT_TRANSLATE_NOOP("Stammdaten", "GBP (Brit. Pfund)");
[[maybe_unused]] const char *const S_KW_SAR = QT_TRANSLATE_NOOP("Stammdaten", "SAR (Saudi Riyal)");
[[maybe_unused]] const char *const S_KW_TRY = QT_TRANSLATE_NOOP("Stammdaten", "TRY (Türk. Lira)");
[[maybe_unused]] const char *const S_KW_JOD = QT_TRANSLATE_NOOP("Stammdaten", "JOD (Jordan. Dinar)");
[[maybe_unused]] const char *const S_KW_IQD = QT_TRANSLATE_NOOP("Stammdaten", "IQD (Irak. Dinar)");
[[maybe_unused]] const char *const S_KW_KWD = QT_TRANSLATE_NOOP("Stammdaten", "KWD (Kuwait. Dinar)");
[[maybe_unused]] const char *const S_KW_OMR = QT_TRANSLATE_NOOP("Stammdaten", "OMR (Oman. Rial)");
[[maybe_unused]] const char *const S_KW_AED = QT_TRANSLATE_NOOP("Stammdaten", "AED (Dirham VAE)");

// The order is the order in which kanon() compares.
const QStringList &kanonSeeds()
{
    // Built on the first call and kept for the life of the process, so callers can hold the
    // returned reference.
    static const QStringList liste = {
        QStringLiteral("AdBlue"),
        QStringLiteral("Benzin"),
        QStringLiteral("Diesel"),
        QStringLiteral("Gas"),
        QStringLiteral("Bankeinzug"),
        QStringLiteral("bar"),
        QStringLiteral("EC-Karte"),
        QStringLiteral("Keine Angabe"),
        QStringLiteral("Kreditkarte"),
        QStringLiteral("Sonstige"),
        QStringLiteral("Überweisung"),
        QStringLiteral("Vorkasse"),
        QStringLiteral("bewölkt"),
        QStringLiteral("Gewitter"),
        QStringLiteral("Regen"),
        QStringLiteral("Schnee"),
        QStringLiteral("sonnig"),
        QStringLiteral("stürmisch"),
        QStringLiteral("windig"),
        QStringLiteral("Ja"),
        QStringLiteral("Nein"),
        QStringLiteral("Allgemein - Keine Vivar"),
        QStringLiteral("Hotel"),
        QStringLiteral("Camping"),
        QStringLiteral("Gebühren"),
        QStringLiteral("Tanken"),
        QStringLiteral("Mautgebühren"),
        QStringLiteral("Transport"),
        QStringLiteral("Alkohol"),
        QStringLiteral("Lebensmittel"),
        QStringLiteral("Andere Währung oder anderer Umrechnungsfaktor"),
        QStringLiteral("PLN (Zloty)"),
        QStringLiteral("CZK (Tsch.Krone)"),
        QStringLiteral("GBP (Brit. Pfund)"),
        QStringLiteral("SAR (Saudi Riyal)"),
        QStringLiteral("TRY (Türk. Lira)"),
        QStringLiteral("JOD (Jordan. Dinar)"),
        QStringLiteral("IQD (Irak. Dinar)"),
        QStringLiteral("KWD (Kuwait. Dinar)"),
        QStringLiteral("OMR (Oman. Rial)"),
        QStringLiteral("AED (Dirham VAE)"),
    };
    return liste;
}

bool istBezeichner(const QString &name)
{
    // Compiled once and reused. A name starts with an ASCII letter or underscore and goes on with
    // those or digits: "ort_2" passes, while "2ort", "ort id" and an empty name do not.
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return muster.match(name).hasMatch();
}

} // namespace

namespace Stammdaten {

QString anzeige(const QString &deutscherText)
{
    // translate() finds its entry by context and UTF-8 source text. With no matching entry it
    // returns the source text, which is how unknown names come through unchanged.
    const QByteArray utf8 = deutscherText.toUtf8();
    return QCoreApplication::translate("Stammdaten", utf8.constData());
}

QString kanon(const QString &moeglichUebersetzterText)
{
    // Canonical terms are tested before any translation, so a stored term comes back as it is even
    // if another term's translation reads the same. Applying kanon() twice therefore gives the
    // same result as applying it once.
    const QStringList &terme = kanonSeeds();
    if (terme.contains(moeglichUebersetzterText))
        return moeglichUebersetzterText;
    // The comparison is exact, including case. If two terms share one translation, the earlier one
    // in kanonSeeds() wins. With a catalogue that shows "Regen" as "rainy", the input "rainy"
    // fails the test above, matches here and returns "Regen".
    for (const QString &term : terme) {
        if (anzeige(term) == moeglichUebersetzterText)
            return term;
    }
    return moeglichUebersetzterText;
}

namespace {
QStringList listenTeile(const QString &liste)
{
    // "sonnig, ,Regen," gives "sonnig" and "Regen": blank parts vanish, while order and duplicates
    // are kept.
    QStringList teile;
    for (const QString &teil : liste.split(',')) {
        if (!teil.trimmed().isEmpty())
            teile << teil.trimmed();
    }
    return teile;
}
} // namespace

QString anzeigeListe(const QString &gespeichert)
{
    // The space after the comma is for reading only; listenTeile() trims it off again when
    // kanonListe() takes the text back.
    QStringList teile;
    for (const QString &teil : listenTeile(gespeichert))
        teile << anzeige(teil);
    return teile.join(QStringLiteral(", "));
}

QString kanonListe(const QString &gezeigt)
{
    QStringList teile;
    for (const QString &teil : listenTeile(gezeigt))
        teile << kanon(teil);
    // Joined without a space, so "sunny, rainy" becomes "sonnig,Regen". Input such as " , " leaves
    // no part and yields the null string, which a caller can tell with isNull().
    return teile.isEmpty() ? QString() : teile.join(',');
}

// Existing items stay, so a caller that refills a combo box has to clear it first. After a
// rejected name or a failed query nothing is added, and only the debug output tells.
void comboFuellen(QComboBox *combo, const QString &tabelle, const QString &idSpalte, const QString &bezSpalte,
                  int seedSchwelle)
{
    // Names are put into the statement text, so only plain identifiers are accepted.
    if (!combo || !istBezeichner(tabelle) || !istBezeichner(idSpalte) || !istBezeichner(bezSpalte)) {
        qDebug() << "Stammdaten::comboFuellen: ungueltige Tabelle oder Spalte:" << tabelle << idSpalte << bezSpalte;
        return;
    }
    // Runs on the default database connection, which must be open by now.
    QSqlQuery q;
    // There is no ORDER BY, so the items appear in whatever order the database delivers the rows.
    if (!q.exec(QStringLiteral("SELECT %1, %2 FROM %3").arg(idSpalte, bezSpalte, tabelle))) {
        qDebug() << "Stammdaten::comboFuellen: SELECT fehlgeschlagen:" << q.lastError().text();
        return;
    }
    while (q.next()) {
        const QString id = q.value(0).toString();
        const QString name = q.value(1).toString();
        // With seedSchwelle 5, id 4 is shown translated and id 5 exactly as stored, even if its
        // name equals a canonical term. An id that is not a number converts to 0 and so counts as
        // predefined for any positive threshold.
        const bool istSeed = id.toInt() < seedSchwelle;
        // The id is attached as a string, not as an integer.
        combo->addItem(istSeed ? anzeige(name) : name, id);
    }
}

} // namespace Stammdaten
