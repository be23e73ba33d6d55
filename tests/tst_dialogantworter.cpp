#include "dialogantworter.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QProgressDialog>
#include <QPushButton>

namespace {
// Hides at once but stays a while in its own event loop, as a closing dialog does on a slow machine.
class LangsamSchliessend : public QDialog
{
public:
    using QDialog::QDialog;
    void done(int ergebnis) override
    {
        hide();
        QTest::qWait(300);
        QDialog::done(ergebnis);
    }
};
} // namespace

// The answerer is what keeps every other test from hanging, so its own rules are checked here.
class TestDialogAntworter : public QObject
{
    Q_OBJECT

private slots:
    void antwortOeffnetNaechstenDialog()
    {
        // "Ja" on the first question opens a second question from inside the click.
        Meldung erste(nullptr);
        Meldung zweite(nullptr);
        bool zweiteGefragt = false;
        connect(erste.findChild<QPushButton *>("pushWarnungJa"), &QPushButton::clicked, this, [&] {
            zweite.del_warnung();
            zweiteGefragt = true;
            zweite.bestaetigt();
        });
        DialogAntworter antworter;
        antworter.ja().nein();
        erste.speich_warnung("Erste Frage?");
        QVERIFY(erste.bestaetigt());
        QVERIFY(zweiteGefragt);
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(antworter.protokoll().size(), 2);
        QVERIFY(antworter.protokoll().at(1).contains("Soll der Datensatz wirklich gelöscht werden?"));
    }

    // The window behind a closing dialog is not the next dialog: the code after the closing dialog's
    // exec() opens the message that the next answer is meant for.
    void fensterHinterSchliessendemDialogWartet()
    {
        QDialog aussen;
        aussen.setWindowTitle("Aussen");
        auto *oeffnen = new QPushButton(&aussen);
        oeffnen->setObjectName("pushOeffnen");
        connect(oeffnen, &QPushButton::clicked, &aussen, [&aussen] {
            LangsamSchliessend datei(&aussen);
            datei.setWindowTitle("Langsam");
            datei.exec();
            Meldung m(nullptr);
            m.info("Fertig");
            m.exec();
        });
        DialogAntworter antworter;
        antworter.knopf("pushOeffnen").abbrechen().zurueck().abbrechen();
        QCOMPARE(aussen.exec(), int(QDialog::Rejected));

        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join("; ")));
        QCOMPARE(antworter.offen(), 0);
        const QStringList p = antworter.protokoll();
        QCOMPARE(p.size(), 4);
        QVERIFY2(p.at(0).startsWith("QDialog | Aussen"), qPrintable(p.at(0)));
        QVERIFY2(p.at(1).startsWith("QDialog | Langsam"), qPrintable(p.at(1)));
        QVERIFY2(p.at(2).startsWith("Meldung | Info") && p.at(2).endsWith("Fertig"), qPrintable(p.at(2)));
        QVERIFY2(p.at(3).startsWith("QDialog | Aussen"), qPrintable(p.at(3)));
    }

    void eingabedialogUndUnerwarteterDialog()
    {
        DialogAntworter antworter;
        antworter.text("Nordkap");
        bool ok = false;
        QCOMPARE(QInputDialog::getText(nullptr, "Reise", "Name", QLineEdit::Normal, "", &ok), QString("Nordkap"));
        QVERIFY(ok);
        // Nothing scripted: the dialog is closed after the grace time and noted.
        Meldung m(nullptr);
        m.del_warnung();
        QVERIFY(!m.bestaetigt());
        QCOMPARE(antworter.unerwartet().size(), 1);
    }

    void ordnerdialogGibtDenOrdnerSelbst()
    {
        const QString ordner = TestUmgebung::basis() + "/gewaehlt";
        QVERIFY(QDir().mkpath(ordner + "/darin"));
        DialogAntworter antworter;
        antworter.ordner(ordner);
        QCOMPARE(QFileDialog::getExistingDirectory(nullptr, "Ordner", TestUmgebung::basis(),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks),
                 ordner);
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    void sichtbareMeldungIstDieZuletztGezeigte()
    {
        DialogAntworter antworter;
        QList<Meldung *> meldungen;
        for (int i = 0; i < 6; ++i)
            meldungen << new Meldung(nullptr);
        // Every order of showing, so that no luck with addresses can pass it.
        for (int zuletzt = 0; zuletzt < meldungen.size(); ++zuletzt) {
            for (int i = 0; i < meldungen.size(); ++i) {
                if (i != zuletzt)
                    meldungen[i]->show();
            }
            meldungen[zuletzt]->show();
            QCOMPARE(DialogAntworter::sichtbareMeldung(), meldungen[zuletzt]);
            for (Meldung *m : meldungen)
                m->hide();
        }
        qDeleteAll(meldungen);
    }

    void fortschrittsdialogBekommtKeineAntwort()
    {
        // An answer meant for the message after an operation must not be used up by its progress dialog.
        QProgressDialog fortschritt("laeuft", "Abbrechen", 0, 100);
        fortschritt.setWindowModality(Qt::ApplicationModal);
        fortschritt.show();
        DialogAntworter antworter;
        antworter.messageBox(QMessageBox::Ok);
        QTest::qWait(200);
        QCOMPARE(antworter.offen(), 1);
        QVERIFY(fortschritt.isVisible());
        fortschritt.hide();
        QMessageBox::information(nullptr, "Fertig", "Text");
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(antworter.unerwartet().isEmpty());
    }
};

KAVI_TEST_MAIN(TestDialogAntworter)
#include "tst_dialogantworter.moc"
