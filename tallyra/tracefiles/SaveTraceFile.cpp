#include "SaveTraceFile.h"

#include "DatWriter.h"
#include "FileNameHelpers.h"
#include "SaveDialog.h"
#include "TraceStore.h"

#include <App_Main.h>
#include <FileNotSaved.h>
#include <MessageBox.h>
#include <TraceViewHost.h>
#include <WindowPools.h>
#include <WriteOccasion.h>
#include <algorithm>
#include <frmMain.h>

namespace File_IO {

namespace {

// More traces than this take long enough to warn before and confirm after.
constexpr qint16 QuickSaveTraces = 5;

bool anyWindowOpen()
{
    return App_Main::AnyTraceWindowOpen() || App_Main::AnySmithWindowOpen() || App_Main::AnyGraphWindowOpen();
}

void inform(const QString& text)
{
    ui::MsgBox(text, ui::vbOKOnly | ui::vbInformation);
}

// The window's traces into the public store; the number of traces.
qint16 copyTracesOut(TraceWindow& window)
{
    window.Copy_Trace_Header_To_Public(0, 0);
    window.Copy_Trace_Data_To_Public(0, 0);
    const qint16 traces = std::clamp<qint16>(Public_Trace_Header[0].TraceCount, 1, TraceSlots);
    if (traces > QuickSaveTraces)
        inform(QStringLiteral(
            " Saving process will take around 10 to 15 seconds to complete, press Ok to continue"));
    for (qint16 k = 1; k < traces; ++k) {
        window.Copy_Trace_Header_To_Public(k, k);
        window.Copy_Trace_Data_To_Public(k, k);
    }
    return traces;
}

// The file to write: the window's own file for Save, else the user's choice; empty when none.
QString targetPath(bool saveAs, const QString& dialogTitle)
{
    const QString fileName = Public_Trace_Header[0].FileName.trimmed();
    QString path;
    QString title;
    if (fileName.isEmpty()) {
        const QString designator = Public_Trace_Header[0].Designator.trimmed();
        Save_Dialog(designator.isEmpty() ? QStringLiteral("Untitled") : designator, path, title,
            DatSaveFilter, dialogTitle);
    } else if (saveAs) {
        Save_Dialog(fileName, path, title, DatSaveFilter, dialogTitle);
    } else {
        path = fileName;
        Get_File_Title(path);
    }
    return path;
}

// Save writes to the trace's own file, the one it was opened from or last written to (the
// control asks first when it has not saved this trace yet), or proposes the trace's name when it
// has none; Save As lets the control ask for the name. A Save As leaves the trace's name as it
// was: used as a path, that name would write into whatever folder is current. An empty path
// after a failure: the user cancelled the control's dialog.
qint16 saveControlTrace(TraceWindow& window, TraceViewHost& host, bool saveAs)
{
    QString path;
    if (!saveAs)
        path = host.TraceFile().isEmpty() ? host.TraceName() : host.TraceFile();
    if (!host.SaveTrace(path)) {
        if (!path.isEmpty())
            savemessage::Say_File_Not_Saved(path);
        return 0;
    }
    window.update_filename_caption(path);
    return 1;
}

} // namespace

qint16 Save_Trace_File(qint16 saveAs)
{
    // The command remembers its folder more than once: one occasion, told of once.
    settings::WriteOccasion command;
    const QString dialogTitle = saveAs ? QStringLiteral("Save File As...") : QStringLiteral("Save File");
    if (!anyWindowOpen())
        return 0;
    frmMain* main = App_Main::MainWindow();
    TraceWindow* window = main ? main->ActiveForm() : nullptr;
    if (!window)
        return 0;
    if (auto* host = dynamic_cast<TraceViewHost*>(window))
        return saveControlTrace(*window, *host, saveAs != 0);
    const qint16 kind = window->get_graph_control_type();
    if (kind != GCT_GRAPH && kind != GCT_SMITH)
        return 0;

    const qint16 traces = copyTracesOut(*window);
    const QString path = targetPath(saveAs != 0, dialogTitle);
    if (path.isEmpty())
        return 2;
    const qint16 result = Write_Dat_File(path);
    if (result == 4)
        ui::MsgBox(QStringLiteral("Error saving file: ") + path);
    if (result != 1)
        return result;
    if (traces > QuickSaveTraces)
        inform(QStringLiteral(" Saving Completed!"));
    window->update_filename_caption(path);
    return 1;
}

} // namespace File_IO
