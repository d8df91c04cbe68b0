/*
 * Shows the Save dialog and passes the choice back through path and title. The proposal is split
 * into a file name and a folder, a rejected name gets one more try, and the final answer decides
 * the return value, the remembered folder and, in power-meter mode, the designator of trace 0.
 */
#include "SaveDialog.h"

#include "DatConditions.h"
#include "FileNameHelpers.h"
#include "TraceStore.h"

#include <FileDialog.h>
#include <WriteOccasion.h>

namespace File_IO {

const QString DatSaveFilter = QStringLiteral(
    "All Files (*.*)|*.*|Data Files(*.dat)|*.dat|Power Meter Files Old EXT (*.pm)|*.pm|"
    "Power Meter Files New EXT (*.pmet)|*.pmet|Power Monitor Files (*.pmon)|*.pmon|"
    "High Accuracy Power Meter Files (*.hipm)|*.hipm|GSM Files (*.gsm)|*.gsm|CDMA files (*.cdma)|*.cdma|"
    "E1/T1 Files (*.ET1)|*.et1|ChannelScanner Files (*.CS)|*.cs|Spectro Files (*.SPG)|*.spg|"
    "RSSI Files (*.RSSI)|*.rssi|SignalScanner Files (*.SS)|*.ss|GPS Tester Files (*.GPST)|*.gpst|");

qint16 Save_Dialog(const QString& default_path, QString& path, QString& title, const QString& filter,
    const QString& dialogTitle, const QString& defaultExt)
{
    // The dialog remembers its folder more than once: one occasion, told of once.
    settings::WriteOccasion command;
    ui::FileDialogRequest request;
    request.title = dialogTitle;
    request.fileName = Get_File_Title(default_path);
    request.flags
        = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNExplorer | ui::cdlOFNLongNames;
    // A bare name such as Untitled has no folder part, so the last-used folder steps in.
    request.initialDir = Folder_Of(default_path);
    if (request.initialDir.isEmpty())
        request.initialDir = LastOpenFolder();
    request.filter = filter;
    // Counted from 1, this preselects Data Files(*.dat) in DatSaveFilter; another filter list
    // needs its preferred pair in second place too.
    request.filterIndex = 2;
    request.defaultExt = defaultExt;

    ui::FileDialogResult answer = ui::ShowSave(request);
    if (answer.error == ui::cdlInvalidFileName) {
        // Only the name changes; folder, filter and flags are proposed again. There is no third
        // try, so the second answer stands.
        request.fileName = QStringLiteral("Untitled");
        answer = ui::ShowSave(request);
    }
    // Checks the file list as well as the cancel flag, so an answer without a usable name counts
    // as not confirmed.
    const bool confirmed = !answer.cancelled && !answer.files.isEmpty() && !answer.files.first().isEmpty();
    path = confirmed ? answer.files.first() : QString();
    title = confirmed ? fileTitleOf(path) : QString();
    if (confirmed)
        RememberLastFolder(Folder_Of(path));
    if (Public_Trace_Header[0].MeasMode == conditions::PowerMeterMode)
        Public_Trace_Header[0].Designator = confirmed ? path : request.fileName;
    return confirmed ? -1 : 0;
}

} // namespace File_IO
