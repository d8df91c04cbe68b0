/*
 * Puts together the text of a properties box: an opening block chosen by the caption, then three
 * counts that the caller passes in. The caption doubles as the path, so for a saved table the size
 * and times come from the disk at the moment of the call and not from the table in memory.
 */
#include "TableProperties.h"

#include "SignalTable.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <APIDeclares.h>
#include <Numbers.h>

namespace pellaro::tableproperties {

namespace propertylines {

const QString LineEnd = QStringLiteral("\r\n");
const QString Unknown = QStringLiteral("unknown");

QString timeText(const QDateTime& time)
{
    return time.isValid() ? QLocale().toString(time, QStringLiteral("MMMM dd, yyyy  hh:mm:ss AP")) : Unknown;
}

QString fileLines(const QString& path)
{
    QDateTime created;
    QDateTime accessed;
    QDateTime written;
    // One call fills all three times and returns the size; a negative size is shown as unknown, as
    // is each time that is not valid.
    const qint64 size = APIDeclares::Get_File_Info(path, created, accessed, written);
    const QString sizeText = size < 0 ? Unknown : text::formatLocalePicture(double(size), u"#,##0 bytes");
    return path + LineEnd + LineEnd + QStringLiteral("File size:      \t") + sizeText + LineEnd
        + QStringLiteral("Created:    \t") + timeText(created) + LineEnd + QStringLiteral("Modified:   \t")
        + timeText(written) + LineEnd + QStringLiteral("Accessed:   \t") + timeText(accessed) + LineEnd
        + LineEnd;
}

} // namespace propertylines

QString propertiesText(const QString& caption, int count, int standards)
{
    using propertylines::LineEnd;
    QString text;
    // The read-only mark is tested before the disk is asked, so the factory caption is not looked
    // up as a file.
    if (caption.contains(QStringLiteral("(Read-Only)")))
        text = QStringLiteral("Factory Default Signal Standards") + LineEnd + LineEnd;
    else if (!QFileInfo(caption).isFile())
        text = QStringLiteral("File:             \tUnsaved") + LineEnd + LineEnd;
    else
        text = propertylines::fileLines(caption);
    text += QStringLiteral("Record count:     \t") + text::formatLocalePicture(count, u"#0")
        + QStringLiteral(" of %1").arg(SS_MAX_RECORDS) + LineEnd;
    text += QStringLiteral("Signal Standards: \t") + text::formatLocalePicture(standards, u"#0") + LineEnd;
    // Whatever is not a standard is a sub-band: 12 records with 5 standards give 7.
    text += QStringLiteral("Sub-bands:        \t") + text::formatLocalePicture(count - standards, u"#0");
    return text;
}

} // namespace pellaro::tableproperties
