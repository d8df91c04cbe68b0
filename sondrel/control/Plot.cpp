/*
 * The Qt widget around PlotCore: it builds a window for the box models, hands calls on to the core
 * and asks for a repaint when the picture may have changed. Loads that report success or failure
 * go through shown(), which repaints after an accepted trace; view changes call Refresh()
 * directly. In the other direction the core reaches the widget through callbacks set in the
 * constructor, for marker changes, popup menus and a new host width. The windows refer to models
 * that live in the core, so the destructor takes the windows down first.
 */
#include "Plot.h"

#include "Color.h"
#include "PictureBox.h"
#include "PlotListWindow.h"
#include "PlotPopupMenus.h"
#include "Twips.h"

#include <QMetaObject>
#include <QResizeEvent>

namespace sondrel {

Plot::Plot(QWidget* parent)
    : QWidget(parent)
{
    // The order of creation matters: a window needs its parent first, so the surface comes before
    // the holders and a holder before its boxes. The destructor relies on the same order.
    PlotBoxes& boxes = core_.boxes();
    addWindow(boxes.surface, this);
    // This pointer stays good while windows_ grows, because the list owns the windows through
    // unique_ptr and growing it moves the pointers, not the windows.
    picturebox::PictureBox* surface = windows_.front().get();
    for (picturebox::PictureBoxModel* holder : boxes.holders()) {
        addWindow(*holder, surface);
        // Has to be read before the holder's boxes are added, while the holder is still the last
        // entry.
        picturebox::PictureBox* holderWindow = windows_.back().get();
        for (picturebox::PictureBoxModel* box : boxes.childrenOf(*holder))
            addWindow(*box, holderWindow);
    }
    // Added after the holders, because Qt stacks a later sibling above the earlier ones and the
    // panel must not end up behind them.
    addWindow(boxes.ParamBox, surface);
    eventList_ = std::make_unique<PlotListWindow>(boxes.lstiden, boxes.surface, surface);

    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the control goes on to the surface, so the keys arrive there; the connections
    // below pass them out as the control's own signals.
    setFocusProxy(surface);
    connect(surface, &picturebox::PictureBox::KeyDown, this, &Plot::KeyDown);
    connect(surface, &picturebox::PictureBox::KeyPress, this, &Plot::KeyPress);
    connect(surface, &picturebox::PictureBox::KeyUp, this, &Plot::KeyUp);
    // Queued: the host's refit lays the control out and draws it anew, which must not happen
    // inside the drawing that asked.
    core_.setHostWidthRequest([this](double twips) {
        // With this as the context object, Qt drops a call still waiting in the queue when the
        // control is destroyed. The width is captured by value, since the core's call is long over
        // when the lambda runs.
        QMetaObject::invokeMethod(
            this, [this, twips] { askHostForWidth(twips); }, Qt::QueuedConnection);
    });

    popupMenus_ = std::make_unique<PlotPopupMenus>(this);
    core_.setMarkerChangedListener([this](int index, bool value) { emit MarkerChanged(index, value); });
    core_.setPopupRequest(
        [this](const MarkerSet* markers, bool visible) { ShowPopupMenu(markers, visible); });
    connectBoxEvents();
    connectMenuItems();
}

void Plot::askHostForWidth(double twips)
{
    QWidget* host = parentWidget();
    if (!host)
        return;
    // Compared in whole pixels after the conversion. When the redraw after a resize asks for the
    // same width again, nothing more happens, which keeps request and resize from chasing each
    // other. The height is left alone, and a control without a parent ignores the request.
    const int width = ui::twipsToPixels(twips);
    if (host->width() != width)
        host->resize(width, host->height());
}

Plot::~Plot()
{
    // Children first: each window lets go of its model before the models go.
    core_.setPopupRequest({});
    // Both callbacks capture this; they are emptied before the teardown so that nothing destroyed
    // below can open a menu or emit a signal through a control being taken apart.
    core_.setMarkerChangedListener({});
    popupMenus_.reset();
    eventList_.reset();
    // Removed from the back, so boxes go before their holder and the surface goes last. The other
    // way round, Qt would delete the children along with their parent and the unique_ptrs would
    // delete them a second time.
    while (!windows_.empty())
        windows_.pop_back();
}

void Plot::addWindow(picturebox::PictureBoxModel& model, QWidget* parent)
{
    windows_.push_back(std::make_unique<picturebox::PictureBox>(model, parent));
}

// Finds the window by the model's address, not by its content. The result stays owned by windows_
// and is null for a model that has no window here.
picturebox::PictureBox* Plot::window(const picturebox::PictureBoxModel& model) const
{
    for (const auto& window : windows_) {
        if (&window->model() == &model)
            return window.get();
    }
    return nullptr;
}

void Plot::InitProperties()
{
    core_.InitProperties();
}

void Plot::ReadProperties(const QVariantMap& bag)
{
    core_.ReadProperties(bag);
    Refresh();
}

QVariantMap Plot::WriteProperties() const
{
    return core_.WriteProperties();
}

void Plot::setBackColor(qint32 value)
{
    // The parent's window colour is looked up here and handed to the core with the new value;
    // without a parent the optional stays empty.
    std::optional<qint32> container;
    if (parentWidget()) {
        const QColor window = parentWidget()->palette().color(QPalette::Window);
        container = ui::rgb(window.red(), window.green(), window.blue());
    }
    core_.setBackColor(value, container);
}

void Plot::setBorderStyle(qint32 value)
{
    core_.setBorderStyle(value);
    Refresh();
}

void Plot::setForeColor(qint32 value)
{
    core_.setForeColor(value);
}

void Plot::setTraceName(const QString& name)
{
    core_.setTraceName(name);
}

void Plot::setTraceNum(qint16 number)
{
    core_.setTraceNum(number);
}

void Plot::Clear()
{
    core_.Clear();
}

bool Plot::PlotSlot(int Length, const QList<float>& X, const QList<float>& Y)
{
    return core_.PlotSlot(Length, X, Y);
}

void Plot::Refresh()
{
    // update() just schedules a paint, and Qt merges repeated requests, so calling Refresh()
    // several times in a row costs little. The windows are asked one by one as well as the control
    // itself.
    update();
    for (const auto& window : windows_)
        window->update();
}

QString Plot::ConvToDBCS(const QString& in_string) const
{
    return PlotCore::ConvToDBCS(in_string);
}

QString Plot::TraceType() const
{
    return core_.TraceType();
}

bool Plot::DisplayTrace(const QString& StringBuffer)
{
    return shown(core_.DisplayTrace(StringBuffer));
}

bool Plot::DisplayTraceB(const QByteArray& StringBuffer)
{
    return shown(core_.DisplayTraceB(StringBuffer));
}

bool Plot::ShowTrace(const QByteArray& BinaryBuffer)
{
    return shown(core_.ShowTrace(BinaryBuffer));
}

bool Plot::SaveTrace(QString& Filename)
{
    // Every save road ends here: a refused trace is told once and writes nothing, and the empty
    // name tells the caller there is nothing more to say.
    if (!hasTraceToSave()) {
        Filename.clear();
        return false;
    }
    return core_.SaveTrace(Filename);
}

bool Plot::SaveRawTrace(const QString& TraceString, QString& Filename)
{
    return core_.SaveRawTrace(TraceString, Filename);
}

bool Plot::SaveRawTraceB(const QByteArray& TraceString, QString& Filename)
{
    return core_.SaveRawTraceB(TraceString, Filename);
}

void Plot::loadTextFile(const QString& TraceName)
{
    core_.loadTextFile(TraceName);
    Refresh();
}

bool Plot::LoadRawTrace(const QString& Filename)
{
    return shown(core_.LoadRawTrace(Filename));
}

void Plot::LoadVNAText(const QString& TraceString, const QString& path)
{
    // No result is checked here, so the repaint follows whatever the text held.
    core_.LoadVNAText(TraceString, path);
    Refresh();
}

void Plot::LoadSPAText(const QString& TraceString, const QString& path)
{
    core_.LoadSPAText(TraceString, path);
    Refresh();
}

void Plot::LoadGSMText(const QString& TraceString, const QString& path)
{
    // The result of shown() is dropped because the method returns nothing: a refused text shows
    // itself just by the missing repaint. The other void loaders that use shown() behave the same
    // way.
    shown(core_.LoadGSMText(TraceString, path));
}

void Plot::menuGSMSpec_Click()
{
    // The core changes the view first and the repaint follows, as in the other menu methods below.
    core_.menuGSMSpec_Click();
    Refresh();
}

void Plot::menuGSMFrame_Click()
{
    core_.menuGSMFrame_Click();
    Refresh();
}

void Plot::menuGSMSlot_Click()
{
    core_.menuGSMSlot_Click();
    Refresh();
}

void Plot::LoadCDMAText(const QString& TraceString, const QString& path)
{
    shown(core_.LoadCDMAText(TraceString, path));
}

void Plot::LoadCDMAText_v320_above(const QString& TraceString, const QString& path)
{
    shown(core_.LoadCDMAText_v320_above(TraceString, path));
}

void Plot::menuCDMAHistogram_Click()
{
    core_.menuCDMAHistogram_Click();
    Refresh();
}

void Plot::menuCDMARFSpec_Click()
{
    core_.menuCDMARFSpec_Click();
    Refresh();
}

void Plot::menuCDMABitReverse_Click()
{
    core_.menuCDMABitReverse_Click();
    Refresh();
}

void Plot::LoadEvDOText(const QString& TraceString, const QString& path)
{
    shown(core_.LoadEvDOText(TraceString, path));
}

void Plot::LoadEvDOText_v320_above(const QString& TraceString, const QString& path)
{
    shown(core_.LoadEvDOText_v320_above(TraceString, path));
}

void Plot::LoadiDen_Tester_Text(const QString& TraceString, const QString& path)
{
    shown(core_.LoadiDen_Tester_Text(TraceString, path));
}

void Plot::LoadPowerMonitorText(const QString& TraceString, const QString& path)
{
    // The loader is picked by a string that the compiler cannot check, so a change of name on one
    // side has to be made on the other too.
    shown(core_.LoadNamedText("LoadPowerMonitorText", TraceString, path));
}

void Plot::LoadPowerMeterText(const QString& TraceString, const QString& path)
{
    shown(core_.LoadNamedText("LoadPowerMeterText", TraceString, path));
}

void Plot::LoadPowerMeter_Orlath_Text(const QString& TraceString, const QString& path)
{
    shown(core_.LoadNamedText("LoadPowerMeter_Orlath_Text", TraceString, path));
}

void Plot::LoadiDen_GPS_Tester_Text(const QString& TraceString, const QString& path)
{
    shown(core_.LoadNamedText("LoadiDen_GPS_Tester_Text", TraceString, path));
}

void Plot::LoadE1T1Text(const QString& TraceString, const QString& path)
{
    shown(core_.LoadNamedText("LoadE1T1Text", TraceString, path));
}

void Plot::LoadCSText(const QString& TraceString, const QString& path)
{
    shown(core_.LoadNamedText("LoadCSText", TraceString, path));
}

void Plot::LoadSpectroText(const QString& TraceString, const QString& path)
{
    shown(core_.LoadNamedText("LoadSpectroText", TraceString, path));
}

void Plot::LoadPowerMeterDat(const QString& TraceString)
{
    core_.LoadPowerMeterDat(TraceString);
    shown(true);
}

void Plot::SetEvDOCDPView(const QString& Mode)
{
    core_.SetEvDOCDPView(Mode);
    Refresh();
}

void Plot::SetEvDORFSpectrumView(const QString& Mode)
{
    core_.SetEvDORFSpectrumView(Mode);
    Refresh();
}

void Plot::menuEvDOCDPMAC_Click()
{
    core_.menuEvDOCDPMAC_Click();
    Refresh();
}

void Plot::menuEvDOCDPData_Click()
{
    core_.menuEvDOCDPData_Click();
    Refresh();
}

void Plot::menuEvDOOTA_Click()
{
    core_.menuEvDOOTA_Click();
    Refresh();
}

void Plot::menuEvDORFSpecIdle_Click()
{
    core_.menuEvDORFSpecIdle_Click();
    Refresh();
}

void Plot::menuEvDORFSpecActive_Click()
{
    core_.menuEvDORFSpecActive_Click();
    Refresh();
}

UploadRecordText Plot::GetUpLoadTrace(const QString& TraceName) const
{
    return core_.GetUpLoadTrace(TraceName);
}

UploadRecord Plot::GetUpLoadTraceB(const QString& TraceName) const
{
    return core_.GetUpLoadTraceB(TraceName);
}

// Takes the core's answer and gives it back unchanged, so a loader can repaint and return in one
// statement. The load has already run when this is entered, as it is the argument; after a refusal
// no repaint is requested.
bool Plot::shown(bool accepted)
{
    if (accepted)
        Refresh();
    return accepted;
}

void Plot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The core gets the new size before the event list is synchronised and the repaint is
    // requested, so that both work from the new size and not the old one.
    core_.setPixelSize(event->size());
    eventList_->sync();
    Refresh();
}

} // namespace sondrel
