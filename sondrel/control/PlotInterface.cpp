/*
 * Holds the constant table that maps the names and ids hosts use to the members of Plot, and looks
 * names up in it. One function hands out the whole table as a view, the other searches it row by
 * row. Nothing is built at run time or changed afterwards, so both can be called at any moment and
 * in any order.
 */
#include "PlotInterface.h"

#include <cstring>

namespace sondrel {
namespace plotinterface {

// Hosts may bind to the ids directly, so an id has to stay with its member when rows are added or
// moved. Property rows have ids starting 0x6803 and method rows 0x6003, in step with the last
// column. Only Plot is answered under another name, PlotSlot.
constexpr PlotMember Members[] = {
    {"Clear", 0x60030007, "Clear", false},
    {"Plot", 0x60030008, "PlotSlot", false},
    {"SetIndex", 0x68030006, "SetIndex", true},
    {"ClearMarkers", 0x60030039, "ClearMarkers", false},
    {"MarkerOn", 0x6003003B, "MarkerOn", false},
    {"MarkerOff", 0x6003003C, "MarkerOff", false},
    {"MarkerState", 0x6003003D, "MarkerState", false},
    {"DisplayMarkerValues", 0x6803002E, "DisplayMarkerValues", true},
    {"BackColor", 0x68030005, "BackColor", true},
    {"BorderStyle", 0x68030004, "BorderStyle", true},
    {"Refresh", 0x60030024, "Refresh", false},
    {"count", 0x68030003, "count", true},
    {"ForeColor", 0x68030002, "ForeColor", true},
    {"AutoScaleY", 0x68030001, "AutoScaleY", true},
    {"TraceName", 0x68030000, "TraceName", true},
    {"TraceNum", 0x6803002D, "TraceNum", true},
    {"ShowParams", 0x6803002C, "ShowParams", true},
    {"AllowPopupMenu", 0x6803002B, "AllowPopupMenu", true},
    {"TraceInfo", 0x6003007B, "TraceInfo", false},
    {"PrintTrace", 0x6003007E, "PrintTrace", false},
    {"TracePicture", 0x6003007F, "TracePicture", false},
    {"GPSLocation", 0x60030080, "GPSLocation", false},
    {"Copy2Clipboard", 0x60030099, "Copy2Clipboard", false},
    {"TraceType", 0x6003009A, "TraceType", false},
    {"ConvToDBCS", 0x600300B9, "ConvToDBCS", false},
    {"DisplayTrace", 0x6003007C, "DisplayTrace", false},
    {"DisplayTraceB", 0x6003007D, "DisplayTraceB", false},
    {"ShowTrace", 0x6003002A, "ShowTrace", false},
    {"GetUpLoadTrace", 0x60030081, "GetUpLoadTrace", false},
    {"GetUpLoadTraceB", 0x60030082, "GetUpLoadTraceB", false},
    {"SaveRawTrace", 0x60030096, "SaveRawTrace", false},
    {"SaveRawTraceB", 0x60030097, "SaveRawTraceB", false},
    {"SaveTrace", 0x60030098, "SaveTrace", false},
    {"loadTextFile", 0x6003009E, "loadTextFile", false},
    {"LoadRawTrace", 0x6003009F, "LoadRawTrace", false},
    {"LoadVNAText", 0x600300A4, "LoadVNAText", false},
    {"LoadSPAText", 0x600300A7, "LoadSPAText", false},
    {"LoadPowerMonitorText", 0x60030140, "LoadPowerMonitorText", false},
    {"LoadPowerMeterText", 0x600300AB, "LoadPowerMeterText", false},
    {"LoadPowerMeter_Orlath_Text", 0x60030141, "LoadPowerMeter_Orlath_Text", false},
    {"LoadiDen_GPS_Tester_Text", 0x60030142, "LoadiDen_GPS_Tester_Text", false},
    {"LoadiDen_Tester_Text", 0x60030143, "LoadiDen_Tester_Text", false},
    {"LoadPowerMeterDat", 0x600300AC, "LoadPowerMeterDat", false},
    {"LoadE1T1Text", 0x600300B0, "LoadE1T1Text", false},
    {"LoadCSText", 0x600300B7, "LoadCSText", false},
    {"LoadSpectroText", 0x600300B8, "LoadSpectroText", false},
    {"LoadGSMText", 0x600300B3, "LoadGSMText", false},
    {"LoadCDMAText", 0x600300BB, "LoadCDMAText", false},
    {"LoadCDMAText_v320_above", 0x60030153, "LoadCDMAText_v320_above", false},
    {"LoadEvDOText", 0x60030156, "LoadEvDOText", false},
    {"LoadEvDOText_v320_above", 0x60030157, "LoadEvDOText_v320_above", false},
};

} // namespace plotinterface

std::span<const PlotMember> plotInterface()
{
    // The span points into the static table, so it stays valid for the whole run and nobody frees
    // it.
    return plotinterface::Members;
}

const PlotMember* findPlotMember(const char* name)
{
    // Compares the host's name, not qtName, and case counts: "Plot" and "count" are found,
    // "PlotSlot" and "Count" are not. The name must be a terminated string, as strcmp does not
    // accept null.
    for (const PlotMember& member : plotinterface::Members) {
        if (std::strcmp(member.name, name) == 0)
            return &member;
    }
    return nullptr;
}

} // namespace sondrel
