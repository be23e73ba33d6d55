#include "dialogantworter.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QInputDialog>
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
};

KAVI_TEST_MAIN(TestDialogAntworter)
#include "tst_dialogantworter.moc"
