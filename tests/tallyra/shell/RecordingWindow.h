#pragma once

#include "ShellFixture.h"

#include <QStringList>

#include <array>

// A chart-like fixture window: answers the marker, limit and zoom members as configured and
// records every call the toolbars and menus make, as "member(arguments)".
class RecordingWindow : public FixtureWindow
{
    Q_OBJECT

public:
    using FixtureWindow::FixtureWindow;

    QStringList calls;
    std::array<bool, 7> markers {};
    qint16 limitStatus = 0;
    double limitValue = 0;
    bool acceptsLimit = true;
    bool zoomed = false;
    // Redraw_Reset_Flag as each set_limit_status call saw it.
    QList<double> redrawFlagAtLimitCall;

    bool set_marker_status(qint16 the_marker_index, bool the_status) override;
    bool Get_Marker_Status(qint16 the_marker_index) override { return markers[the_marker_index]; }
    bool Update_Toolbar() override;
    bool set_limit_status(qint16 the_status, double the_value) override;
    qint16 get_limit_status() override { return limitStatus; }
    double get_limit_value() override { return limitValue; }
    bool Display_Graph_Now(qint16 the_draw_option) override;
    qint16 Measurement_Mode() override { return answers.mode; }
    qint16 domain() override { return answers.domain; }
    bool graph_zoomed() override { return zoomed; }
    void set_graph_zoomed(bool zoom) override { zoomed = zoom; }
};

// The shell test with a way to open recording windows.
class RecordingShellTest : public ShellTest
{
protected:
    RecordingWindow* openRecording(WindowKind kind, FixtureAnswers answers)
    {
        return openWindowOf<RecordingWindow>(kind, answers);
    }
    RecordingWindow* openRecording(WindowKind kind)
    {
        return openRecording(kind, FixtureAnswers {controlTypeOf(kind)});
    }
};
