/*
 * Copies, deletes, measures and changes the permissions of folder trees on a POSIX system. The
 * copy walks list a folder with eintraege(), guard each level with a Pfadwaechter and hand single
 * files to copyFile(), which creates its target itself and removes it again on failure. Failures
 * travel up as false with the reason in errno, which copyFile() and PruefKopie put aside before a
 * close or a log line can change it. The first failure ends a copy, and what was copied before it
 * stays on disk.
 */
#include "fsutils.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <utility>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// In octal the four sets are 0444 and 0555 for read-only, 0664 and 0775 for writable. Folders keep
// their execute bits, without which ordinary users could not reach the entries inside.
const QFile::Permissions kNurLesenDatei = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kNurLesenOrdner = kNurLesenDatei | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup
                                           | QFile::ExeOther;
const QFile::Permissions kDateiSchreibbar = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                           | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther;
const QFile::Permissions kOrdnerSchreibbar = kDateiSchreibbar | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup
                                            | QFile::ExeOther;

// One object shared by all threads and without a lock, so it may change only while no other thread
// lists or copies.
FsUtils::Stoerung &stoerung()
{
    static FsUtils::Stoerung s;
    return s;
}

int gestoert(FsUtils::Vorgang vorgang, const QString &pfad)
{
    const FsUtils::Stoerung &s = stoerung();
    return s ? s(vorgang, pfad) : 0;
}

// The names in a folder as the file system gives them, hidden ones included, without "." and "..".
// False when the folder cannot be listed to its end; errno tells why. An empty list alone would pass
// an unreadable folder off as an empty one.
bool namenLesen(const QString &ordner, QStringList &namen)
{
    if (const int fehler = gestoert(FsUtils::Vorgang::Auflisten, ordner)) {
        errno = fehler;
        return false;
    }
    DIR *d = ::opendir(QFile::encodeName(ordner).constData());
    if (!d)
        return false;
    int fehler = 0;
    for (;;) {
        // readdir() returns null at the end of the folder and on an error alike; only errno tells
        // them apart, so it is zeroed before each call.
        errno = 0;
        const struct dirent *e = ::readdir(d);
        if (!e) {
            fehler = errno;
            break;
        }
        const QString name = QFile::decodeName(e->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            namen << name;
    }
    ::closedir(d);
    // closedir() may change errno, so the loop's value is put back last.
    errno = fehler;
    return fehler == 0;
}

enum class Auswahl { DateienUndOrdner, Alle };

// Unsorted. DateienUndOrdner leaves out dangling links and special files. fehler, when given, gets the
// errno of a listing that failed, 0 after one that went to its end.
QFileInfoList eintraege(const QString &ordner, Auswahl auswahl = Auswahl::DateienUndOrdner, int *fehler = nullptr)
{
    QStringList namen;
    const bool gelesen = namenLesen(ordner, namen);
    // EIO stands in when errno is 0, so a failed listing never reports 0. The names read before
    // the failure are still returned.
    if (fehler)
        *fehler = gelesen ? 0 : (errno ? errno : EIO);
    QFileInfoList liste;
    for (const QString &name : std::as_const(namen)) {
        const QFileInfo fi(ordner + "/" + name);
        if (auswahl == Auswahl::Alle || fi.isDir() || fi.isFile())
            liste << fi;
    }
    return liste;
}

// Links to folders are followed, so a link back up the tree would recurse for ever.
// Each walk keeps the real paths of the folders it is inside and refuses to enter one again.
class Pfadwaechter
{
public:
    // A true result must be paired with verlassen() on every way out. If /a/b is a link to /a,
    // walking /a stores /a, then /a/b resolves to /a again and is refused. Only open folders are
    // kept, so two sibling links to one folder elsewhere are both walked. A path that resolves to
    // nothing is refused too.
    bool betreten(const QString &ordner)
    {
        const QString echt = QFileInfo(ordner).canonicalFilePath();
        if (echt.isEmpty() || m_offen.contains(echt)) {
            qDebug() << "FsUtils: Ordner-Schleife erkannt, uebersprungen:" << ordner;
            return false;
        }
        m_offen.insert(echt);
        return true;
    }
    // Resolves the path anew, so the folder must still exist under the same real path, or its
    // entry stays in the set.
    void verlassen(const QString &ordner) { m_offen.remove(QFileInfo(ordner).canonicalFilePath()); }

private:
    QSet<QString> m_offen;
};

// write() may take less than offered: of 1000 bytes with 600 taken, the next turn offers the
// remaining 400. A result of 0 counts as failure, or the loop could spin for ever.
bool schreibeAlles(int out, const char *daten, ssize_t anzahl)
{
    while (anzahl > 0) {
        const ssize_t n = ::write(out, daten, size_t(anzahl));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        daten += n;
        anzahl -= n;
    }
    return true;
}

// Up to the end of the source, whatever size it had when it was opened.
bool inhaltKopieren(int in, int out)
{
    for (;;) {
        // The null offsets make the kernel use and advance the positions of both descriptors, so
        // the fallback below goes on without a gap or a repeat. One call asks for at most 1 GiB; a
        // shorter copy just leads to another turn.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (n > 0)
            continue;
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        // A file system or kernel without the in-kernel copy: the rest by reading and writing, from where
        // the copy stopped.
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF)
            break;
        return false;
    }
    QByteArray puffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(in, puffer.data(), size_t(puffer.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!schreibeAlles(out, puffer.constData(), n))
            return false;
    }
}

bool kopiereDatei(const QString &s, const QString &d)
{
    if (FsUtils::copyFile(s, d))
        return true;
    qDebug() << "FsUtils::copyDirRecursive: Kopieren fehlgeschlagen:" << s << "->" << d;
    return false;
}

// Existing target folders are merged; mode decides only about files. dst is created before the
// guard is asked, so a link that loops back leaves an empty folder in the copy and still counts as
// success.
bool kopiereBaum(const QString &src, const QString &dst, FsUtils::CopyMode mode, Pfadwaechter &waechter)
{
    if (!QFileInfo(src).isDir()) {
        qDebug() << "FsUtils::copyDirRecursive: Quellordner existiert nicht:" << src;
        return false;
    }
    if (!QFileInfo::exists(dst) && !QDir().mkpath(dst)) {
        qDebug() << "FsUtils::copyDirRecursive: Zielordner konnte nicht angelegt werden:" << dst;
        return false;
    }
    if (!waechter.betreten(src))
        return true;
    int fehler = 0;
    const QFileInfoList liste = eintraege(src, Auswahl::DateienUndOrdner, &fehler);
    if (fehler != 0) {
        qDebug() << "FsUtils::copyDirRecursive: Ordner nicht lesbar:" << src;
        waechter.verlassen(src);
        return false;
    }
    bool ok = true;
    for (const QFileInfo &fi : liste) {
        const QString s = src + "/" + fi.fileName();
        const QString d = dst + "/" + fi.fileName();
        if (fi.isDir()) {
            ok = kopiereBaum(s, d, mode, waechter);
        } else if (!QFileInfo::exists(d)) {
            ok = kopiereDatei(s, d);
        } else if (mode == FsUtils::SkipExisting) {
            qDebug() << "FsUtils::copyDirRecursive: uebersprungen (Ziel existiert):" << d;
        } else if (mode == FsUtils::Overwrite) {
            // copyFile() accepts no existing target, so the old file has to go first.
            if (!QFile::remove(d)) {
                qDebug() << "FsUtils::copyDirRecursive: Ziel konnte nicht entfernt werden (Overwrite):" << d;
                ok = false;
            } else {
                ok = kopiereDatei(s, d);
            }
        } else {
            qDebug() << "FsUtils::copyDirRecursive: Ziel existiert bereits (FailIfExists):" << d;
            ok = false;
        }
        // ok is set anew for each entry, so a later success would hide a failure if the loop went
        // on.
        if (!ok)
            break;
    }
    waechter.verlassen(src);
    return ok;
}

// The state of one copyDirChecked() call. Both callbacks are held by reference, so the object must
// not outlive that call's arguments.
struct PruefKopie
{
    const std::function<bool()> &weiter;
    const std::function<void(const QString &, qint64)> &kopiert;
    QString fehlerPfad;
    int fehlerNummer = 0;
    Pfadwaechter waechter;

    // Called where the failure happens; the outer baum() levels only pass the false on, so the
    // innermost path and number survive.
    bool scheitern(const QString &pfad, int nummer)
    {
        fehlerPfad = pfad;
        fehlerNummer = nummer;
        return false;
    }

    bool baum(const QString &src, const QString &dst)
    {
        if (!QFileInfo(src).isDir()) {
            qDebug() << "FsUtils::copyDirChecked: Quelle existiert nicht:" << src;
            return scheitern(src, ENOENT);
        }
        if (!QFileInfo(dst).isDir() && !QDir().mkpath(dst)) {
            // Taken before the log line, which could change errno; datei() does the same.
            const int nummer = errno;
            qDebug() << "FsUtils::copyDirChecked: mkpath fehlgeschlagen:" << dst;
            return scheitern(dst, nummer);
        }
        if (!waechter.betreten(src))
            return true;
        // Dangling links and special files are listed too: they cannot be copied and must not be
        // passed over unseen.
        int nummer = 0;
        const QFileInfoList liste = eintraege(src, Auswahl::Alle, &nummer);
        if (nummer != 0) {
            qDebug() << "FsUtils::copyDirChecked: Ordner nicht lesbar:" << src;
            waechter.verlassen(src);
            return scheitern(src, nummer);
        }
        bool ok = true;
        for (const QFileInfo &fi : liste) {
            if (!weiter()) {
                ok = false;
                break;
            }
            const QString s = src + "/" + fi.fileName();
            const QString d = dst + "/" + fi.fileName();
            if (fi.isDir())
                ok = baum(s, d);
            else
                ok = datei(fi, s, d);
            if (!ok)
                break;
        }
        waechter.verlassen(src);
        return ok;
    }

    bool datei(const QFileInfo &fi, const QString &s, const QString &d)
    {
        // No system call has failed at this point, so the reported number is 0 and only the path
        // tells what stopped the copy.
        if (!fi.isFile()) {
            qDebug() << "FsUtils::copyDirChecked: weder Datei noch Ordner:" << s;
            return scheitern(s, 0);
        }
        qint64 groesse = 0;
        if (!FsUtils::copyFile(s, d, &groesse)) {
            const int nummer = errno;
            qDebug() << "FsUtils::copyDirChecked: Kopieren fehlgeschlagen:" << s << "->" << d;
            return scheitern(s, nummer);
        }
        // groesse is what was really written, not the listed size, so it stays right for a file
        // that grew meanwhile.
        kopiert(fi.fileName(), groesse);
        return true;
    }
};

// The contents are marked before the folder itself. A folder the guard refuses counts as done,
// because the outer level still walking it marks it at its end.
bool markiereBaum(const QString &path, Pfadwaechter &waechter)
{
    if (!QFileInfo(path).isDir())
        return false;
    if (!waechter.betreten(path))
        return true;
    bool ok = true;
    for (const QFileInfo &fi : eintraege(path)) {
        const QString p = path + "/" + fi.fileName();
        if (fi.isDir()) {
            if (!markiereBaum(p, waechter)) {
                ok = false;
                break;
            }
            QFile::setPermissions(p, kNurLesenOrdner);
        } else {
            QFile::setPermissions(p, kNurLesenDatei);
        }
    }
    waechter.verlassen(path);
    if (ok)
        QFile::setPermissions(path, kNurLesenOrdner);
    return ok;
}

// Sums over the files of a tree; the visitor gets each file once.
template <typename Besucher>
void besucheDateien(const QString &path, Besucher &&besuch, Pfadwaechter &waechter)
{
    // A missing path, a plain file or a folder already being walked adds nothing. For a link to a
    // file, fi.size() is the size of its target.
    if (!QFileInfo(path).isDir() || !waechter.betreten(path))
        return;
    for (const QFileInfo &fi : eintraege(path)) {
        if (fi.isDir())
            besucheDateien(path + "/" + fi.fileName(), besuch, waechter);
        else
            besuch(fi);
    }
    waechter.verlassen(path);
}

} // namespace

// The source is opened and checked before the target is created, so an unusable source leaves
// nothing at dst.
bool FsUtils::copyFile(const QString &src, const QString &dst, qint64 *groesse)
{
    if (const int fehler = gestoert(Vorgang::Schreiben, dst)) {
        errno = fehler;
        return false;
    }
    const QByteArray quelle = QFile::encodeName(src);
    const QByteArray ziel = QFile::encodeName(dst);
    const int in = ::open(quelle.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int fehler = S_ISDIR(st.st_mode) ? EISDIR : (errno ? errno : EINVAL);
        ::close(in);
        errno = fehler;
        return false;
    }
    // O_EXCL: an existing file, folder or link at the target is never written through or replaced.
    const int out = ::open(ziel.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int fehler = errno;
        ::close(in);
        errno = fehler;
        return false;
    }
    // The first failure is the one the caller is told of (a full disk, for one).
    int fehler = 0;
    // Passes ok through unchanged, so it can stand inside a condition, and keeps the first errno.
    const auto gelungen = [&fehler](bool ok) {
        if (!ok && fehler == 0)
            fehler = errno ? errno : EIO;
        return ok;
    };
    bool ok = gelungen(inhaltKopieren(in, out));
    // out began empty at position 0, so its position now is the number of bytes copied.
    if (ok && groesse)
        *groesse = ::lseek(out, 0, SEEK_CUR);
    const struct timespec zeiten[2] = {st.st_atim, st.st_mtim};
    // Created with 0600, the target stays closed to other ordinary users until its content is
    // complete. The mask drops the set-ID and sticky bits: 04755 becomes 0755. The times come
    // after the content because each write would move the modification time again.
    ok = ok && gelungen(::fchmod(out, st.st_mode & 0777) == 0) && gelungen(::futimens(out, zeiten) == 0);
    // close() stands on the left so that it runs even after a failure; it can itself report a late
    // write error.
    ok = gelungen(::close(out) == 0) && ok;
    ::close(in);
    // O_EXCL guarantees that this call created the file, so no older one is removed here.
    if (!ok)
        ::unlink(ziel.constData());
    errno = fehler;
    return ok;
}

bool FsUtils::copyDirRecursive(const QString &src, const QString &dst, CopyMode mode)
{
    Pfadwaechter waechter;
    return kopiereBaum(src, dst, mode, waechter);
}

bool FsUtils::copyDirChecked(const QString &src, const QString &dst, const std::function<bool()> &weiter,
                             const std::function<void(const QString &, qint64)> &kopiert, QString *fehlerPfad,
                             int *fehlerNummer)
{
    PruefKopie kopie{weiter, kopiert, {}, 0, {}};
    const bool ok = kopie.baum(src, dst);
    if (fehlerPfad)
        *fehlerPfad = kopie.fehlerPfad;
    if (fehlerNummer)
        *fehlerNummer = kopie.fehlerNummer;
    return ok;
}

// A missing folder counts as removed. QDir::exists() is also false for a plain file, so
// removeEntry() handles files and links before coming here.
bool FsUtils::removeDirRecursive(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        return true;
    return dir.removeRecursively();
}

bool FsUtils::removeEntry(const QString &path)
{
    const QFileInfo fi(path);
    // exists() looks at a link's target: without isSymLink() a dangling link would seem absent and
    // a link to a folder would go to the recursive removal.
    if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
        return QFile::remove(path);
    return removeDirRecursive(path);
}

bool FsUtils::removeEntryWritable(const QString &path)
{
    const QFileInfo fi(path);
    // Deleting an entry needs write permission on the folder that holds it.
    if (fi.isDir() && !fi.isSymLink())
        setDirWritableRecursive(path);
    return removeEntry(path);
}

bool FsUtils::setFileReadonly(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QFile::setPermissions(path, kNurLesenDatei);
}

bool FsUtils::setDirReadonlyRecursive(const QString &path)
{
    Pfadwaechter waechter;
    return markiereBaum(path, waechter);
}

void FsUtils::setDirWritableRecursive(const QString &path)
{
    // Without FollowSymlinks the iterator does not descend into linked folders, so no loop guard
    // is needed.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // A permission change on a link would reach its target.
        if (fi.isSymLink())
            continue;
        QFile::setPermissions(fi.filePath(), fi.isDir() ? kOrdnerSchreibbar : kDateiSchreibbar);
    }
    // The iterator does not return the starting folder itself.
    QFile::setPermissions(path, kOrdnerSchreibbar);
}

// canonicalFilePath() is empty for a missing path, so names move from the end of p to rest until p
// exists. With /a a link to /m and x missing, /a/x/y leaves p at /a and rest at /x/y, which gives
// /m/x/y.
QString FsUtils::realPath(const QString &path)
{
    QString rest;
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(p)) {
        const int schnitt = p.lastIndexOf('/');
        if (schnitt <= 0)
            return QDir::cleanPath(path);
        rest.prepend(p.mid(schnitt));
        p = p.left(schnitt);
    }
    return QFileInfo(p).canonicalFilePath() + rest;
}

bool FsUtils::isOccupied(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

bool FsUtils::isInside(const QString &path, const QString &ordner)
{
    const QString p = realPath(path);
    const QString o = realPath(ordner);
    // With an empty o the prefix would be "/", and every absolute path would count as inside.
    if (o.isEmpty())
        return false;
    // The added slash keeps /data/ab from counting as inside /data/a. The root already ends in
    // one, and "//" would match no real path.
    return p == o || p.startsWith(o.endsWith('/') ? o : o + "/");
}

qint64 FsUtils::dirSizeBytes(const QString &path)
{
    qint64 summe = 0;
    Pfadwaechter waechter;
    besucheDateien(path, [&summe](const QFileInfo &fi) { summe += fi.size(); }, waechter);
    return summe;
}

int FsUtils::countFiles(const QString &path)
{
    int anzahl = 0;
    Pfadwaechter waechter;
    besucheDateien(path, [&anzahl](const QFileInfo &) { ++anzahl; }, waechter);
    return anzahl;
}

// Steps of 1024, compared before rounding: 1536 gives "1.5 KB"; 1572864 gives k = 1536, then m =
// 1.5 and "1.5 MB"; 2684354560 gives "2.50 GB", the largest unit.
QString FsUtils::formatBytes(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + " B";
    const double k = bytes / 1024.0;
    if (k < 1024.0)
        return QString::number(k, 'f', 1) + " KB";
    const double m = k / 1024;
    if (m < 1024.0)
        return QString::number(m, 'f', 1) + " MB";
    return QString::number(m / 1024, 'f', 2) + " GB";
}

QString FsUtils::freeName(const QString &path)
{
    QString name = path;
    for (int n = 2; FsUtils::isOccupied(name); ++n)
        name = path + "_" + QString::number(n);
    return name;
}

void FsUtils::setzeStoerung(const Stoerung &s)
{
    stoerung() = s;
}

void FsUtils::stoerungAufheben()
{
    // An empty function makes gestoert() return 0 again.
    stoerung() = nullptr;
}
