#pragma once

#include "PlotCore.h"

#include <QList>
#include <QPixmap>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <vector>

namespace picturebox {
class PictureBox;
}

namespace sondrel {

class PlotListWindow;
class PlotPopupMenus;

// The trace-view control as a host embeds it: a window over PlotCore with the control's
// properties and methods reachable by name through Qt's meta-object, and its events as
// signals. Keys typed on the control itself reach the host; keys on its graph boxes do not.
class Plot : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint16 SetIndex READ SetIndex WRITE setSetIndex)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(QVariant count READ count)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool AutoScaleY READ AutoScaleY WRITE setAutoScaleY)
    Q_PROPERTY(QString TraceName READ TraceName WRITE setTraceName)
    Q_PROPERTY(qint16 TraceNum READ TraceNum WRITE setTraceNum)
    Q_PROPERTY(bool ShowParams READ ShowParams WRITE setShowParams)
    Q_PROPERTY(bool AllowPopupMenu READ AllowPopupMenu WRITE setAllowPopupMenu)
    Q_PROPERTY(bool DisplayMarkerValues READ DisplayMarkerValues WRITE setDisplayMarkerValues)

public:
    explicit Plot(QWidget* parent = nullptr);
    ~Plot() override;

    PlotCore& core() { return core_; }
    const PlotCore& core() const { return core_; }

    // The window of a drawing surface of the control.
    picturebox::PictureBox* window(const picturebox::PictureBoxModel& model) const;

    void InitProperties();
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    qint16 SetIndex() const { return core_.SetIndex(); }
    void setSetIndex(qint16 value) { core_.setSetIndex(value); }
    qint32 BackColor() const { return core_.BackColor(); }
    void setBackColor(qint32 value);
    qint32 BorderStyle() const { return core_.BorderStyle(); }
    void setBorderStyle(qint32 value);
    QVariant count() const { return QVariant::fromValue(core_.count()); }
    qint32 ForeColor() const { return core_.ForeColor(); }
    void setForeColor(qint32 value);
    bool AutoScaleY() const { return core_.state().Auto_Scale_Y; }
    void setAutoScaleY(bool value) { core_.state().Auto_Scale_Y = value; }
    QString TraceName() const { return core_.state().Trace_Name; }
    void setTraceName(const QString& name);
    qint16 TraceNum() const { return core_.state().Trace_Num; }
    void setTraceNum(qint16 number);
    bool ShowParams() const { return core_.state().Show_Params; }
    void setShowParams(bool value) { core_.state().Show_Params = value; }
    bool AllowPopupMenu() const { return core_.state().Allow_Popup; }
    void setAllowPopupMenu(bool value) { core_.state().Allow_Popup = value; }
    bool DisplayMarkerValues() const { return core_.DisplayMarkerValues(); }
    void setDisplayMarkerValues(bool OnOff);

    Q_INVOKABLE void Clear();
    // The control's "Plot" member: a curve into the current slot.
    Q_INVOKABLE bool PlotSlot(int Length, const QList<float>& X, const QList<float>& Y);
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE QString ConvToDBCS(const QString& in_string) const;
    Q_INVOKABLE QString TraceType() const;
    Q_INVOKABLE bool DisplayTrace(const QString& StringBuffer);
    Q_INVOKABLE bool DisplayTraceB(const QByteArray& StringBuffer);
    Q_INVOKABLE bool ShowTrace(const QByteArray& BinaryBuffer);
    Q_INVOKABLE bool SaveTrace(QString& Filename);
    Q_INVOKABLE bool SaveRawTrace(const QString& TraceString, QString& Filename);
    Q_INVOKABLE bool SaveRawTraceB(const QByteArray& TraceString, QString& Filename);
    Q_INVOKABLE void loadTextFile(const QString& TraceName);
    Q_INVOKABLE bool LoadRawTrace(const QString& Filename);
    Q_INVOKABLE void LoadVNAText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadSPAText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadGSMText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void menuGSMSpec_Click();
    Q_INVOKABLE void menuGSMFrame_Click();
    Q_INVOKABLE void menuGSMSlot_Click();
    Q_INVOKABLE void LoadCDMAText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadCDMAText_v320_above(const QString& TraceString, const QString& path);
    Q_INVOKABLE void menuCDMAHistogram_Click();
    Q_INVOKABLE void menuCDMARFSpec_Click();
    Q_INVOKABLE void menuCDMABitReverse_Click();
    Q_INVOKABLE void LoadEvDOText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadEvDOText_v320_above(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadiDen_Tester_Text(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadPowerMonitorText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadPowerMeterText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadPowerMeter_Orlath_Text(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadiDen_GPS_Tester_Text(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadE1T1Text(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadCSText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadSpectroText(const QString& TraceString, const QString& path);
    Q_INVOKABLE void LoadPowerMeterDat(const QString& TraceString);
    Q_INVOKABLE void SetEvDOCDPView(const QString& Mode);
    Q_INVOKABLE void SetEvDORFSpectrumView(const QString& Mode);
    Q_INVOKABLE void menuEvDOCDPMAC_Click();
    Q_INVOKABLE void menuEvDOCDPData_Click();
    Q_INVOKABLE void menuEvDOOTA_Click();
    Q_INVOKABLE void menuEvDORFSpecIdle_Click();
    Q_INVOKABLE void menuEvDORFSpecActive_Click();
    Q_INVOKABLE sondrel::UploadRecordText GetUpLoadTrace(const QString& TraceName) const;
    Q_INVOKABLE sondrel::UploadRecord GetUpLoadTraceB(const QString& TraceName) const;

    // Markers, as the host switches them.
    Q_INVOKABLE void ClearMarkers();
    Q_INVOKABLE void MarkerOn(qint16 Index);
    Q_INVOKABLE void MarkerOff(qint16 Index);
    Q_INVOKABLE bool MarkerState(qint16 Index) const;

    // What the control tells of its trace and the pictures it gives.
    Q_INVOKABLE QString TraceInfo() const;
    Q_INVOKABLE QString GPSLocation() const;
    // The parameter lines as text and the control's picture, in one clipboard entry; false when
    // there is no clipboard.
    Q_INVOKABLE bool Copy2Clipboard();
    // The control as painted; the host keeps its size.
    Q_INVOKABLE QPixmap TracePicture();
    // The picture on one page of the current printer, in a box of XScale by YScale percent of
    // the printable area at XPosition, YPosition percent, its proportions kept; false when the
    // printer could not start or be painted on.
    Q_INVOKABLE bool PrintTrace(qint16 XScale, qint16 YScale, qint16 XPosition, qint16 YPosition);

    // The popup menus and their commands.
    PlotPopupMenus& popupMenus() { return *popupMenus_; }
    void ShowPopupMenu(const MarkerSet* Markers, bool Visible);
    void SetEvDOMenuChecks(int Button);
    Q_INVOKABLE void menuAutoScale_Click();
    Q_INVOKABLE void menuUndoZoom_Click();
    Q_INVOKABLE void menuSubTitle_Click();
    Q_INVOKABLE void menuTraceInfo_Click();
    Q_INVOKABLE void menuSave2File_Click();
    Q_INVOKABLE void menuClipboardCopy_Click();
    Q_INVOKABLE void menuGPSCoords_Click();
    Q_INVOKABLE void menuMarkers_Click(int Index);
    Q_INVOKABLE void menuPMSaveTrace_Click();

signals:
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MarkerChanged(int Index, bool Value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Repaints the windows after an accepted trace; passes the result on.
    bool shown(bool accepted);
    // Saves the trace as the popup's commands do, telling the user of a failed save.
    bool saveFromPopup(QString& name);
    void addWindow(picturebox::PictureBoxModel& model, QWidget* parent);
    // A screen's wish for the host's width, once the drawing that made it is over.
    void askHostForWidth(double twips);
    // The pointer and keys of the holders and graph boxes, and the popup items' clicks.
    void connectBoxEvents();
    void connectHolderPopup(picturebox::PictureBoxModel& Holder, MarkerSet* Markers, bool Visible);
    void connectGraphBox(picturebox::PictureBoxModel& Box, MarkerSet& Markers, const QString& CoordsLabel,
        const QString& XFormat, bool ZoomsOnDoubleClick);
    void connectMenuItems();
    // True when a trace is shown; otherwise the user is told that there is nothing to save.
    bool hasTraceToSave() const;

    PlotCore core_;
    std::vector<std::unique_ptr<picturebox::PictureBox>> windows_;
    std::unique_ptr<PlotListWindow> eventList_;
    std::unique_ptr<PlotPopupMenus> popupMenus_;
};

} // namespace sondrel
