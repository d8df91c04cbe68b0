#pragma once

#include "FrmDownloadDialogKV6.h"
#include "SavedTraceEntry.h"

#include <QString>

#include <LinkResult.h>

namespace KorvCapture {

// Writes the instrument's identity and the stored traces into the download dialog: one day node
// per Default_Name, in the order each day first appears, with its trace nodes sorted by text
// ("time + 7 blanks + list tag + 4 blanks + title"). Each trace node selects its table slot.

// Slots 1 to count.
LinkResult Fill_Download_Dialog(FrmDownloadDialogKV6& dialog, SavedTraceTable& entries, qint16 count,
    const QString& model, const QString& firmware, quint32 serial);

// Every named slot 1 to 505, the auto-save slots included; the total shows count as passed in,
// and count becomes 505.
LinkResult Fill_Download_Dialog_All(FrmDownloadDialogKV6& dialog, SavedTraceTable& entries, qint16& count,
    const QString& model, const QString& firmware, quint32 serial);

} // namespace KorvCapture
