#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <optional>

namespace sim {

// Every byte of the conversation in both directions, with its time, the line speed and the
// command it belongs to. With a file path, each entry is also written as one line at once; a
// command of more than one byte gives the longest silence the line held between two of its bytes:
//   1532 > 45 @9600 [45]
//   1533 < 00 17 4B 56 ... @9600 [45]
//   1540 > 21 00 03 @9600 [21] pause 2
class Transcript
{
public:
    enum class Direction
    {
        FromPc,
        ToPc
    };

    struct Entry
    {
        qint64 timeMs = 0;
        Direction direction = Direction::FromPc;
        QByteArray bytes;
        qint32 baud = 0;
        QString note; // the command as hex, and why bytes were ignored or dropped
        std::optional<qint64> longestPauseMs;
    };

    // An empty path keeps the transcript in memory only; false when the file cannot be made.
    bool openFile(const QString& path);

    void add(Entry entry);
    const QList<Entry>& entries() const { return entries_; }
    // What came from the PC and was taken for no command: a command cut short by a pause,
    // unknown bytes, bytes at another speed.
    QList<Entry> notTaken() const;

    static QString lineOf(const Entry& entry);

private:
    QList<Entry> entries_;
    QFile file_;
};

} // namespace sim
