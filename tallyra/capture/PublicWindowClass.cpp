/*
 * Maps a trace's mode values to a window kind, a caption rule and a way of handing over the data.
 * The tests run in order and the first match wins, with its number kept in row; the result depends
 * on the four arguments alone.
 */
#include "PublicWindowClass.h"

namespace KorvCapture {

namespace {

PublicWindowClass control(int row, WindowKind kind, CaptionRule caption = CaptionRule::CurrentTrace)
{
    return {row, kind, caption, TraceHandOver::ControlPayload};
}

} // namespace

PublicWindowClass Choose_Public_Window_Class(
    qint16 kind, qint16 measMode, double capturedTraceMode, double spectrogramFlag)
{
    if (kind == 2)
        return {1, WindowKind::NewPESmith, CaptionRule::Smith, TraceHandOver::SmithCopies};
    // Mode 96 has no case in the switch, so it reaches the E1T1 window only here, with captured
    // mode 113; otherwise it falls through to the spectrogram test.
    if (measMode == 112 || (measMode == 96 && capturedTraceMode == 113))
        return control(2, WindowKind::E1T1Graph);
    switch (measMode) {
    case 144:
        return control(3, WindowKind::NewPECDMA);
    case 145:
        return control(4, WindowKind::GSMGraph);
    case 146:
        return control(5, WindowKind::EvDOGraph);
    case 148:
        return control(6, WindowKind::iDenGPSGraph);
    case 147:
        return control(7, WindowKind::iDenGraph);
    case 64:
    case 65:
        return control(8, WindowKind::NewPowerMeter);
    case 67:
        return control(9, WindowKind::NewPowerMeter, CaptionRule::SubtitleAndName);
    case 113:
        return control(10, WindowKind::E1T1Graph);
    case 57:
        return control(11, WindowKind::CSGraph);
    default:
        break;
    }
    // Reached only by modes without a case above, so the flag cannot override them; exactly 100
    // selects the spectrogram.
    if (spectrogramFlag != 100.0)
        return {12, WindowKind::NewPEGraph, CaptionRule::Graph, TraceHandOver::GraphCopies};
    return control(13, WindowKind::SpectroGraph, CaptionRule::Spectrogram);
}

} // namespace KorvCapture
