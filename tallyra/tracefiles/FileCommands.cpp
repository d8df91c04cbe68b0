/*
 * Turns File menu actions into calls on the main window, the dialogs and the trace files.
 * connectFileCommands wires the actions once; from then on each click runs a short handler. An
 * export passes the active window's header through public header 0, takes a proposed name from it,
 * asks for a path and hands that back to the window, which does the writing.
 */
#include "FileCommands.h"

#include "FileNameHelpers.h"
#include "OpenDialog.h"
#include "RecentFiles.h"
#include "SaveDialog.h"
#include "SaveTraceFile.h"
#include "TraceStore.h"

#include <App_Main.h>
#include <RequestValues.h>
#include <WindowPools.h>
#include <WriteOccasion.h>
#include <frmMain.h>
#include <frmTip.h>

namespace {

constexpr qint16 ExportPicture = 1;
constexpr qint16 ExportText = 2;

void openFromMenu()
{
    // Both values are set before the dialog runs, so they are already in place for whatever it
    // opens.
    Fresh_Trace_Flag = 1.0;
    Limit_Value_Source = 1.0;
    File_IO::Open_Trace_Dialog();
}

void saveFromMenu(frmMain& main, qint16 saveAs)
{
    App_Main::ShowFileVersionWarning(&main);
    File_IO::Save_Trace_File(saveAs);
}

} // namespace

namespace File_IO {

void Export_Active_Graph(qint16 fileFormat, const QString& filter, const QString& defaultExt)
{
    settings::WriteOccasion command;
    if (!App_Main::AnyTraceWindowOpen() && !App_Main::AnySmithWindowOpen() && !App_Main::AnyGraphWindowOpen())
        return;
    frmMain* main = App_Main::MainWindow();
    TraceWindow* window = main ? main->ActiveForm() : nullptr;
    if (!window)
        return;
    const qint16 kind = window->get_graph_control_type();
    // A trace-view window's text is its own trace file, which it names and asks for itself.
    if (fileFormat == ExportText && kind != GCT_GRAPH && kind != GCT_SMITH) {
        window->Export_Graph_To_File(fileFormat, QString());
        return;
    }
    // The proposal below is read from public header 0, so a graph or Smith window must put its own
    // header there first.
    if (kind == GCT_GRAPH || kind == GCT_SMITH)
        window->Copy_Trace_Header_To_Public(0, 0);

    const QString fileName = Public_Trace_Header[0].FileName.trimmed();
    const QString designator = Public_Trace_Header[0].Designator.trimmed();
    // The file name wins over the designator. Its extension is stripped for the dialog, so
    // "site.dat" is proposed as "site".
    const QString proposed = !fileName.isEmpty() ? fileName
        : designator.isEmpty()                   ? QStringLiteral("Untitled")
                                                 : designator;
    QString path;
    QString title;
    Save_Dialog(Strip_Extension(proposed), path, title, filter, QString(), defaultExt);
    if (path.isEmpty())
        return;
    // Called only to record the chosen folder as the last-used one; the returned title is dropped.
    if (!fileName.isEmpty())
        Get_File_Title(path);
    window->Export_Graph_To_File(fileFormat, path);
}

} // namespace File_IO

void connectFileCommands(frmMain& main)
{
    MainMenus& menus = main.menus();
    QObject::connect(menus.mnuFileOpen, &QAction::triggered, &main, openFromMenu);
    QObject::connect(menus.mnuFileSave, &QAction::triggered, &main, [&main] { saveFromMenu(main, 0); });
    QObject::connect(menus.mnuFileSaveAs, &QAction::triggered, &main, [&main] { saveFromMenu(main, -1); });
    // The picture is written as SVG, and named so.
    QObject::connect(menus.mnuFileExportMetafile, &QAction::triggered, &main, [] {
        File_IO::Export_Active_Graph(ExportPicture,
            QStringLiteral("All Files (*.*)|*.*|SVG Pictures (*.svg)|*.svg"), QStringLiteral("svg"));
    });
    QObject::connect(menus.mnuFileExportSpreadsheet, &QAction::triggered, &main, [] {
        File_IO::Export_Active_Graph(
            ExportText, QStringLiteral("All Files (*.*)|*.*|text files(*.txt)|*.txt"));
    });
    // Entry 0 gets no connection. The number is captured by value because the loop variable is
    // gone when the action fires.
    for (int entry = 1; entry < static_cast<int>(menus.mnuRecentFile.size()); ++entry) {
        QObject::connect(menus.mnuRecentFile.at(entry), &QAction::triggered, &main,
            [entry] { File_IO::Open_Recent_File(entry); });
    }
}
