#pragma once

#include <QString>
#include <QtGlobal>

// Operations on whole folder trees. No state: safe to call from the backup worker's thread.
class FsUtils
{
public:
    enum CopyMode { SkipExisting = 0, Overwrite = 1, FailIfExists = 2 };

    static bool copyDirRecursive(const QString &src, const QString &dst, CopyMode mode);
    static bool removeDirRecursive(const QString &path);
    static bool setFileReadonly(const QString &path);
    static bool setDirReadonlyRecursive(const QString &path);
    static qint64 dirSizeBytes(const QString &path);
    static int countFiles(const QString &path);
    static QString formatBytes(qint64 bytes);

private:
    FsUtils() = delete;
};
