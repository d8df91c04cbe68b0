#pragma once

#include "DatTestSupport.h"
#include "ShellFixture.h"

#include <QTemporaryDir>

#include <MessageBox.h>
#include <RequestValues.h>
#include <SettingKeys.h>
#include <SettingsStore.h>
#include <TraceHeader.h>
#include <TraceStore.h>
#include <array>
#include <vector>

// A chart window that keeps the traces copied into it, as the graph and Smith windows do, and
// records what the file commands ask of it.
class ChartFixtureWindow : public TraceWindow
{
    Q_OBJECT

public:
    ChartFixtureWindow(WindowKind poolKind, qint16 controlType);

    std::array<TraceHeader, TraceSlots> headers {};
    std::array<std::array<double, TracePoints>, TraceSlots> mags {};
    qint16 traces = 0;
    int redraws = 0;
    qint16 exportFormat = 0;
    QString exportPath;

    qint16 get_num_traces() override { return traces; }
    qint16 get_graph_control_type() override { return controlType_; }
    bool update_filename_caption(const QString& the_filename) override;
    bool Display_Graph_Now(qint16) override;
    bool Export_Graph_To_File(qint16 File_format, const QString& infilename) override;
    bool Copy_Trace_Header_To_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Header_From_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Data_To_Public(qint16 Pub_index, qint16 local_index) override;
    bool Copy_Trace_Data_From_Public(qint16 Pub_index, qint16 local_index) override;

    DocState& state();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowKind poolKind_;
    qint16 controlType_;
};

// The main window started, chart fixture windows registered in the graph and Smith pools and a
// temporary folder for the files.
class FileOpsTest : public ShellTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes a .dat file of traces copies of one return-loss trace; returns its path.
    QString writeDat(const QString& name, int traces, qint16 mode = 0);
    void writeText(const QString& name, const QByteArray& text);

    std::vector<ChartFixtureWindow*> windows(WindowKind kind = WindowKind::NewPEGraph) const;
    QString lastFolder() const;
    void chooseOpen() { choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen); }

    QTemporaryDir dir_;
};

// Fills the public store with copies of one trace, as a window of that many traces holds them.
void fillStore(int traces, qint16 mode = 0);
