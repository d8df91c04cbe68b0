#include "SaveWithTextCopy.h"

#include "SafeFileName.h"

#include <QDir>
#include <QStandardPaths>

#include <App_Main.h>
#include <FileNameHelpers.h>
#include <SaveDialog.h>
#include <SaveTraceFile.h>
#include <TraceStore.h>
#include <TraceWindow.h>
#include <WriteOccasion.h>
#include <frmMain.h>

namespace KorvCapture {

namespace {

constexpr qint16 EXPORT_TEXT = 2;

const QString TextCopyFilter = QStringLiteral("All Files (*.*)|*.*|text files(*.txt)|*.txt");

// Only the chart windows write a text copy of their trace.
TraceWindow* activeChartWindow()
{
    frmMain* main = App_Main::MainWindow();
    TraceWindow* active = main ? main->ActiveForm() : nullptr;
    if (!active)
        return nullptr;
    const qint16 type = active->get_graph_control_type();
    return type == GCT_GRAPH || type == GCT_SMITH ? active : nullptr;
}

// The program's folder is not writable for its user: the copies go to the user's data folder.
QString textCopyFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/RazKVTLfiles/");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

void Save_Active_Trace_With_Text()
{
    // The trace's save and its text copy are one command.
    settings::WriteOccasion command;
    File_IO::Save_Trace_File(-1);
    TraceWindow* window = activeChartWindow();
    if (!window)
        return;

    window->Copy_Trace_Header_To_Public(0, 0);
    TraceHeader& header = Public_Trace_Header[0];
    header.FileName = QString();
    const QString baseName = Safe_File_Base_Name(header.Designator.trimmed());
    const QString suggested = textCopyFolder() + File_IO::Strip_Extension(baseName) + QStringLiteral(".txt");

    QString path;
    QString title;
    File_IO::Save_Dialog(suggested, path, title, TextCopyFilter, QString());
    if (!path.isEmpty())
        window->Export_Graph_To_File(EXPORT_TEXT, path);
}

} // namespace KorvCapture
