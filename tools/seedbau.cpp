// Builds the seed database from SQL sources: one statement per ";" at a line end.
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

// Works line by line, not by SQL syntax: "a;" and "b" on separate lines give two entries, while
// "a; b;" on one line stays one. A line inside a string or trigger body that ends in ";" also
// closes the statement.
static QStringList anweisungen(const QString &text)
{
    QStringList ergebnis;
    QString aktuell;
    for (const QString &zeile : text.split('\n')) {
        const QString t = zeile.trimmed();
        if (t.startsWith("--") || t.isEmpty())
            continue;
        // Appends the untrimmed line, so indentation inside multi-line literals survives.
        aktuell += zeile + '\n';
        if (t.endsWith(';')) {
            aktuell = aktuell.trimmed();
            aktuell.chop(1);
            ergebnis << aktuell;
            aktuell.clear();
        }
    }
    // Keeps a last statement that has no closing ";".
    if (!aktuell.trimmed().isEmpty())
        ergebnis << aktuell.trimmed();
    return ergebnis;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "Aufruf: kavi_seedbau ZIEL.db QUELLE.sql...\n";
        return 2;
    }
    // SQLite would open an existing file and keep its tables, so the build starts without one.
    QFile::remove(args.at(1));
    int rc = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "seedbau");
        db.setDatabaseName(args.at(1));
        if (!db.open()) {
            QTextStream(stderr) << "Datenbank nicht offen: " << db.lastError().text() << '\n';
            return 1;
        }
        for (int i = 2; i < args.size() && rc == 0; ++i) {
            QFile f(args.at(i));
            if (!f.open(QIODevice::ReadOnly)) {
                QTextStream(stderr) << "nicht lesbar: " << args.at(i) << '\n';
                rc = 1;
                break;
            }
            for (const QString &sql : anweisungen(QString::fromUtf8(f.readAll()))) {
                QSqlQuery q(db);
                if (!q.exec(sql)) {
                    QTextStream(stderr) << args.at(i) << ": " << q.lastError().text() << "\n" << sql << '\n';
                    rc = 1;
                    // Leaves only the statement loop; the rc == 0 condition above then stops the
                    // remaining sources.
                    break;
                }
            }
        }
        db.close();
    }
    // Runs after the block so that db and its queries are already destroyed; Qt warns if the
    // connection is still in use.
    QSqlDatabase::removeDatabase("seedbau");
    if (rc != 0)
        QFile::remove(args.at(1));
    return rc;
}
