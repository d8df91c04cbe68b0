#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace testsupport {

// A folder nobody can write into, root included (the tests run as root, whom file modes do not
// stop): an empty file system of the test's own, mounted read-only on a temporary folder.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder()
    {
        if (!dir_.isValid())
            refusal_ = QStringLiteral("no temporary folder");
        else if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_RDONLY, "size=64k")
            != 0)
            refusal_ = QStringLiteral("mounting a read-only tmpfs was refused: ")
                + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~ReadOnlyFolder()
    {
        if (refusal_.isEmpty())
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Empty when the folder is mounted read-only; otherwise why not.
    QString refusal() const { return refusal_; }
    QString filePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }

private:
    QTemporaryDir dir_;
    QString refusal_;
};

} // namespace testsupport
