/*
 * Turns a signal table into an HTML report and writes it to disk, in two separate steps. The text
 * is built in memory from the rows of tableRows(), with each caption, name and value passed
 * through the escaping first, and the finished string is then encoded and handed to the file layer
 * in one piece.
 */
#include "TableReport.h"

#include "TableRows.h"

#include <Codepage.h>
#include <SafeSave.h>

namespace pellaro::tablereport {

namespace reporthtml {

const QString LineBreak = QStringLiteral("\r\n");

// Goes over the input once and appends to a separate text, so the ampersand of an entity just
// written is not escaped a second time.
QString escaped(const QString& inserted)
{
    QString text;
    text.reserve(inserted.size());
    for (const QChar c : inserted) {
        switch (c.unicode()) {
        case u'&':
            text += QStringLiteral("&amp;");
            break;
        case u'<':
            text += QStringLiteral("&lt;");
            break;
        case u'>':
            text += QStringLiteral("&gt;");
            break;
        case u'"':
            text += QStringLiteral("&quot;");
            break;
        default:
            text += c;
        }
    }
    return text;
}

} // namespace reporthtml

QString reportText(const SignalTable& table, const QString& caption)
{
    using reporthtml::escaped;
    // The title cell spans nine columns: the name and the eight values of a row. A column added to
    // tableRows() needs a heading below and a wider span here.
    QString html
        = QStringLiteral("<HTML><Table border=1 cellspacing=0 cellpadding=4><tr><td colspan=9 align=center "
                         "bgcolor=lightgreen>");
    html += QStringLiteral("<big>File: ") + escaped(caption) + QStringLiteral("</td></tr>")
        + reporthtml::LineBreak;
    html += QStringLiteral(
        "<tr><td><big>Name</big></td><td align=center><big>Type</big></td><td align=center><big>Uplink "
        "Start Freq. (MHz)</big></td><td align=center><big>Downlink Start Freq. (MHz)</big></td><td "
        "align=center><big>Start Channel</big></td><td align=center><big>Stop Channel</big></td><td "
        "align=center><big>Occupied Bandwidth</big></td><td align=center><big>Channel "
        "Spacing</big></td><td align=center><big>Channel Step</big></td></tr>");
    for (const TableRow& row : tableRows(table)) {
        // A sub-band still gets an empty name cell, which keeps its values under their headings.
        html += row.standard ? QStringLiteral("<tr><td>") + escaped(row.name) + QStringLiteral("</td>")
                             : QStringLiteral("<tr><td></td>");
        for (const QString& value : row.values)
            html += QStringLiteral("<td>") + escaped(value) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>") + reporthtml::LineBreak;
    }
    html += QStringLiteral("</table></html>");
    return html;
}

QString writeReport(const QString& path, const QString& report)
{
    return files::saveWhole(path, text::toCp1252(report + reporthtml::LineBreak)).error;
}

} // namespace pellaro::tablereport
