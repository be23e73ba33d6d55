/*
 * Drives the photo and text component MainFoto through its real widgets, database rows and files,
 * and checks that all three agree afterwards. A typical test writes pictures or PDFs, stores a
 * photo record, links it to an event or contact, and loads it with foto_edit or text_edit. It then
 * makes picks through a file dialog whose answer was queued beforehand, calls foto_speichern or
 * foto_upd, and reads back the row, the folders and the returned id. The order matters: dialog
 * answers go in before the click that needs them, and the widget must be shown before a
 * double-click. The later tests cover refused writes, the trip and contact galleries, and
 * translated headings.
 */
#include "dateiliste.h"
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "mainfoto.h"
#include "mainkontakte.h"
#include "maintrip.h"
#include "meldung.h"
#include "pfade.h"
#include "testumgebung.h"
#include "urlrecorder.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTranslator>
#include <QListView>

#include <memory>

namespace {
// Makes an event the user of a photo record. Tests that call foto_upd on a stored record link it
// this way first, so that the record has exactly one user. The returned text serves as the erg_id
// when a test deletes the event again.
QString ereignis(const QString &fotoId, const QString &reise = "2", const QString &ort = "1",
                 const QString &datum = "2024-05-01")
{
    return TestUmgebung::einfuegen(
        "INSERT INTO tblereignis (reise_id_f, ort_id_f, foto_id_f, erg_dat_von) VALUES (?, ?, ?, ?)",
        {reise, ort, fotoId, datum});
}

// Makes a contact the user of a photo record, through a foto_id_f column like the one in
// tblereignis. A record given to both ereignis and kontakt therefore counts as shared, which
// changes what foto_upd and satz_freigeben may do with it.
QString kontakt(const QString &fotoId, const QString &nachname = "Muster", const QString &vorname = "Eva")
{
    return TestUmgebung::einfuegen("INSERT INTO tblkontakt (kon_nachname, kon_vorname, foto_id_f) VALUES (?, ?, ?)",
                                   {nachname, vorname, fotoId});
}

// Stops at the first pixel whose alpha is not 0. A null pixmap has no pixels and gives true as
// well, so only a size check beside this call tells a transparent placeholder from no picture at
// all.
bool ganzDurchsichtig(const QPixmap &bild)
{
    const QImage i = bild.toImage();
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qAlpha(i.pixel(x, y)) != 0)
                return false;
    return true;
}
} // namespace

// Qt Test runs each private slot as a test and feeds a slot named X from X_data, one run per row.
// One object serves all the runs, so the two members live on from test to test.
class TestMainFoto : public QObject
{
    Q_OBJECT

private:
    // Path prefix for the pick folders of the current test. It ends in "_" and is not a folder
    // itself; pickOrdner appends a number and a slash.
    QString m_picks;
    // Counted up by both init and pickOrdner and never reset, so no folder name comes up twice in
    // a run.
    int m_pickNr = 0;

    // A fresh folder for one pick (the file dialog takes the files of one folder).
    QString pickOrdner()
    {
        // The closing slash lets callers append a file name directly. With the prefix
        // ".../picks1_" and the counter at 1, the result is ".../picks1_2/".
        const QString o = m_picks + QString::number(++m_pickNr) + "/";
        QDir().mkpath(o);
        return o;
    }

    // Answers the file dialog behind the named button. A failed check leaves only this helper: the
    // test is marked as failed, but the caller's next lines still run.
    void waehle(MainFoto &f, DialogAntworter &antworter, const char *knopf, const QStringList &pfade)
    {
        // The answer has to be queued before the click, because the dialog opens inside click().
        // That offen() is 0 afterwards proves that the dialog really came up and used the answer.
        antworter.dateien(pfade);
        f.findChild<QPushButton *>(knopf)->click();
        QCOMPARE(antworter.offen(), 0);
    }

    // Works only on a widget that has been shown, since it waits for the view's top-level window
    // to be exposed. If that times out, the helper returns without clicking.
    void doppelklick(QAbstractItemView *v, const QModelIndex &index)
    {
        QVERIFY(QTest::qWaitForWindowExposed(v->window()));
        Fensterhilfe::doppelklick(v, index);
    }

    // The selection model is laid out sideways: one column per photo, with the name in row 0 and
    // the thumbnail in row 1 as decoration data. The cast gives access to item(), which the plain
    // model interface lacks.
    QStandardItemModel *auswahlFotos(MainFoto &f)
    {
        return qobject_cast<QStandardItemModel *>(f.findChild<QTableView *>("tableFotoZeigen")->model());
    }

    // Chooses the stored photo in the given column and marks it with "Löschen".
    void fotoMarkieren(MainFoto &f, int spalte)
    {
        // The double-click makes the photo the current choice and the button then acts on that
        // choice, so the two steps cannot be swapped. The name moves to pfadZuLoeschen and its
        // column disappears; row and file stay as they are until foto_upd. Callers need foto_show,
        // show and foto_edit first.
        auto *tabelle = f.findChild<QTableView *>("tableFotoZeigen");
        doppelklick(tabelle, tabelle->model()->index(0, spalte));
        f.findChild<QPushButton *>("pushFotoDelOk")->click();
    }

    void textMarkieren(MainFoto &f, int zeile)
    {
        auto *liste = f.findChild<QListView *>("listTextAuswahl");
        doppelklick(liste, liste->model()->index(zeile, 0));
        f.findChild<QPushButton *>("pushTextDelOk")->click();
    }

    // Both folders are used with the file name appended directly, so the paths have to end in a
    // slash.
    QString fotos() const { return Pfade::pdfFotos(); }
    QString texte() const { return Pfade::pdfTexte(); }

private slots:
    // Runs before each test and also before each data row, so no row sees records left by the one
    // before.
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        // On the first run the counter goes from 0 to 1 and the prefix ends in "/picks1_". If that
        // test asks for one folder, the next test starts with "/picks3_".
        m_picks = TestUmgebung::basis() + "/picks" + QString::number(++m_pickNr) + "_";
    }

    // Crosses two windows with two hint labels, which gives four runs with names such as
    // "Tagestrip labelFotoDel".
    void loeschHinweisNenntKnoepfe_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("hinweis");
        for (const char *fenster : {"Tagestrip", "Kontakte"})
            for (const char *hinweis : {"labelFotoDel", "labelTextDel"})
                QTest::newRow(qPrintable(QString(fenster) + " " + hinweis)) << fenster << hinweis;
    }
    // The removal hint names the save and update buttons of the windows the component sits in, as they read.
    void loeschHinweisNenntKnoepfe()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, hinweis);
        std::unique_ptr<QWidget> wirt;
        // A fenster value other than "Tagestrip" builds the contacts window, so a new window in
        // the data needs a branch of its own here.
        if (fenster == "Tagestrip")
            wirt.reset(new MainTrip(nullptr));
        else
            wirt.reset(new MainKontakte(nullptr));
        // The hint is read from a component of its own, not from the one inside the window. It
        // therefore has to suit both windows with the same wording.
        MainFoto foto;
        const QString text = Fensterhilfe::kind<QLabel>(foto, hinweis)->text();
        for (const char *knopf : {"pushSpeichern", "pushUpdate"}) {
            QPushButton *k = Fensterhilfe::eigenes<QPushButton>(*wirt, knopf);
            QVERIFY(k);
            // The caption must stand in the hint between German quotation marks. Renaming a button
            // without changing the hint fails here, and so does a hint that has the caption only
            // as part of a longer word.
            QVERIFY2(text.contains("„" + k->text() + "“"), qPrintable(k->text() + " / " + text));
        }
    }

    // Fixes the wording rules: each count picks its own singular or plural, a count of 0 drops its
    // part, and "und" appears only when both parts are there. So 1 and 1 gives "1 Foto und 1 PDF",
    // while 0 and 3 gives just "3 PDFs".
    void statusZeile_data()
    {
        QTest::addColumn<int>("fotos");
        QTest::addColumn<int>("texte");
        QTest::addColumn<QString>("text");
        QTest::newRow("nichts") << 0 << 0 << QString();
        QTest::newRow("ein Foto") << 1 << 0 << QString::fromUtf8("✓ 1 Foto vorgemerkt");
        QTest::newRow("zwei Fotos") << 2 << 0 << QString::fromUtf8("✓ 2 Fotos vorgemerkt");
        QTest::newRow("ein PDF") << 0 << 1 << QString::fromUtf8("✓ 1 PDF vorgemerkt");
        QTest::newRow("drei PDFs") << 0 << 3 << QString::fromUtf8("✓ 3 PDFs vorgemerkt");
        QTest::newRow("je eins") << 1 << 1 << QString::fromUtf8("✓ 1 Foto und 1 PDF vorgemerkt");
        QTest::newRow("mehrere") << 2 << 12 << QString::fromUtf8("✓ 2 Fotos und 12 PDFs vorgemerkt");
    }
    void statusZeile()
    {
        QFETCH(int, fotos);
        QFETCH(int, texte);
        QFETCH(QString, text);
        // statusText is static and depends on the two counts alone, so no component or selection
        // is needed.
        QCOMPARE(MainFoto::statusText(fotos, texte), text);
    }

    // An empty selection must return before it touches the database, both when saving and when
    // updating.
    void nichtsVorgemerktGibtNullOhneAnweisung()
    {
        MainFoto f;
        // With the connection closed any statement would fail and be reported.
        TestUmgebung::datenbankSchliessen();
        const QString id = f.foto_speichern();
        // Asks for a null string, not just an empty one. Null is the value that the tests here
        // expect for "no photo record".
        QVERIFY(id.isNull());
        QVERIFY(f.foto_upd().isNull());
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    // Follows one selection of two photos and a PDF through status line, model, row and folders,
    // then clears it again.
    void fotosUndTexteSpeichern()
    {
        DialogAntworter antworter;
        MainFoto f;
        f.foto_show();
        f.show();
        const QString o1 = pickOrdner();
        TestUmgebung::bildSchreiben(o1 + "a.jpg", qRgb(200, 0, 0));
        TestUmgebung::bildSchreiben(o1 + "b.jpg", qRgb(0, 200, 0));
        waehle(f, antworter, "pushFotoAuswahl", {o1 + "a.jpg", o1 + "b.jpg"});
        // listFoto already has the form of the foto_liste column: each name is followed by a
        // comma, the last one included.
        QCOMPARE(f.listFoto, QString("a.jpg,b.jpg,"));
        QCOMPARE(f.findChild<QLabel *>("labelStatusFoto")->text(), QString::fromUtf8("✓ 2 Fotos vorgemerkt"));

        QStandardItemModel *m = auswahlFotos(f);
        QCOMPARE(m->columnCount(), 2);
        QCOMPARE(m->item(0, 1)->text(), QString("b.jpg"));
        const QPixmap daumen = m->item(1, 0)->data(Qt::DecorationRole).value<QPixmap>();
        // Checks the longer side only, so the test holds for upright and wide pictures alike.
        QCOMPARE(qMax(daumen.width(), daumen.height()), 250);

        // Switching to the text view must not drop the photos already picked. The status below
        // therefore counts both kinds, and one foto_speichern writes them into one row.
        f.text_show();
        const QString o2 = pickOrdner();
        TestUmgebung::schreibeDatei(o2 + "brief.pdf", "%PDF brief");
        waehle(f, antworter, "pushTextAuswahl", {o2 + "brief.pdf"});
        QCOMPARE(f.findChild<QLabel *>("labelStatusText")->text(),
                 QString::fromUtf8("✓ 2 Fotos und 1 PDF vorgemerkt"));

        const QString id = f.foto_speichern();
        QVERIFY(!id.isEmpty());
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {id}).toString(), QString("a.jpg,b.jpg,"));
        QCOMPARE(TestUmgebung::wert("SELECT foto_texte FROM tblfotos WHERE foto_id = ?", {id}).toString(), QString("brief.pdf,"));
        // Compares bytes, so the file has to be copied as it is. Loading the JPEG and saving it
        // again could change its content.
        QCOMPARE(TestUmgebung::liesDatei(fotos() + "b.jpg"), TestUmgebung::liesDatei(o1 + "b.jpg"));
        QCOMPARE(TestUmgebung::liesDatei(texte() + "brief.pdf"), QByteArray("%PDF brief"));

        // Photos and texts have separate clear methods. Only after both are the paths, the lists
        // and the status line all empty.
        f.foto_clear();
        f.text_clear();
        QVERIFY(f.findChild<QLabel *>("labelStatusFoto")->text().isEmpty());
        QVERIFY(f.pfadFoto.isEmpty() && f.pfadText.isEmpty() && f.listFoto.isEmpty() && f.listText.isEmpty());
        QLayout *l = f.findChild<QWidget *>("framePdfShow")->layout();
        // After clearing, labelPdfShow must be the one entry left in the layout, so that nothing
        // from an earlier selection stays in the frame.
        QCOMPARE(l->count(), 1);
        QCOMPARE(l->itemAt(0)->widget(), f.findChild<QWidget *>("labelPdfShow"));
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    // Takes two folders with equal file names but different content through three stages: storing
    // under free names, reusing an identical set, and removing a file that two records list.
    void namensgleicheDateienBleibenGetrennt()
    {
        DialogAntworter antworter;
        const QString oA = pickOrdner();
        const QString oB = pickOrdner();
        TestUmgebung::bildSchreiben(oA + "bild.png", qRgb(255, 0, 0));
        TestUmgebung::schreibeDatei(oA + "brief.pdf", "%PDF A");
        TestUmgebung::bildSchreiben(oB + "bild.png", qRgb(0, 0, 255));
        TestUmgebung::schreibeDatei(oB + "brief.pdf", "%PDF B");

        // Uses a new MainFoto for each save, so no pick from the call before can slip into the
        // next set.
        auto speichere = [&](const QString &ordner, bool mitText) {
            MainFoto f;
            waehle(f, antworter, "pushFotoAuswahl", {ordner + "bild.png"});
            if (mitText)
                waehle(f, antworter, "pushTextAuswahl", {ordner + "brief.pdf"});
            return f.foto_speichern();
        };
        const QString a = speichere(oA, true);
        const QString b = speichere(oB, true);
        QVERIFY(!a.isEmpty() && !b.isEmpty() && a != b);

        // Each record keeps its own bytes; B's files lie under free names.
        const QString fotoB = TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {b}).toString();
        const QString textB = TestUmgebung::wert("SELECT foto_texte FROM tblfotos WHERE foto_id = ?", {b}).toString();
        QCOMPARE(fotoB, QString("bild_2.png,"));
        QCOMPARE(textB, QString("brief_2.pdf,"));
        QCOMPARE(TestUmgebung::liesDatei(fotos() + "bild.png"), TestUmgebung::liesDatei(oA + "bild.png"));
        QCOMPARE(TestUmgebung::liesDatei(fotos() + "bild_2.png"), TestUmgebung::liesDatei(oB + "bild.png"));
        QCOMPARE(TestUmgebung::liesDatei(texte() + "brief.pdf"), QByteArray("%PDF A"));
        QCOMPARE(TestUmgebung::liesDatei(texte() + "brief_2.pdf"), QByteArray("%PDF B"));

        // The same files again share A's set; the photo alone does not take A's texts along.
        QCOMPARE(speichere(oA, true), a);
        const QString nurFoto = speichere(oA, false);
        QVERIFY(nurFoto != a && nurFoto != b);
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {nurFoto}).toString(),
                 QString("bild.png,"));
        // A record without texts holds NULL in foto_texte, not an empty string.
        QVERIFY(TestUmgebung::wert("SELECT foto_texte FROM tblfotos WHERE foto_id = ?", {nurFoto}).isNull());
        // Four saves leave two files, bild.png and bild_2.png, because picks with known bytes
        // reuse the stored file. The count also relies on the folder being empty when the test
        // starts.
        QCOMPARE(QDir(fotos()).entryList(QDir::Files).size(), 2);

        // Taking the shared photo out of one record keeps the file while A still lists it.
        ereignis(a);
        // With one event each, neither record is shared, so foto_upd may change or delete its row
        // directly.
        ereignis(nurFoto);
        {
            MainFoto f;
            f.foto_show();
            f.show();
            f.foto_edit(nurFoto);
            fotoMarkieren(f, 0);
            QCOMPARE(f.pfadZuLoeschen, QStringList({"bild.png"}));
            // The record held nothing but this photo, so the emptied row is deleted and null tells
            // the caller that no record is left.
            QVERIFY(f.foto_upd().isNull());
        }
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblfotos WHERE foto_id = ?", {nurFoto}).toInt(), 0);
        QVERIFY(QFileInfo::exists(fotos() + "bild.png"));
        {
            MainFoto f;
            f.foto_show();
            f.show();
            f.foto_edit(a);
            fotoMarkieren(f, 0);
            // Here brief.pdf remains, so the row and its id survive and only foto_liste becomes
            // NULL. As no record lists bild.png any more, its file goes as well.
            QCOMPARE(f.foto_upd(), a);
        }
        QVERIFY(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {a}).isNull());
        QCOMPARE(TestUmgebung::wert("SELECT foto_texte FROM tblfotos WHERE foto_id = ?", {a}).toString(), QString("brief.pdf,"));
        QVERIFY(!QFileInfo::exists(fotos() + "bild.png"));
        QVERIFY(QFileInfo::exists(fotos() + "bild_2.png"));
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    // The comma separates the entries in foto_liste, so a stored "Strand,Abend.png" would read
    // back as "Strand" and "Abend.png". The underscore has to appear both in the row and in the
    // name on disk, or the two would not match.
    void kommaImNamenWirdErsetzt()
    {
        DialogAntworter antworter;
        MainFoto f;
        const QString o = pickOrdner();
        TestUmgebung::bildSchreiben(o + "Strand,Abend.png", qRgb(9, 9, 9));
        waehle(f, antworter, "pushFotoAuswahl", {o + "Strand,Abend.png"});
        const QString id = f.foto_speichern();
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {id}).toString(),
                 QString("Strand_Abend.png,"));
        QVERIFY(QFileInfo::exists(fotos() + "Strand_Abend.png"));
    }

    // File names must be compared as whole list entries, both when an entry is removed and when
    // other records are searched for the same file.
    void ganzerEintragStattTeilstring()
    {
        TestUmgebung::bildSchreiben(fotos() + "1.png", qRgb(1, 1, 1));
        TestUmgebung::bildSchreiben(fotos() + "11.png", qRgb(11, 11, 11));
        // "11.png" stands first on purpose: a plain search for "1.png," would hit the second
        // character of this list instead of the real entry behind it.
        const QString id = TestUmgebung::fotoSatz("11.png,1.png,");
        ereignis(id);
        ereignis(TestUmgebung::fotoSatz("11.png,"));

        MainFoto f;
        f.foto_show();
        f.show();
        f.foto_edit(id);
        // Columns follow the order of the stored list, so column 1 is "1.png".
        fotoMarkieren(f, 1);
        QCOMPARE(f.pfadZuLoeschen, QStringList({"1.png"}));
        QCOMPARE(f.foto_upd(), id);
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {id}).toString(), QString("11.png,"));
        // "11.png," elsewhere does not count as naming "1.png".
        QVERIFY(!QFileInfo::exists(fotos() + "1.png"));
        QVERIFY(QFileInfo::exists(fotos() + "11.png"));
    }

    // Covers the three possible results of foto_upd. In entfernen, -1 means that nothing is
    // removed, and other values are a column of the selection. In ergebnis, "neu" stands for a new
    // id, "id" for the same one and "null" for no record; liste is what the returned row must
    // hold.
    void updateErgebnisse_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("entfernen");
        QTest::addColumn<QStringList>("neu");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("liste");

        QTest::newRow("ohne Satz, neues Foto") << "" << -1 << QStringList({"c.png"}) << "neu" << "c.png,";
        QTest::newRow("Auswahl angehaengt") << "a.png," << -1 << QStringList({"c.png"}) << "id" << "a.png,c.png,";
        QTest::newRow("gekuerzt") << "a.png,b.png," << 0 << QStringList() << "id" << "b.png,";
        QTest::newRow("geleert und geloescht") << "a.png," << 0 << QStringList() << "null" << "";
        QTest::newRow("nichts geaendert") << "a.png," << -1 << QStringList() << "id" << "a.png,";
        QTest::newRow("nichts ohne Satz") << "" << -1 << QStringList() << "null" << "";
        // Removing a.png alone would delete the row, as in "geleert und geloescht". With c.png
        // picked as well the final list is not empty, so the row is kept and its id stays valid.
        QTest::newRow("entfernt und neu") << "a.png," << 0 << QStringList({"c.png"}) << "id" << "c.png,";
    }
    void updateErgebnisse()
    {
        QFETCH(QString, gespeichert);
        QFETCH(int, entfernen);
        QFETCH(QStringList, neu);
        QFETCH(QString, ergebnis);
        QFETCH(QString, liste);

        DialogAntworter antworter;
        TestUmgebung::bildSchreiben(fotos() + "a.png", qRgb(1, 2, 3));
        TestUmgebung::bildSchreiben(fotos() + "b.png", qRgb(4, 5, 6));
        // An empty value means no stored record at all. The component then never gets a foto_edit
        // call, which is the starting point of the "neu" case.
        const QString id = gespeichert.isEmpty() ? QString() : TestUmgebung::fotoSatz(gespeichert);
        if (!id.isEmpty())
            ereignis(id);

        MainFoto f;
        f.foto_show();
        f.show();
        if (!id.isEmpty())
            f.foto_edit(id);
        // The name has to be read before the photo is marked, because marking takes its column out
        // of the model.
        const QString entferntName = entfernen >= 0 ? auswahlFotos(f)->item(0, entfernen)->text() : QString();
        if (entfernen >= 0)
            fotoMarkieren(f, entfernen);
        if (!neu.isEmpty()) {
            const QString o = pickOrdner();
            QStringList pfade;
            for (const QString &n : neu) {
                TestUmgebung::bildSchreiben(o + n, qRgb(7, 8, 9));
                pfade << o + n;
            }
            waehle(f, antworter, "pushFotoAuswahl", pfade);
        }

        const QString rueck = f.foto_upd();
        // The removal list must be used up by the update whatever the result was, or a later
        // update would apply the same removals again.
        QVERIFY(f.pfadZuLoeschen.isEmpty());
        if (ergebnis == "null") {
            QVERIFY(rueck.isNull());
        } else if (ergebnis == "id") {
            QCOMPARE(rueck, id);
        } else {
            QVERIFY(!rueck.isEmpty());
            QVERIFY(rueck != id);
        }
        if (!id.isEmpty() && ergebnis == "null")
            QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblfotos WHERE foto_id = ?", {id}).toInt(), 0);
        // For a null result there is no row to read, so the list is compared only when an id came
        // back.
        if (!rueck.isEmpty())
            QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {rueck}).toString(), liste);
        if (!entferntName.isEmpty())
            QVERIFY(!QFileInfo::exists(fotos() + entferntName));
        // Each name in the final list needs its file in the photo folder, both for photos kept and
        // for those just copied in.
        for (const QString &n : DateiListe::lesen(liste))
            QVERIFY2(QFileInfo::exists(fotos() + n), qPrintable(n));
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    void geteilterSatzBleibtFuerDenAnderen_data()
    {
        QTest::addColumn<bool>("mitNeuemFoto");
        QTest::newRow("einziges Foto entfernt") << false;
        QTest::newRow("Foto angehaengt") << true;
    }
    // Editing a record that has a second user must not change what that user sees. When a photo is
    // added, the shared row keeps "a.png," and a new row gets "a.png,c.png,". When the only photo
    // is removed, no new row is needed.
    void geteilterSatzBleibtFuerDenAnderen()
    {
        QFETCH(bool, mitNeuemFoto);
        DialogAntworter antworter;
        TestUmgebung::bildSchreiben(fotos() + "a.png", qRgb(1, 2, 3));
        const QString id = TestUmgebung::fotoSatz("a.png,");
        ereignis(id);
        // The contact is the second user, and the event stands for the side being edited.
        kontakt(id);

        MainFoto f;
        f.foto_show();
        f.show();
        f.foto_edit(id);
        QString erwartet;
        if (mitNeuemFoto) {
            const QString o = pickOrdner();
            TestUmgebung::bildSchreiben(o + "c.png", qRgb(7, 8, 9));
            waehle(f, antworter, "pushFotoAuswahl", {o + "c.png"});
            erwartet = "a.png,c.png,";
        } else {
            fotoMarkieren(f, 0);
        }
        const QString rueck = f.foto_upd();

        // The contact still shows its photo: the shared row is left as it was.
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {id}).toString(), QString("a.png,"));
        QVERIFY(QFileInfo::exists(fotos() + "a.png"));
        if (mitNeuemFoto) {
            // The different id is how the caller learns that its record has been split off from
            // the shared one.
            QVERIFY(!rueck.isEmpty() && rueck != id);
            QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {rueck}).toString(), erwartet);
        } else {
            // Null means only that the edited side has no photo any more; the row itself still
            // exists for the contact.
            QVERIFY(rueck.isNull());
        }
    }

    // satz_freigeben is called after a user has dropped its link. It deletes the row once no event
    // or contact points to it, and then only those files that no other record lists.
    void satzFreigebenNachDemLetztenNutzer()
    {
        TestUmgebung::bildSchreiben(fotos() + "geteilt.png", qRgb(1, 1, 1));
        TestUmgebung::bildSchreiben(fotos() + "eigen.png", qRgb(2, 2, 2));
        TestUmgebung::schreibeDatei(texte() + "eigen.pdf", "%PDF");
        const QString id = TestUmgebung::fotoSatz("geteilt.png,eigen.png,", "eigen.pdf,");
        // This record has no event or contact, yet its mere listing of geteilt.png is enough to
        // keep the file.
        TestUmgebung::fotoSatz("geteilt.png,");
        const QString erg = ereignis(id);
        const QString kon = kontakt(id);

        MainFoto f;
        // einfuegen also runs other statements with bound values. The event has to go before the
        // call, as it would otherwise still count as a user.
        TestUmgebung::einfuegen("DELETE FROM tblereignis WHERE erg_id = ?", {erg});
        // True does not mean that the row was deleted. Here the contact still uses it, so row and
        // files stay and the call succeeds all the same.
        QVERIFY(f.satz_freigeben(id));
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblfotos WHERE foto_id = ?", {id}).toInt(), 1);
        QVERIFY(QFileInfo::exists(fotos() + "eigen.png"));

        TestUmgebung::einfuegen("DELETE FROM tblkontakt WHERE kon_id = ?", {kon});
        QVERIFY(f.satz_freigeben(id));
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblfotos WHERE foto_id = ?", {id}).toInt(), 0);
        QVERIFY(QFileInfo::exists(fotos() + "geteilt.png"));
        QVERIFY(!QFileInfo::exists(fotos() + "eigen.png"));
        QVERIFY(!QFileInfo::exists(texte() + "eigen.pdf"));
    }

    void duplikatBeimZusammenfuehren_data()
    {
        QTest::addColumn<bool>("gleicheBytes");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<bool>("warnung");
        QTest::newRow("gleiche Datei") << true << "a.png," << true;
        QTest::newRow("andere Datei gleichen Namens") << false << "a.png,a_2.png," << false;
    }
    // A pick with the name of a stored photo is judged by its bytes. Equal bytes keep the single
    // entry and bring up a message about the duplicate; different bytes are stored as a_2.png
    // without a message.
    void duplikatBeimZusammenfuehren()
    {
        QFETCH(bool, gleicheBytes);
        QFETCH(QString, liste);
        QFETCH(bool, warnung);
        DialogAntworter antworter;
        TestUmgebung::bildSchreiben(fotos() + "a.png", qRgb(1, 2, 3));
        // Kept from before the update, to show that the pick never overwrites the stored file of
        // the same name.
        const QByteArray vorher = TestUmgebung::liesDatei(fotos() + "a.png");
        const QString id = TestUmgebung::fotoSatz("a.png,");
        ereignis(id);

        MainFoto f;
        f.foto_edit(id);
        const QString o = pickOrdner();
        TestUmgebung::bildSchreiben(o + "a.png", gleicheBytes ? qRgb(1, 2, 3) : qRgb(90, 90, 90));
        waehle(f, antworter, "pushFotoAuswahl", {o + "a.png"});
        QCOMPARE(f.foto_upd(), id);
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {id}).toString(), liste);
        QCOMPARE(TestUmgebung::liesDatei(fotos() + "a.png"), vorher);
        Meldung *m = DialogAntworter::sichtbareMeldung();
        // Checks both directions: the message has to appear for the same file and must be absent
        // for a different one.
        QCOMPARE(m != nullptr, warnung);
        if (m)
            QVERIFY(DialogAntworter::meldungsText(m).contains("Duplikat"));
    }

    // Takes a stored text through choosing, opening and removing in edit mode.
    void gespeicherteTexteBearbeiten()
    {
        DialogAntworter antworter;
        UrlRecorder urls;
        // The space and the "#" are there for the URL. Parsed as plain URL text, "#1.pdf" would be
        // cut off as a fragment, whereas QUrl::fromLocalFile keeps it as part of the path.
        TestUmgebung::schreibeDatei(texte() + "plan #1.pdf", "%PDF 1");
        TestUmgebung::schreibeDatei(texte() + "rechnung.pdf", "%PDF 2");
        // The null QVariant makes a record with texts only, so foto_upd also has to cope with a
        // missing photo list.
        const QString id = TestUmgebung::fotoSatz(QVariant(), "plan #1.pdf,rechnung.pdf,");
        ereignis(id);

        MainFoto f;
        f.text_show();
        f.show();
        f.text_edit(id);
        auto *liste = f.findChild<QListView *>("listTextAuswahl");
        QCOMPARE(liste->model()->rowCount(), 2);
        doppelklick(liste, liste->model()->index(0, 0));
        // isVisible() is true only if the parents are visible too, which is why the component is
        // shown at the start.
        QVERIFY(f.findChild<QWidget *>("framePdfEdit")->isVisible());
        QVERIFY(f.findChild<QWidget *>("frameTextDel")->isVisible());
        QCOMPARE(f.findChild<QLineEdit *>("linePdfEdit")->text(), QString("plan #1.pdf"));
        f.findChild<QPushButton *>("pushPdfEdit")->click();
        QCOMPARE(urls.urls, QList<QUrl>({QUrl::fromLocalFile(texte() + "plan #1.pdf")}));

        f.findChild<QPushButton *>("pushTextDelOk")->click();
        QCOMPARE(f.pfadZuLoeschenText, QStringList({"plan #1.pdf"}));
        // The view drops the entry at once, while row and file change only with the foto_upd that
        // follows.
        QCOMPARE(liste->model()->rowCount(), 1);
        QCOMPARE(f.foto_upd(), id);
        QCOMPARE(TestUmgebung::wert("SELECT foto_texte FROM tblfotos WHERE foto_id = ?", {id}).toString(), QString("rechnung.pdf,"));
        QVERIFY(!QFileInfo::exists(texte() + "plan #1.pdf"));
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    void auswahlEntfernen_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein und Zurueck") << false;
    }
    // For a fresh pick the double-click asks whether to take it out, unlike a stored photo, which
    // it merely selects.
    void auswahlEntfernen()
    {
        QFETCH(bool, ja);
        DialogAntworter antworter;
        MainFoto f;
        f.foto_show();
        f.show();
        const QString o = pickOrdner();
        QStringList pfade;
        for (const char *n : {"a.png", "b.png", "c.png"}) {
            // The first letter sets the red value, 97 for "a" up to 99 for "c", so the three files
            // differ in content.
            TestUmgebung::bildSchreiben(o + n, qRgb(n[0], 0, 0));
            pfade << o + n;
        }
        waehle(f, antworter, "pushFotoAuswahl", pfade);
        if (ja)
            antworter.ja();
        else
            antworter.nein();
        doppelklick(f.findChild<QTableView *>("tableFotoZeigen"), auswahlFotos(f)->index(0, 1));
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(antworter.protokoll().last().contains("b.png"));
        if (ja) {
            // pfadFoto and listFoto describe the same picks, one by source path and one by name.
            // Both must lose the second entry together, or names and files would no longer match.
            QCOMPARE(f.pfadFoto, QStringList({o + "a.png", o + "c.png"}));
            QCOMPARE(f.listFoto, QString("a.png,c.png,"));
            QCOMPARE(f.findChild<QLabel *>("labelStatusFoto")->text(), QString::fromUtf8("✓ 2 Fotos vorgemerkt"));
        } else {
            QCOMPARE(f.pfadFoto, pfade);
            QCOMPARE(f.listFoto, QString("a.png,b.png,c.png,"));
        }
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    void vorschaubildWaehltDasGespeicherteFoto()
    {
        TestUmgebung::bildSchreiben(fotos() + "a.png", qRgb(1, 2, 3));
        TestUmgebung::bildSchreiben(fotos() + "b.png", qRgb(4, 5, 6));
        const QString id = TestUmgebung::fotoSatz("a.png,b.png,");
        ereignis(id);

        MainFoto f;
        f.foto_show();
        f.show();
        f.foto_edit(id);
        QCOMPARE(f.findChild<QLabel *>("labelFoto_id")->text(), id);
        auto *tabelle = f.findChild<QTableView *>("tableFotoZeigen");
        // The double-click lands on the thumbnail in row 1, so the name has to be found through
        // the column and not read from the clicked cell.
        doppelklick(tabelle, tabelle->model()->index(1, 1));
        QVERIFY(f.findChild<QWidget *>("frameFotoEdit")->isVisible());
        QVERIFY(f.findChild<QWidget *>("frameFotoDel")->isVisible());
        QCOMPARE(f.findChild<QLineEdit *>("lineFotoEdit")->text(), QString("b.png"));
        QCOMPARE(f.fotoStr, fotos() + "b.png");
        f.findChild<QPushButton *>("pushFotoDelOk")->click();

        QCOMPARE(tabelle->model()->columnCount(), 1);
        QCOMPARE(tabelle->model()->index(0, 0).data().toString(), QString("a.png"));
        QCOMPARE(f.pfadZuLoeschen, QStringList({"b.png"}));
        QVERIFY(!f.findChild<QWidget *>("frameFotoEdit")->isVisible());
        QVERIFY(f.findChild<QLineEdit *>("lineFotoEdit")->text().isEmpty());
        // Only the update changes anything.
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {id}).toString(), QString("a.png,b.png,"));
        QVERIFY(QFileInfo::exists(fotos() + "b.png"));
    }

    // A missing file and a file that is no picture are treated alike: each keeps its column and
    // gets a transparent 250 by 250 thumbnail, so the positions still match the stored list.
    void fehlendesBildIstDurchsichtigesFeld()
    {
        TestUmgebung::schreibeDatei(fotos() + "kaputt.jpg", "kein Bild");
        const QString id = TestUmgebung::fotoSatz("fehlt.png,kaputt.jpg,");
        MainFoto f;
        f.foto_edit(id);
        for (int spalte : {0, 1}) {
            const QPixmap daumen = auswahlFotos(f)->item(1, spalte)->data(Qt::DecorationRole).value<QPixmap>();
            QCOMPARE(daumen.size(), QSize(250, 250));
            QVERIFY(ganzDurchsichtig(daumen));
        }
    }

    void textAusDerAuswahlEntfernen_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein und Zurueck") << false;
    }
    // The text counterpart of auswahlEntfernen. Texts are listed one per row, so the first one is
    // index (0, 0) and the second (1, 0).
    void textAusDerAuswahlEntfernen()
    {
        QFETCH(bool, ja);
        DialogAntworter antworter;
        MainFoto f;
        f.text_show();
        f.show();
        const QString o = pickOrdner();
        const QStringList pfade = {o + "a.pdf", o + "b.pdf"};
        for (const QString &p : pfade)
            TestUmgebung::schreibeDatei(p, "%PDF");
        waehle(f, antworter, "pushTextAuswahl", pfade);
        if (ja)
            antworter.ja();
        else
            antworter.nein();
        auto *liste = f.findChild<QListView *>("listTextAuswahl");
        doppelklick(liste, liste->model()->index(0, 0));
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(antworter.protokoll().last().contains("Die Datei"));
        QVERIFY(antworter.protokoll().last().contains("a.pdf"));
        // Outside edit mode a double-click offers no opening or removal of a stored text.
        QVERIFY(!f.findChild<QWidget *>("framePdfEdit")->isVisible());
        QVERIFY(!f.findChild<QWidget *>("frameTextDel")->isVisible());
        if (ja) {
            QCOMPARE(f.pfadText, QStringList({o + "b.pdf"}));
            QCOMPARE(f.listText, QString("b.pdf,"));
            QCOMPARE(liste->model()->rowCount(), 1);
            QCOMPARE(f.findChild<QLabel *>("labelStatusText")->text(), QString::fromUtf8("✓ 1 PDF vorgemerkt"));
        } else {
            QCOMPARE(f.pfadText, pfade);
            QCOMPARE(f.listText, QString("a.pdf,b.pdf,"));
        }
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    // In edit mode the model mixes stored photos and new picks, with the picks behind. Here column
    // 0 is the stored a.png and column 1 the pick neu.png, which must still be handled as a pick.
    void neueAuswahlImBearbeitenHerausnehmen()
    {
        DialogAntworter antworter;
        TestUmgebung::bildSchreiben(fotos() + "a.png", qRgb(1, 2, 3));
        const QString id = TestUmgebung::fotoSatz("a.png,");
        ereignis(id);
        MainFoto f;
        f.foto_show();
        f.show();
        f.foto_edit(id);
        const QString o = pickOrdner();
        TestUmgebung::bildSchreiben(o + "neu.png", qRgb(3, 3, 3));
        waehle(f, antworter, "pushFotoAuswahl", {o + "neu.png"});
        QCOMPARE(auswahlFotos(f)->columnCount(), 2);

        antworter.ja();
        doppelklick(f.findChild<QTableView *>("tableFotoZeigen"), auswahlFotos(f)->index(0, 1));
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(f.pfadFoto.isEmpty());
        QVERIFY(f.listFoto.isEmpty());
        // pfadZuLoeschen is meant for stored files. A pick that is taken out again was never
        // stored, so it must not turn up there.
        QVERIFY(f.pfadZuLoeschen.isEmpty());
        QCOMPARE(auswahlFotos(f)->columnCount(), 1);
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    void aufDenDesktopKopieren()
    {
        DialogAntworter antworter;
        UrlRecorder urls;
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // Starts with an empty desktop folder, so the first copy meets no existing file and needs
        // no queued answer.
        QDir(desktop).removeRecursively();
        QDir().mkpath(desktop);
        // The space, brackets and plus sign must come through unchanged in the line edit, the URL,
        // the copied file and the message.
        TestUmgebung::bildSchreiben(fotos() + "IMG (1)+.png", qRgb(5, 5, 5));
        const QString id = TestUmgebung::fotoSatz("IMG (1)+.png,");
        ereignis(id);

        MainFoto f;
        f.foto_show();
        f.show();
        f.foto_edit(id);
        doppelklick(f.findChild<QTableView *>("tableFotoZeigen"), auswahlFotos(f)->index(0, 0));
        QCOMPARE(f.findChild<QLineEdit *>("lineFotoEdit")->text(), QString("IMG (1)+.png"));
        f.findChild<QPushButton *>("pushFotoEdit")->click();
        QCOMPARE(urls.urls, QList<QUrl>({QUrl::fromLocalFile(fotos() + "IMG (1)+.png")}));

        const QString ziel = desktop + "/IMG (1)+.png";
        f.findChild<QPushButton *>("pushFotoOrt")->click();
        QCOMPARE(TestUmgebung::liesDatei(ziel), TestUmgebung::liesDatei(fotos() + "IMG (1)+.png"));
        QVERIFY(Fensterhilfe::meldungstext().contains("IMG (1)+.png"));

        // Different content makes the two answers distinguishable: after "nein" the file must
        // still hold this text, after "ja" the bytes of the photo.
        TestUmgebung::schreibeDatei(ziel, "eigene Fassung");
        antworter.nein();
        f.findChild<QPushButton *>("pushFotoOrt")->click();
        QCOMPARE(TestUmgebung::liesDatei(ziel), QByteArray("eigene Fassung"));
        antworter.ja();
        f.findChild<QPushButton *>("pushFotoOrt")->click();
        QCOMPARE(TestUmgebung::liesDatei(ziel), TestUmgebung::liesDatei(fotos() + "IMG (1)+.png"));
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    // A stored name that climbs out of its folder with "../" must not be shown, opened or deleted.
    void unsichereNamenBleibenImOrdner()
    {
        UrlRecorder urls;
        // The file really exists, so a transparent thumbnail comes from the name being refused and
        // not from a missing picture.
        TestUmgebung::bildSchreiben(Pfade::pdfRoot() + "geheim.png", qRgb(1, 1, 1));
        const QString id = TestUmgebung::fotoSatz("../geheim.png,", "../geheim.png,");
        ereignis(id);

        MainFoto f;
        f.foto_show();
        f.show();
        f.foto_edit(id);
        const QPixmap daumen = auswahlFotos(f)->item(1, 0)->data(Qt::DecorationRole).value<QPixmap>();
        QVERIFY(ganzDurchsichtig(daumen));
        fotoMarkieren(f, 0);
        f.findChild<QPushButton *>("pushFotoEdit")->click();
        QVERIFY(f.fotoStr.isEmpty());
        QVERIFY(urls.urls.isEmpty());
        f.foto_upd();
        QVERIFY(QFileInfo::exists(Pfade::pdfRoot() + "geheim.png"));
    }

    void fehlgeschlagenesEinfuegenWirdGemeldet()
    {
        DialogAntworter antworter;
        TestUmgebung::bildSchreiben(fotos() + "alt.png", qRgb(1, 1, 1));
        const QString fremd = TestUmgebung::fotoSatz("alt.png,");
        QVERIFY(!fremd.isEmpty());
        // The trigger makes SQLite abort each insert into tblfotos. It has to come after the
        // fotoSatz call above, whose own insert would be refused too.
        TestUmgebung::sql("CREATE TRIGGER sperre BEFORE INSERT ON tblfotos BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");

        MainFoto f;
        const QString o = pickOrdner();
        TestUmgebung::bildSchreiben(o + "neu.png", qRgb(2, 2, 2));
        waehle(f, antworter, "pushFotoAuswahl", {o + "neu.png"});
        QVERIFY(f.foto_speichern().isNull());
        // A null id is also the answer to an empty selection, so speicherFehler is what tells a
        // failed save from nothing to save.
        QVERIFY(f.speicherFehler);
        QVERIFY(Fensterhilfe::meldungstext().contains("NICHT gespeichert"));
        // A row that was not written must leave no copied photo behind in the folder.
        QVERIFY(!QFileInfo::exists(fotos() + "neu.png"));
        // The picks are still held after the failure. Without a loaded record the update has to
        // insert as well, so it meets the same trigger.
        QVERIFY(f.foto_upd().isNull());
        QVERIFY(f.speicherFehler);
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblfotos").toInt(), 1);
    }

    // When the update fails, foto_upd returns the old id, just as it does when nothing was
    // changed. Callers therefore have to look at speicherFehler too.
    void fehlgeschlagenesUpdateIstVonKeinerAenderungZuUnterscheiden()
    {
        DialogAntworter antworter;
        TestUmgebung::bildSchreiben(fotos() + "alt.png", qRgb(1, 1, 1));
        const QString id = TestUmgebung::fotoSatz("alt.png,");
        TestUmgebung::einfuegen("INSERT INTO tblereignis (reise_id_f, foto_id_f) VALUES (2, " + id + ")");
        TestUmgebung::sql("CREATE TRIGGER sperre BEFORE UPDATE ON tblfotos BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");

        MainFoto f;
        f.foto_edit(id);
        const QString o = pickOrdner();
        TestUmgebung::bildSchreiben(o + "neu.png", qRgb(2, 2, 2));
        waehle(f, antworter, "pushFotoAuswahl", {o + "neu.png"});
        QCOMPARE(f.foto_upd(), id);
        QVERIFY(f.speicherFehler);
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {id}).toString(),
                 QString("alt.png,"));
        // Once the database takes writes again, the same picks go through.
        TestUmgebung::einfuegen("DROP TRIGGER sperre");
        // The picks survive the failed attempt, so the retry needs no new selection. It also has
        // to reset speicherFehler, or the old failure would seem to last.
        QCOMPARE(f.foto_upd(), id);
        QVERIFY(!f.speicherFehler);
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {id}).toString(),
                 QString("alt.png,neu.png,"));
    }

    void ablageOrdnerVerstellt()
    {
        DialogAntworter antworter;
        MainFoto f;
        const QString o = pickOrdner();
        TestUmgebung::bildSchreiben(o + "neu.png", qRgb(2, 2, 2));
        waehle(f, antworter, "pushFotoAuswahl", {o + "neu.png"});
        // A file where the photo folder must be.
        QDir(fotos()).removeRecursively();
        // cleanPath drops the closing slash, so the file gets the very name of the folder and the
        // folder cannot be created again.
        TestUmgebung::schreibeDatei(QDir::cleanPath(fotos()), "Hindernis");
        QVERIFY(f.foto_speichern().isNull());
        QVERIFY(Fensterhilfe::meldungstext().contains("neu.png"));
        // A photo that could not be copied must not be named in a row either, so the table stays
        // empty.
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblfotos").toInt(), 0);
    }

    // Builds trip "2" from two events and trip "3" from one, then checks the grid: one column per
    // event, with trip, place and date in rows 0 to 2 and the photos from row 3 on.
    void reiseGalerie()
    {
        UrlRecorder urls;
        const QString ort = TestUmgebung::einfuegen("INSERT INTO tblorte (ort_bezeichnung) VALUES ('Hafen')");
        for (const char *n : {"r1.png", "r2.png", "r3.png", "s1.png"})
            TestUmgebung::bildSchreiben(fotos() + n, qRgb(50, 60, 70));
        TestUmgebung::schreibeDatei(fotos() + "kaputt.png", "kein Bild");
        ereignis(TestUmgebung::fotoSatz("r1.png,r2.png,kaputt.png,", "a.pdf,b.pdf,"), "2", ort, "2024-05-01");
        ereignis(TestUmgebung::fotoSatz("s1.png,"), "2", ort, "2024-05-02");
        // x.png is never written to disk, yet it still takes up a cell in the gallery of trip "3".
        ereignis(TestUmgebung::fotoSatz("x.png,"), "3", ort, "2024-06-01");

        MainFoto f;
        f.foto_show();
        f.show();
        f.foto_galerieTrip("2");
        auto *m = qobject_cast<QStandardItemModel *>(f.findChild<QTableView *>("tableFotoGalerie")->model());
        QCOMPARE(m->columnCount(), 2);
        // Columns differ in length, and cells below the end of a short one have no item. Counting
        // the items gives the real length of a column, which rowCount() cannot.
        auto gefuellt = [m](int spalte) {
            int n = 0;
            for (int z = 0; z < m->rowCount(); ++z)
                n += m->item(z, spalte) ? 1 : 0;
            return n;
        };
        // Three heading rows plus r1.png, r2.png and kaputt.png make 6; the second event has 3
        // plus s1.png, so 4.
        QCOMPARE(gefuellt(0), 6);
        QCOMPARE(gefuellt(1), 4);
        QCOMPARE(m->item(0, 0)->text(), QString("Allgemein - Keine Vivar"));
        QCOMPARE(m->item(1, 0)->text(), QString("Hafen"));
        QCOMPARE(m->item(2, 1)->text(), QString("2024-05-02"));
        QCOMPARE(m->verticalHeaderItem(1)->text(), QString("Ort"));
        // Row 5 is the third photo, after three heading rows and two pictures. The unreadable file
        // gets a transparent field in the gallery size of 150, not the 250 of the selection.
        const QPixmap kaputt = m->item(5, 0)->data(Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(kaputt.size(), QSize(150, 150));
        QVERIFY(ganzDurchsichtig(kaputt));
        QVERIFY(!ganzDurchsichtig(m->item(3, 0)->data(Qt::DecorationRole).value<QPixmap>()));

        // m was fetched before this call and is still used after it, so the gallery has to refill
        // its model instead of replacing it. The single column shows that the earlier trip was
        // cleared out.
        f.foto_galerieTrip("3");
        QCOMPARE(m->columnCount(), 1);
        QCOMPARE(gefuellt(0), 4);

        // The text gallery opens the text of the cell that was double-clicked, and nothing for a header cell.
        f.text_show();
        f.text_galerie("2");
        auto *galerie = f.findChild<QTableView *>("listTextGalerie");
        // Only the first event has texts, so the second gets no column. Its texts start in row 2,
        // which puts b.pdf in row 3.
        QCOMPARE(galerie->model()->columnCount(), 1);
        QCOMPARE(galerie->model()->index(3, 0).data().toString(), QString("b.pdf"));
        doppelklick(galerie, galerie->model()->index(0, 0));
        QVERIFY(urls.urls.isEmpty());
        doppelklick(galerie, galerie->model()->index(3, 0));
        QCOMPARE(urls.urls, QList<QUrl>({QUrl::fromLocalFile(texte() + "b.pdf")}));
    }

    // The trip name comes from the database in German but must be shown translated, like the row
    // headings. File names and the date stay as stored.
    void galerienZeigenReisenamenUebersetzt()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        // Installed before MainFoto is built, so its texts are looked up in English from the
        // start.
        QCoreApplication::installTranslator(&englisch);
        TestUmgebung::bildSchreiben(fotos() + "r.png", qRgb(1, 1, 1));
        ereignis(TestUmgebung::fotoSatz("r.png,", "r.pdf,"), "2", "1", "2024-05-01");
        {
            MainFoto f;
            f.foto_galerieTrip("2");
            auto *m = f.findChild<QTableView *>("tableFotoGalerie")->model();
            QCOMPARE(m->index(0, 0).data().toString(), QString("General - no trip"));
            QCOMPARE(m->headerData(0, Qt::Vertical).toString(), QString("Trip"));
            QCOMPARE(m->headerData(2, Qt::Vertical).toString(), QString("Date"));
            QCOMPARE(m->index(2, 0).data().toString(), QString("2024-05-01"));
            f.text_galerie("2");
            auto *t = f.findChild<QTableView *>("listTextGalerie")->model();
            QCOMPARE(t->index(0, 0).data().toString(), QString("General - no trip"));
            QCOMPARE(t->headerData(2, Qt::Vertical).toString(), QString("Texts"));
            QCOMPARE(t->index(2, 0).data().toString(), QString("r.pdf"));
        }
        // Taken out again because the translator applies to the whole application, and other tests
        // compare German texts.
        QCoreApplication::removeTranslator(&englisch);
    }

    // A contact whose record has no photos keeps its column, but without a name or a picture.
    // Ben's column 1 is therefore blank, and Cora stays in column 2.
    void kontaktOhneFotoLaesstLeereSpalte()
    {
        TestUmgebung::bildSchreiben(fotos() + "k.png", qRgb(10, 20, 30));
        kontakt(TestUmgebung::fotoSatz("k.png,"), "Alt", "Ada");
        kontakt(TestUmgebung::fotoSatz(QVariant(), "nur.pdf,"), "Bar", "Ben");
        kontakt(TestUmgebung::fotoSatz("k.png,"), "Cee", "Cora");
        MainFoto f;
        f.foto_galerieKon();
        auto *m = qobject_cast<QStandardItemModel *>(f.findChild<QTableView *>("tableFotoGalerie")->model());
        QCOMPARE(m->columnCount(), 3);
        QCOMPARE(m->item(0, 0)->text(), QString("Alt, Ada"));
        // item() returns null for a cell that was never set, which tells an empty column from one
        // filled with empty texts.
        QVERIFY(!m->item(0, 1) && !m->item(1, 1));
        QCOMPARE(m->item(0, 2)->text(), QString("Cee, Cora"));
    }

    // The contact gallery has a single heading row, the name, so photos start in row 1. The
    // columns follow the order in which the contacts were added here and not the alphabet: Meier
    // comes before Kunz.
    void kontaktGalerie()
    {
        TestUmgebung::bildSchreiben(fotos() + "k.png", qRgb(10, 20, 30));
        kontakt(TestUmgebung::fotoSatz("k.png,k.png,"), "Meier", "Udo");
        kontakt(TestUmgebung::fotoSatz("k.png,"), "Kunz", "Ina");
        MainFoto f;
        f.foto_galerieKon();
        auto *m = qobject_cast<QStandardItemModel *>(f.findChild<QTableView *>("tableFotoGalerie")->model());
        QCOMPARE(m->columnCount(), 2);
        QCOMPARE(m->item(0, 0)->text(), QString("Meier, Udo"));
        QCOMPARE(m->item(0, 1)->text(), QString("Kunz, Ina"));
        // The list names k.png twice, and each entry gets its own cell in rows 1 and 2. Kunz has
        // one photo, so row 2 of that column has no item.
        QVERIFY(m->item(2, 0));
        QVERIFY(!m->item(2, 1));
        QCOMPARE(m->verticalHeaderItem(0)->text(), QString("Name"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it, at the end.
KAVI_TEST_MAIN(TestMainFoto)
#include "tst_mainfoto.moc"
