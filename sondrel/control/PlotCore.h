#pragma once

#include "PlotBoxes.h"
#include "PlotState.h"
#include "UploadResult.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace sondrel {

// The trace-view control without its window: its state, its drawing surfaces, and the members
// that lay them out, redraw them and draw on them. The window (Plot) forwards to it; tests and
// screens use it headless.
class PlotCore
{
public:
    // Initialize: the demonstration trace, the slot colours, the marker sets, then Resize.
    PlotCore();
    PlotCore(const PlotCore&) = delete;
    PlotCore& operator=(const PlotCore&) = delete;

    PlotState& state() { return state_; }
    const PlotState& state() const { return state_; }
    PlotBoxes& boxes() { return boxes_; }
    const PlotBoxes& boxes() const { return boxes_; }

    // Life cycle.
    void InitProperties();
    // Missing or mistyped values take the defaults.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;
    // The control's size in pixels, as its window has it.
    void setPixelSize(QSize size);
    void Resize();
    void Paint();

    // Properties.
    qint32 BorderStyle() const { return state_.Border_Style; }
    void setBorderStyle(qint32 value);
    qint32 BackColor() const;
    // The control's own back colour becomes the container's (none: it keeps its own).
    void setBackColor(qint32 value, std::optional<qint32> containerColor);
    qint32 ForeColor() const { return state_.Fore_Color; }
    void setForeColor(qint32 value);
    void setTraceName(const QString& name);
    void setTraceNum(qint16 number);
    qint16 SetIndex() const { return state_.Current_Slot; }
    void setSetIndex(qint16 value);
    qint16 count() const;

    // Members.
    void Clear();
    bool PlotSlot(int Length, const QList<float>& X, const QList<float>& Y);
    static QString ConvToDBCS(const QString& in_string);
    QString TraceType() const;
    void ResizeSlot(int Slot, int Count);
    void RedrawTrace();
    void LayoutHolders();
    float GetDisplayScale() const;
    void SetScaledFont(picturebox::PictureBoxModel& Box, float Size, bool Underline) const;

    // Drawing helpers of the screens. Coordinates are computed in 32 bits and clamped to the
    // platform's 16.
    void DrawText(picturebox::PictureBoxModel& Box, const QString& Text, qint32 X, qint32 Y, qint32 FontSize,
        bool Framed, qint32 ForeColor, qint32 BackColor) const;
    void PrintParamText(const QString& Text, qint32 X, qint32 Y, float FontSize, qint32 Align,
        qint32 MaxWidth, qint32 ForeColor);
    static void DrawFilledBox(
        qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 Colour, picturebox::PictureBoxModel& Box);
    static void DrawParamTable(qint32 Left, qint32 Top, qint32 Rows, qint32 RowHeight, qint32 Col1X,
        qint32 Col2X, qint32 Col3X, qint32 Colour1, qint32 Colour2, picturebox::PictureBoxModel& Box);
    static void DrawParamTable2(qint32 Left, qint32 Top, qint32 Rows, qint32 RowHeight, qint32 Col1X,
        qint32 Col2X, qint32 Col3X, qint32 Col4X, qint32 Colour1, qint32 Colour2,
        picturebox::PictureBoxModel& Box);
    static void MaxSingle(float A, float B, float& Result);
    static void DrawStatusLamp(picturebox::PictureBoxModel& Box, bool On, qint16& X, qint16& Y);
    void GetSlotExtents(float& XMin, float& XMax, float& YMin, float& YMax, bool& Valid) const;

    // Records and trace files. A refused record or file changes nothing.
    bool DisplayTrace(const QString& StringBuffer);
    bool DisplayTraceB(const QByteArray& StringBuffer);
    bool ShowTrace(const QByteArray& BinaryBuffer);
    // Filename receives the name used; "" after a cancelled dialog.
    bool SaveTrace(QString& Filename);
    // Decodes a record into a scratch state and saves that: the shown trace stays.
    bool SaveRawTrace(const QString& TraceString, QString& Filename);
    bool SaveRawTraceB(const QByteArray& TraceString, QString& Filename);
    void loadTextFile(const QString& TraceName);
    bool LoadRawTrace(const QString& Filename);
    // The text of a .VNA or .SPA file; path goes to the checksum check only.
    void LoadVNAText(const QString& TraceString, const QString& path);
    void LoadSPAText(const QString& TraceString, const QString& path);
    // The kinds' text trace loaders: false when the checksum failed and nothing was loaded.
    bool LoadGSMText(const QString& TraceString, const QString& path);
    // A file of version 3.2 or later goes on to the newer loader.
    bool LoadCDMAText(const QString& TraceString, const QString& path);
    bool LoadCDMAText_v320_above(const QString& TraceString, const QString& path);
    // Each reads the keys of its own generation.
    bool LoadEvDOText(const QString& TraceString, const QString& path);
    bool LoadEvDOText_v320_above(const QString& TraceString, const QString& path);
    bool LoadiDen_Tester_Text(const QString& TraceString, const QString& path);
    // A text trace through the loader of that name ("LoadCSText"); false when the checksum
    // failed or the control has no loader of the name.
    bool LoadNamedText(const char* Loader, const QString& TraceString, const QString& path);
    // A power meter's scrambled .dat export as a kind-64 trace.
    void LoadPowerMeterDat(const QString& TraceString);
    // The upload record of a trace file, or of the shown trace for an empty name: no bytes when
    // no builder applies, or a failure with its reason when the record cannot be built.
    UploadRecordText GetUpLoadTrace(const QString& TraceName) const;
    UploadRecord GetUpLoadTraceB(const QString& TraceName) const;

    // The views of the kinds, as their popup items switch them.
    void menuGSMSpec_Click();
    void menuGSMFrame_Click();
    void menuGSMSlot_Click();
    void menuCDMAHistogram_Click();
    void menuCDMARFSpec_Click();
    // Toggles the bit-reversed order of the codes and shows the code-domain histogram.
    void menuCDMABitReverse_Click();
    // The EV-DO code-domain view: "MAC" sets the data display's bit, "DATA" clears it, any
    // other word leaves it.
    void SetEvDOCDPView(const QString& Mode);
    // The EV-DO RF spectrum: "ACTIVE" sets the active slots' bit, "IDLE" clears it.
    void SetEvDORFSpectrumView(const QString& Mode);
    void menuEvDOCDPMAC_Click();
    void menuEvDOCDPData_Click();
    void menuEvDOOTA_Click();
    void menuEvDORFSpecIdle_Click();
    void menuEvDORFSpecActive_Click();

    // Markers and zoom.
    void DrawMarkers(picturebox::PictureBoxModel& Box, MarkerSet& Markers);
    // The line colour of a marker: dragged, the set's current one, or any other.
    static qint32 MarkerColour(const MarkerSet& Markers, int Index);
    void DrawMarkerValues(const MarkerSet& Markers);
    void EnforceMinZoom(float& X1, float& X2, float& Y1, float& Y2) const;

    // The host's marker members. Indexes 0 to 5 switch one marker, 7 clears them all, 9
    // toggles the readouts; any other index changes nothing.
    void ClearMarkers();
    void MarkerOn(qint16 Index);
    void MarkerOff(qint16 Index);
    bool MarkerState(qint16 Index) const;
    bool DisplayMarkerValues() const { return state_.Marker_Values_On; }
    void setDisplayMarkerValues(bool OnOff);
    // The marker set of the shown kind; nullptr for a kind without markers.
    MarkerSet* MarkersOfKind();
    const MarkerSet* MarkersOfKind() const;
    void SetMarkerState(qint16 Index, bool Value);
    void ApplyMarkerCommand(MarkerSet& Markers, qint16 Index, bool Value);
    // Hears a single marker switched on or off, before the redraw that shows it.
    void setMarkerChangedListener(std::function<void(int Index, bool Value)> Listener)
    {
        markerChanged_ = std::move(Listener);
    }
    // Point and readout of the marker being dragged, from its DragX.
    void UpdateDraggedMarker(MarkerSet& Markers, int Index);
    // Right and left arrow (39, 37) step the current code marker of the CDMA or EV-DO set
    // within the points of slot 0; other keys do nothing.
    void StepCodeMarker(MarkerSet& Markers, int KeyCode);

    // The pointer on a graph box, in the box's data units.
    void GraphBox_MouseDown(int Button, int Shift, float X, float Y, picturebox::PictureBoxModel& Box,
        MarkerSet& Markers, picturebox::PictureBoxLabel& CoordsLabel);
    void GraphBox_MouseMove(int Button, int Shift, float X, float Y, picturebox::PictureBoxModel& Box,
        MarkerSet& Markers, picturebox::PictureBoxLabel& CoordsLabel, const QString& XFormat,
        const QString& YFormat);
    void GraphBox_MouseUp(int Button, int Shift, float X, float Y, picturebox::PictureBoxModel& Box,
        MarkerSet& Markers, picturebox::PictureBoxLabel& CoordsLabel);
    void ToggleZoomMode(picturebox::PictureBoxModel& Box);
    // Shows the popup menu for a right press on a graph box, with its marker set (nullptr for
    // none) and whether the view items are visible. A control without a window shows none.
    void setPopupRequest(std::function<void(const MarkerSet* Markers, bool Visible)> Request)
    {
        popupRequest_ = std::move(Request);
    }
    void RequestPopup(const MarkerSet* Markers, bool Visible) const;

    // The summary of the shown trace and the GPS position it was taken at.
    QString TraceInfo() const;
    QString GPSLocation() const;

    // The host window: a screen asks it to take a width in twips; the control's window passes
    // the request on to its parent, and a control without one asks nobody.
    void setHostWidthRequest(std::function<void(double Twips)> Request)
    {
        hostWidthRequest_ = std::move(Request);
    }
    void RequestHostWidth(double Twips) const;

private:
    // Slot 0's points from the GSM curve of the view, on the GSM scale.
    void setGsmView(qint16 View);
    // A CDMA text trace past its checksum, in the generation given.
    bool loadCdmaText(const QString& TraceString, bool V320);
    bool loadEvdoText(const QString& TraceString, bool V320);

    PlotState state_;
    PlotBoxes boxes_;
    std::function<void(double Twips)> hostWidthRequest_;
    std::function<void(int Index, bool Value)> markerChanged_;
    std::function<void(const MarkerSet* Markers, bool Visible)> popupRequest_;
};

} // namespace sondrel
