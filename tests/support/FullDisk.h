#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

// A small file system of the test's own (a tmpfs mounted on a temporary folder; the tests run
// as root), which the test fills to the last byte after putting its earlier files there: a save
// then meets a full disk as a user's would.
class FullDisk
{
public:
    FullDisk()
    {
        if (!dir_.isValid())
            refusal_ = QStringLiteral("no temporary folder");
        else if (::mount("tmpfs", mountPoint().constData(), "tmpfs", 0, MountOptions) != 0)
            refusal_ = QStringLiteral("mounting a tmpfs was refused: ")
                + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~FullDisk()
    {
        if (refusal_.isEmpty())
            ::umount2(mountPoint().constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty when the file system is mounted; otherwise why not.
    QString refusal() const { return refusal_; }

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Takes the rest of the space; false when some stays free.
    bool fill()
    {
        const int fd
            = ::open(QFile::encodeName(filePath(Filler)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0)
            return false;
        const QByteArray page(PageSize, 'x');
        while (::write(fd, page.constData(), page.size()) > 0) { }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    // Gives back what fill() took: a later save finds room again.
    bool release() { return QFile::remove(filePath(Filler)); }

    // The files on the disk, the filler left out.
    QStringList files() const
    {
        QStringList names = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeOne(Filler);
        return names;
    }

private:
    // Room for the largest earlier file a test puts there.
    static constexpr char MountOptions[] = "size=1m,mode=0755";
    static constexpr int PageSize = 4096;
    static inline const QString Filler = QStringLiteral(".filler");

    QByteArray mountPoint() const { return QFile::encodeName(dir_.path()); }

    QTemporaryDir dir_;
    QString refusal_;
};

} // namespace testsupport
