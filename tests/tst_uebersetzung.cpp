// The English catalogue must be complete: a window must not show German texts in the English interface.
#include "testumgebung.h"
#include "tskatalog.h"

#include <QRegularExpression>
#include <QTranslator>

namespace {
using TsKatalog::Eintrag;
using TsKatalog::Katalog;
using TsKatalog::lies;

const QString ENGLISCH = TsKatalog::englisch();
// KAVI_SOURCE_DIR is a string literal joined to the path at compile time, so the German catalogue
// is read from the source tree and not from the resources.
const QString DEUTSCH = QStringLiteral(KAVI_SOURCE_DIR "/translations/kavi_de_DE.ts");
} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with a matching
// _data slot once per row of it.
class TestUebersetzung : public QObject
{
    Q_OBJECT

private slots:
    void englischIstVollstaendig()
    {
        const Katalog k = lies(ENGLISCH);
        // The read error, the language and an empty list are checked first: a catalogue without
        // entries would leave the list of open texts empty and pass.
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler));
        QCOMPARE(k.sprache, QString("en_US"));
        QVERIFY(!k.eintraege.isEmpty());
        QStringList offen;
        for (const Eintrag &e : k.eintraege) {
            if (!e.typ.isEmpty() || e.uebersetzung.trimmed().isEmpty())
                offen << QString("%1: \"%2\" (%3)").arg(e.kontext, e.quelle, e.typ.isEmpty() ? "leer" : e.typ);
        }
        QVERIFY2(offen.isEmpty(), qPrintable("Nicht uebersetzt:\n" + offen.join('\n')));
    }

    // One thing, one term: the catalogue never uses the other word where both languages have chosen one.
    void einBegriffFuerEineSache_data()
    {
        QTest::addColumn<QString>("seite"); // "quelle" or "uebersetzung"
        QTest::addColumn<QString>("muster");
        // The single l is the hit: "Fueling" and "refuelings" are found, while "fuelling" and
        // "refuelling" pass. The second alternative has no closing word boundary, so longer
        // endings count too.
        QTest::newRow("englisch refuelling") << "uebersetzung" << "\\b[Ff]uelings?\\b|\\b[Rr]efueling";
        QTest::newRow("deutsch Tankung") << "quelle" << "Tankvorg(ang|änge)";
    }
    void einBegriffFuerEineSache()
    {
        QFETCH(QString, seite);
        QFETCH(QString, muster);
        const QRegularExpression ausdruck(muster);
        QStringList funde;
        for (const Eintrag &e : lies(ENGLISCH).eintraege) {
            const QString &text = seite == "quelle" ? e.quelle : e.uebersetzung;
            if (ausdruck.match(text).hasMatch())
                funde << e.kontext + ": " + text;
        }
        QVERIFY2(funde.isEmpty(), qPrintable(funde.join('\n')));
    }

    void deutschOhneMeldungen()
    {
        const Katalog k = lies(DEUTSCH);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler));
        QCOMPARE(k.sprache, QString("de_DE"));
        // The source texts are German already, so this catalogue names its language and holds no
        // entries.
        QCOMPARE(k.eintraege.size(), 0);
    }

    void ressourcenLaden()
    {
        QTranslator en;
        QVERIFY(en.load(":/i18n/kavi_en_US.qm"));
        QCOMPARE(en.language(), QString("en_US"));
        QVERIFY(!en.isEmpty());
        QTranslator de;
        QVERIFY(de.load(":/i18n/kavi_de_DE.qm"));
        QCOMPARE(de.language(), QString("de_DE"));
        // The empty catalogue still loads and reports its language; only isEmpty() tells that it
        // translates nothing.
        QVERIFY(de.isEmpty());
    }

    // The compiled catalogue is the one in the source tree, message for message.
    void ressourceEntsprichtQuelle()
    {
        QTranslator en;
        QVERIFY(en.load(":/i18n/kavi_en_US.qm"));
        const Katalog k = lies(ENGLISCH);
        QStringList abweichend;
        for (const Eintrag &e : k.eintraege) {
            // Entries with a type mark are left out, and so are plural ones, whose form depends on
            // a number that translate() is not given here.
            if (!e.typ.isEmpty() || e.numerus)
                continue;
            // The UTF-8 temporaries live until the end of the whole expression, so the pointers
            // stay valid during the call.
            const QString geladen = en.translate(e.kontext.toUtf8().constData(), e.quelle.toUtf8().constData(),
                                                 e.kommentar.isEmpty() ? nullptr : e.kommentar.toUtf8().constData());
            if (geladen != e.uebersetzung)
                abweichend << e.kontext + ": " + e.quelle;
        }
        QVERIFY2(abweichend.isEmpty(), qPrintable(abweichend.join('\n')));
    }

    void kontexteDesKerns_data()
    {
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<int>("anzahl");
        // Fixed message counts: a text added to or taken from one of these contexts needs its
        // number changed here too.
        QTest::newRow("Meldung") << "Meldung" << 21;
        QTest::newRow("QObject") << "QObject" << 4;
        QTest::newRow("Stammdaten") << "Stammdaten" << 41;
    }
    void kontexteDesKerns()
    {
        QFETCH(QString, kontext);
        QFETCH(int, anzahl);
        int gezaehlt = 0;
        for (const Eintrag &e : lies(ENGLISCH).eintraege)
            gezaehlt += e.kontext == kontext ? 1 : 0;
        QCOMPARE(gezaehlt, anzahl);
    }
};

KAVI_TEST_MAIN(TestUebersetzung)
#include "tst_uebersetzung.moc"
