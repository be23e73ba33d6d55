#include "hintergrundthread.h"

#include <QCloseEvent>
#include <QDebug>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>

namespace {

// Escape and the title bar's close button cancel like the cancel button; the dialog itself stays
// until the worker has really stopped.
class Fortschrittsdialog : public QProgressDialog
{
public:
    using QProgressDialog::QProgressDialog;

protected:
    void reject() override { emit canceled(); }
    void closeEvent(QCloseEvent *e) override
    {
        e->ignore();
        emit canceled();
    }
};

} // namespace

HintergrundThread::HintergrundThread(QWidget *fenster, HintergrundWorker *worker)
    : QObject(fenster)
    , fenster(fenster)
    , workerThread(new QThread(fenster))
    , worker(worker)
{
    workerThread->setObjectName(QString(worker->metaObject()->className()) + "Thread");
    worker->moveToThread(workerThread);
    connect(workerThread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &HintergrundWorker::progressUpdate, this, &HintergrundThread::onProgressUpdate);
    workerThread->start();
}

HintergrundThread::~HintergrundThread()
{
    workerThread->quit();
    workerThread->wait();
}

void HintergrundThread::vorbereiten(const QString &titel, const QString &text, const QString &abbrechenText)
{
    aktiv = true;
    abbruchLaeuft = false;
    progressDlg = new Fortschrittsdialog(text, abbrechenText, 0, 100, fenster);
    progressDlg->setWindowModality(Qt::WindowModal);
    progressDlg->setMinimumDuration(0);
    progressDlg->setAutoClose(false);
    progressDlg->setAutoReset(false);
    progressDlg->setWindowTitle(titel);
    connect(progressDlg, &QProgressDialog::canceled, this, &HintergrundThread::operation_cancel);
    progressDlg->show();
    worker->cancelZuruecksetzen();
}

void HintergrundThread::aufrufFehlgeschlagen(const char *slot)
{
    qWarning() << "HintergrundThread::starten: Slot nicht aufrufbar:" << slot;
    beendet();
}

void HintergrundThread::beendet()
{
    aktiv = false;
    if (!progressDlg)
        return;
    disconnect(progressDlg, &QProgressDialog::canceled, this, &HintergrundThread::operation_cancel);
    // An operation that ends at once (a full disk at the first file) ends before the dialog's own
    // delayed showing: without the reset it would come up again over the next message and stay.
    progressDlg->reset();
    progressDlg->hide();
    progressDlg->deleteLater();
    progressDlg = nullptr;
}

void HintergrundThread::onProgressUpdate(int progress, const QString &statusText)
{
    if (!progressDlg)
        return;
    // Once cancelled, the label keeps saying so until the worker has stopped.
    if (!abbruchLaeuft)
        progressDlg->setLabelText(statusText);
    progressDlg->setValue(progress);
}

void HintergrundThread::operation_cancel()
{
    worker->requestCancel();
    abbruchLaeuft = true;
    if (!progressDlg)
        return;
    progressDlg->setLabelText(QStringLiteral("Abbruch wird durchgeführt...")); // German in every language
    // The dialog hides itself on cancel; it must keep the window blocked until the worker has stopped.
    progressDlg->show();
}
