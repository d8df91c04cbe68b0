/*
 * Fills the download dialog from the saved trace table: the labels, then the tree, then the widget
 * redraw. Both public functions share one walk and differ in the slots they cover and in whether
 * unnamed slots take part. The walk marks each slot it adds in Listed, and a slot already marked
 * opens no day, so the table must arrive with Listed at 0 for a full tree.
 */
#include "DownloadTreeFill.h"

#include "ListTags.h"

namespace {

void fillLabels(
    FrmDownloadDialogKV6& dialog, qint16 count, const QString& model, const QString& firmware, quint32 serial)
{
    dialog.lblModel->setText(model.trimmed());
    dialog.lblFirmware->setText(firmware.trimmed());
    // Pads to eight digits, so 12345 shows as 00012345.
    dialog.lblSerial->setText(QStringLiteral("%1").arg(serial, 8, 10, QLatin1Char('0')));
    dialog.lblTotalTraces->setText(QString::number(count));
}

void addEntryNode(DownloadTree& tree, int day, Saved_Trace_Entry& entry, int slot)
{
    const QString tag = KorvCapture::List_Tag(entry.Mode);
    // The slot makes the key unique even for two entries of the same time and number.
    const QString key = QStringLiteral("%1 %2 %3").arg(entry.Time_Text).arg(entry.Trace_Number).arg(slot);
    const QString text
        = entry.Time_Text + QString(7, QLatin1Char(' ')) + tag + QString(4, QLatin1Char(' ')) + entry.Title;
    tree.addEntry(day, key, text, tag, qint16(slot));
    entry.Listed = -1;
}

// Walks slots first to last; named: whether a slot takes part.
template<typename Named>
void fillTree(FrmDownloadDialogKV6& dialog, SavedTraceTable& entries, int first, int last, Named named)
{
    DownloadTree& tree = dialog.tree();
    tree.clear();
    for (int a = first; a <= last; ++a) {
        Saved_Trace_Entry& entry = entries[size_t(a)];
        if (!named(entry) || entry.Listed != 0) {
            continue;
        }
        const int day = tree.addDay(entry.Default_Name, entry.Date_Text);
        addEntryNode(tree, day, entry, a);
        // The first slot of a day collects the later slots with the same name. With names A, B, A
        // in slots 1 to 3, slot 1 takes slot 3, slot 2 opens B, and slot 3 is then skipped as
        // listed.
        for (int j = a + 1; j <= last; ++j) {
            if (named(entries[size_t(j)]) && entries[size_t(j)].Default_Name == entry.Default_Name) {
                addEntryNode(tree, day, entries[size_t(j)], j);
            }
        }
        tree.finishDay(day);
    }
    dialog.showTree();
}

} // namespace

namespace KorvCapture {

LinkResult Fill_Download_Dialog(FrmDownloadDialogKV6& dialog, SavedTraceTable& entries, qint16 count,
    const QString& model, const QString& firmware, quint32 serial)
{
    fillLabels(dialog, count, model, firmware, serial);
    // The walk starts at slot 1, so a count of 0 leaves the tree empty.
    fillTree(dialog, entries, 1, qMin<int>(count, MaxDirectoryEntries),
        [](const Saved_Trace_Entry&) { return true; });
    return LINK_OK;
}

LinkResult Fill_Download_Dialog_All(FrmDownloadDialogKV6& dialog, SavedTraceTable& entries, qint16& count,
    const QString& model, const QString& firmware, quint32 serial)
{
    // The total must be written before count is overwritten below.
    fillLabels(dialog, count, model, firmware, serial);
    count = LastSavedTraceSlot;
    fillTree(dialog, entries, 1, LastSavedTraceSlot,
        [](const Saved_Trace_Entry& entry) { return !entry.Default_Name.isEmpty(); });
    return LINK_OK;
}

} // namespace KorvCapture
