/*
 * Flattens the table's records into display rows, telling standards from sub-bands by position
 * alone, since a record carries no mark of its own. Names and numbers leave here as finished text.
 */
#include "TableRows.h"

#include <Numbers.h>

namespace pellaro {

QList<TableRow> tableRows(const SignalTable& table)
{
    QList<TableRow> rows;
    int due = 0;
    for (int k = 0; k < table.SS_Count; ++k) {
        const SignalStandardEntry& record = table.SS_Table[k];
        TableRow row;
        // With Subbands 2 the standard sets due to 2, the next two records bring it to 0, and the
        // one after them is a standard again.
        row.standard = due <= 0;
        if (row.standard) {
            row.name = record.Name;
            due = record.Subbands;
        } else {
            --due;
        }
        row.values = {text::formatLocalePicture(text::val(record.State), u"#0"),
            text::formatLocalePicture(record.UplinkStartFreq, u"#,##0.000000"),
            text::formatLocalePicture(record.DownlinkFreq, u"#,##0.000000"),
            text::formatLocalePicture(record.StartChannel, u"#,##0"),
            text::formatLocalePicture(record.StopChannel, u"#,##0"),
            text::formatLocalePicture(record.Bandwidth, u"#,##0.000"),
            text::formatLocalePicture(record.Spacing, u"#0.0000"),
            text::formatLocalePicture(record.Step, u"#,##0")};
        rows.append(row);
    }
    return rows;
}

} // namespace pellaro
