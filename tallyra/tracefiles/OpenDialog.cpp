/*
 * Collects paths from the Open dialog or from the command line and hands each one to
 * Open_Trace_File. A single path also goes to the recent-file list and lets its folder be
 * remembered by the opener. A multiple selection skips the list and has its common folder
 * remembered once at the end.
 */
#include "OpenDialog.h"

#include "FileNameHelpers.h"
#include "OpenTraceFile.h"
#include "RecentFiles.h"
#include "TraceStore.h"

#include <QDir>

#include <FileDialog.h>
#include <ProgramSettings.h>
#include <WriteOccasion.h>

namespace File_IO {

const QString OpenFileFilter = QStringLiteral(
    "All Files (*.*)|*.*|"
    "All TLRA Files(*.dat,*.pm,*.pmet,*.pmon,*.hipm,*.cdma,*.gsm,*.cs,*.et1,*.spg,*.rssi,*.ss, *.evdo)|"
    "*.dat;*.pm;*.pmet;*.pmon;*.hipm;*.cdma;*.gsm;*.cs;*.et1;*.spg;*.rssi;*.ss;*.gpst;*.evdo;*.iden|"
    "Data Files(*.dat)|*.dat|"
    "Power Meter Files Old EXT (*.pm)|*.pm|"
    "Power Meter Files New EXT (*.pmet)|*.pmet|"
    "Power Monitor Files (*.pmon)|*.pmon|"
    "High Accuracy Power Meter Files (*.hipm)|*.hipm|"
    "GSM Files (*.gsm)|*.gsm|"
    "CDMA files (*.cdma)|*.cdma|"
    "EvDO files (*.evdo)|*.evdo|"
    "E1/T1 Files (*.ET1)|*.et1|"
    "ChannelScanner Files (*.CS)|*.cs|"
    "Spectro Files (*.SPG)|*.spg|"
    "RSSI Files (*.RSSI)|*.rssi|"
    "SignalScanner Files (*.SS)|*.ss|"
    "GPS Tester Files (*.GPST)|*.gpst|"
    "iDEN Files (*.iDEN)|*.iDEN");

void Open_Trace_Dialog()
{
    // The command remembers its folder more than once: one occasion, told of once.
    settings::WriteOccasion command;
    // Set before the dialog is shown, so it takes effect on trace 0 even when the user cancels.
    Public_Trace_Header[0].ShowSubtitle = Footer_Subtitle_Status != 0 ? 1 : 0;

    ui::FileDialogRequest request;
    request.title = QStringLiteral("Open File");
    request.filter = OpenFileFilter;
    // Filters are counted from 1, so the second pair, with all the trace extensions, is
    // preselected.
    request.filterIndex = 2;
    request.initialDir = LastOpenFolder();
    request.flags = ui::cdlOFNHideReadOnly | ui::cdlOFNAllowMultiselect | ui::cdlOFNFileMustExist
        | ui::cdlOFNExplorer | ui::cdlOFNLongNames;
    const ui::FileDialogResult answer = ui::ShowOpen(request);
    if (answer.cancelled || answer.files.isEmpty())
        return;

    if (answer.files.size() > 1) {
        const QString folder = Folder_Of(answer.files.first());
        // Passing false makes the opener ignore its title argument, so the folder given there has
        // no effect.
        for (const QString& file : answer.files)
            Open_Trace_File(file, folder, false);
        RememberLastFolder(folder);
        return;
    }
    const QString& path = answer.files.first();
    if (path.isEmpty())
        return;
    Open_Trace_File(path, fileTitleOf(path), true);
    Update_Recent_Files(path);
}

void Open_Command_Line(const QString& commandLine, const QString& startFolder)
{
    settings::WriteOccasion command;
    QString path = commandLine;
    // Quotes must go before the relative test below: with a leading quote, an absolute path would
    // look relative and be joined to the start folder.
    path.remove(u'"');
    if (const qsizetype nul = path.indexOf(QChar(u'\0')); nul >= 0)
        path.truncate(nul);
    if (path.isEmpty())
        return;
    // With the start folder D:/traces, a.dat becomes D:/traces/a.dat; an absolute path is kept as
    // it is.
    if (QDir::isRelativePath(path))
        path = QDir(startFolder).filePath(path);
    Open_Trace_File(path, fileTitleOf(path), true);
    Update_Recent_Files(path);
}

} // namespace File_IO
