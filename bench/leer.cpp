// Reference of the start-up benchmark: a bare Qt Widgets window, started as a process like the program
// and ending the way the program does under KAVI_BENCH_STARTSEITE_BEENDEN, once its first expose has
// painted it.
#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {
class BeimErstenExposeEnden : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Expose && static_cast<QWindow *>(objekt)->isExposed())
            QCoreApplication::exit(0);
        return false;
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.show();
    fenster.windowHandle()->installEventFilter(new BeimErstenExposeEnden(fenster.windowHandle()));
    return app.exec();
}
