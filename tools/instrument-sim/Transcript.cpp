/*
 * Keeps the conversation's entries in memory and, once a file is open, writes each as a line too.
 * notTaken() picks out refused input by the wording of the notes.
 */
#include "Transcript.h"

#include "HexBytes.h"

namespace sim {

bool Transcript::openFile(const QString& path)
{
    if (path.isEmpty()) {
        // The file stays closed, and add() then skips writing.
        return true;
    }
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void Transcript::add(Entry entry)
{
    if (file_.isOpen()) {
        file_.write(lineOf(entry).toUtf8() + '\n');
        // Flushed per entry, so the lines so far are in the file even if the program stops
        // abruptly.
        file_.flush();
    }
    entries_.append(std::move(entry));
}

QList<Transcript::Entry> Transcript::notTaken() const
{
    QList<Entry> refused;
    for (const Entry& entry : entries_) {
        // Relies on the note texts SimEngine writes, such as "incomplete, dropped"; rewording them
        // there changes what is found here.
        if (entry.direction == Direction::FromPc
            && (entry.note.contains(QLatin1String("dropped"))
                || entry.note.contains(QLatin1String("ignored"))))
            refused.append(entry);
    }
    return refused;
}

QString Transcript::lineOf(const Entry& entry)
{
    const QChar arrow = entry.direction == Direction::FromPc ? u'>' : u'<';
    const QString line = QStringLiteral("%1 %2 %3 @%4 [%5]")
                             .arg(entry.timeMs)
                             .arg(arrow)
                             .arg(hexText(entry.bytes))
                             .arg(entry.baud)
                             .arg(entry.note);
    return entry.longestPauseMs ? line + QStringLiteral(" pause %1").arg(*entry.longestPauseMs) : line;
}

} // namespace sim
