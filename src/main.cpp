// Entry point; the full start-up sequence follows with the start page.
#include "dbmanager.h"
#include "pfade.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("ve-dask");
    QApplication::setApplicationName("Kavi-Vivar");
    QApplication::setApplicationVersion("1.0");
    if (!Pfade::init())
        return 1;
    DbManager db;
    db.db_open();
    return 0;
}
