#include "dialogantworter.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QProgressDialog>
#include <QPushButton>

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
