#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// Operations on whole folder trees. No state but the tests' failure seam (set before any worker runs):
// safe to call from the backup worker's thread.
class FsUtils
{
public:
    enum CopyMode { SkipExisting = 0, Overwrite = 1, FailIfExists = 2 };

    // Copies one regular file (a link to one is followed) to a new file that must not exist yet, with the
    // source's permissions and times. Done in the kernel where the file system allows it, so it is about
    // as fast as cp. On failure nothing is left at dst and errno tells why. groesse, when given, gets the
    // bytes copied.
    static bool copyFile(const QString &src, const QString &dst, qint64 *groesse = nullptr);
    static bool copyDirRecursive(const QString &src, const QString &dst, CopyMode mode);
    // Copies a tree file by file and never overwrites. weiter() is asked before every entry, folders
    // included (false stops the copy); kopiert() hears of every copied file and its size. An entry that is neither a
    // folder nor a regular file (a dangling link, a socket), like a folder whose entries cannot be listed,
    // cannot be copied: the copy stops there. On failure fehlerPfad names the entry that stopped it (empty
    // after weiter() said stop) and fehlerNummer gets the errno of the failed call (0 when none told).
    static bool copyDirChecked(const QString &src, const QString &dst, const std::function<bool()> &weiter,
                               const std::function<void(const QString &name, qint64 bytes)> &kopiert,
                               QString *fehlerPfad, int *fehlerNummer = nullptr);
    static bool removeDirRecursive(const QString &path);
    // Removes a file, a link (never what it points to) or a folder with everything in it; true when
    // nothing is left at the path.
    static bool removeEntry(const QString &path);
    // As removeEntry, also for a folder tree made read-only (an archive): it is made writable first.
    static bool removeEntryWritable(const QString &path);
    static bool setFileReadonly(const QString &path);
    static bool setDirReadonlyRecursive(const QString &path);
    // Gives write access back to a tree made read-only; links are neither followed nor changed.
    static void setDirWritableRecursive(const QString &path);
    // The real path; for a path that does not exist, the real path of its nearest existing folder
    // followed by the rest.
    static QString realPath(const QString &path);
    // Something lies at the path, a dangling link included.
    static bool isOccupied(const QString &path);
    // True when path is ordner itself or lies below it, both taken as real paths.
    static bool isInside(const QString &path, const QString &ordner);
    static qint64 dirSizeBytes(const QString &path);
    static int countFiles(const QString &path);
    static QString formatBytes(qint64 bytes);
    // The path itself when nothing lies there (not even a dangling link), else the first free of
    // path_2, path_3, ...
    static QString freeName(const QString &path);

    // Root reads every folder and a full disk is rare on demand: tests make single calls fail here as the
    // file system would. The answer is an errno for that call on that path, 0 for the real call.
    enum class Vorgang { Auflisten, Schreiben };
    using Stoerung = std::function<int(Vorgang vorgang, const QString &pfad)>;
    static void setzeStoerung(const Stoerung &stoerung);
    // Back to the real calls.
    static void stoerungAufheben();

private:
    FsUtils() = delete;
};
