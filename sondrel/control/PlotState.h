#pragma once

#include "AnalyserRecords.h"
#include "CdmaRecord.h"
#include "ChannelScanRecord.h"
#include "E1T1Record.h"
#include "EvdoRecord.h"
#include "GpsTesterRecord.h"
#include "GsmRecord.h"
#include "IdenRecord.h"
#include "PowerRecords.h"
#include "WaterfallRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace sondrel {

// The holders of the control, one per family of trace kinds.
enum class Holder
{
    VNA,
    SPA,
    GSM,
    CDMA,
    EvDO,
    E1T1,
    CS,
    Spectro,
    PM,
    Orlath,
    iden,
    GPSiDEN
};

// One drawable curve. The arrays may be longer than Count: Clear keeps them.
struct TraceSlot
{
    qint16 Count = 0;
    QList<float> X;
    QList<float> Y;
};

// The decoded header of the shown trace.
struct PlotRecordHeader
{
    qint16 RecordLength = 0;
    QString Model;
    QString Version;
    quint8 Kind = 0;
    QString Date;
    QString Time;
    QString RefName;
    qint16 DataPoints = 0;
};

// Six markers of one family of kinds.
struct MarkerSet
{
    Holder Box = Holder::VNA;
    qint16 Current = 0;
    qint16 Dragged = -1;
    std::array<qint16, 6> Point {};
    std::array<float, 6> DragX {};
    std::array<QString, 6> Text;
    std::array<bool, 6> State {};
    std::array<qint16, 6> Aux {};
};

constexpr int SlotCount = 6;

// Everything the control knows of its trace and settings, as plain data: decoders, writers and
// screens are functions over it, and a second one can be filled without touching the shown one.
struct PlotState
{
    // Properties.
    qint32 Border_Style = 0;
    qint32 Fore_Color = 0;
    bool Auto_Scale_Y = false;
    QString Trace_Name;
    qint16 Trace_Num = 0;
    bool Show_Params = false;
    bool Allow_Popup = false;
    bool Wide_Layout = false;

    // The trace.
    std::array<TraceSlot, SlotCount> Trace_Slots;
    qint16 Current_Slot = 0;
    std::array<qint32, SlotCount> Trace_Colors {};
    qint16 Trace_Mode = -1;
    float Y_Scale_Min = 0.0f;
    float Y_Scale_Max = 0.0f;
    PlotRecordHeader Record_Header;
    QStringList lstParameters; // the parameter lines of the shown trace
    double Trace_Firmware_Version = 0; // of the last trace decoded or loaded that carries one
    bool Trace_Saved = false; // the shown trace has been saved since it was decoded or loaded
    // The text trace file the shown trace was opened from or last written to; empty for a trace
    // that came from the instrument and was not saved yet.
    QString Trace_File;
    VnaRecord VNA_Record;
    SpaRecord SPA_Record;

    // Zoom.
    bool Zoom_Mode = false;
    float Zoom_X1 = 0.0f;
    float Zoom_X2 = 0.0f;
    float Zoom_Y1 = 0.0f;
    float Zoom_Y2 = 0.0f;
    qint32 Rubber_Band_Color = 0;

    // Markers.
    MarkerSet VNA_Markers;
    MarkerSet SPA_Markers;
    MarkerSet E1T1_Markers;
    MarkerSet GSM_Markers;
    MarkerSet CDMA_Markers;
    MarkerSet EvDO_Markers;
    MarkerSet Spectro_Markers;
    bool Marker_Values_On = false;

    // The records of the kinds, each the last trace of its kind decoded or loaded.
    GsmRecord GSM_Record;
    qint16 GSM_View = GsmFrequencyView;
    CdmaRecord CDMA_Record;
    qint16 CDMA_View = 0;
    bool CDMA_Bit_Reverse = false;
    EvdoRecord EvDO_Record;
    qint16 EvDO_View = 0;

    // Views that belong to this control alone.
    bool CDMA_CDP_View = false;
    bool EvDO_CDP_View = false;
    qint16 Selected_Sweep = 0; // the sweep the spectrogram readout shows; 0 before its first frame
    qint16 Spectro_Readout_Point = 1; // the point of that sweep the readout shows, 1 to 401
    qint16 Spectro_Sweep_Deselect = 0; // 0 after a click on the spectrogram, 1 after a double click

    // The records of the kinds.
    sondrel::PM_Record PM_Record;
    sondrel::HIPM_Record HIPM_Record;
    sondrel::E1T1_Record E1T1_Record;
    sondrel::CS_Record CS_Record;
    sondrel::Spectro_Record Spectro_Record;
    SpectroLevels Spectro_Levels;
    qint16 Trace_Index = 0; // the trace number whose levels are written and drawn
    sondrel::GPST_Record GPST_Record;
    sondrel::iDEN_Record iDEN_Record;
};

} // namespace sondrel
