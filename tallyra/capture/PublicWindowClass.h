#pragma once

#include <QtGlobal>

#include <WindowPools.h>

// How a window for a captured trace takes its caption and trace name.
enum class CaptionRule
{
    Smith, // the caller's caption
    CurrentTrace, // "Current" for the current trace, else the subtitle and the caller's name
    SubtitleAndName, // the subtitle as caption, the caller's name as trace name
    Graph, // the subtitle when there is one, else the caller's caption
    Spectrogram, // "Current" for the current trace, else the name, with the sweep from its end
};

// How the window receives its trace.
enum class TraceHandOver
{
    SmithCopies, // public traces 0 and 1, then a redraw
    GraphCopies, // all ten public traces, then a redraw
    ControlPayload, // the raw reply, to the trace-view control
};

struct PublicWindowClass
{
    int row = 0; // 1 to 13: the first rule of the choice that held
    WindowKind kind = WindowKind::NewPEGraph;
    CaptionRule caption = CaptionRule::Graph;
    TraceHandOver data = TraceHandOver::GraphCopies;

    bool operator==(const PublicWindowClass&) const = default;
};

namespace KorvCapture {

// The window class of a trace: kind 2 asks for a Smith chart; otherwise the trace's MeasMode,
// the captured TraceMode byte and the spectrogram flag decide.
PublicWindowClass Choose_Public_Window_Class(
    qint16 kind, qint16 measMode, double capturedTraceMode, double spectrogramFlag);

} // namespace KorvCapture
