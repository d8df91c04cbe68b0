/*
 * Gives each window class a constant design row and passes it to PlotHostWindow, which builds,
 * sizes and serves the control from it. The base keeps a reference to the row instead of a copy,
 * so the rows need to live as long as the program. A class overrides the base just where its kind
 * differs: the measurement mode, the icon, the sweep hint or the marker buttons. Those load and
 * activation steps run from the base's loadOnce and Form_Activate and write to toolbars that
 * belong to the main window.
 */
#include "PlotHostWindows.h"

#include <QDir>
#include <QIcon>

#include <App_Main.h>
#include <MainToolbars.h>
#include <Plot.h>
#include <TraceStore.h>
#include <frmMain.h>

namespace {

constexpr QSize OpeningSize {932, 530};
constexpr int MarkerCount = 6;

// caption, control, pool, kind, mode, window twips, control twips, parameter list stored,
// button-face background, opening pixels, hides the hint on activation
const PlotHostDesign E1T1Design {" E1/T1 Trace View", "E1T1Trace", WindowKind::E1T1Graph, GCT_E1T1, 96,
    {13815, 7380}, {60, 60, 13725, 7260}, true, true, OpeningSize, false};
const PlotHostDesign PowerMeterDesign {"Power Meter", "PowerMeterTrace", WindowKind::NewPowerMeter,
    GCT_POWER_METER, 64, {13845, 7380}, {30, 60, 13725, 7260}, true, false, OpeningSize, false};
// The control's stored width, 13965, lasts until the first resize: fitControl then keeps left 0
// and top 120 as margins and takes the size from the window.
const PlotHostDesign SpectroDesign {"Spectrogram", "SpectroTrace", WindowKind::SpectroGraph, GCT_GSM, 145,
    {12795, 7665}, {0, 120, 13965, 7380}, true, false, OpeningSize, false};
// This row, the spectrogram's and the GSM row all report GCT_GSM with mode 145, so those two
// values cannot tell the three windows apart; the pool kind or the class can.
const PlotHostDesign CSDesign {"CS Trace View", "CSTrace", WindowKind::CSGraph, GCT_GSM, 145, {13875, 7395},
    {0, 120, 13725, 7260}, true, false, OpeningSize, false};
const PlotHostDesign CDMADesign {" CDMA Trace View", "CDMATrace", WindowKind::NewPECDMA, GCT_CDMA, 144,
    {13875, 7395}, {60, 60, 13725, 7260}, true, false, OpeningSize, false};
const PlotHostDesign EvDODesign {"EvDO Trace View", "EvDOTrace", WindowKind::EvDOGraph, GCT_EVDO, 146,
    {12870, 7365}, {60, 60, 12750, 7260}, true, false, OpeningSize, true};
const PlotHostDesign GSMDesign {" GSM Trace View", "GSMTrace", WindowKind::GSMGraph, GCT_GSM, 145,
    {8445, 7365}, {60, 60, 8310, 7260}, false, false, {580, 530}, false};
const PlotHostDesign GPSTesterDesign {" GPS Tester View", "GPSiDENTesterTrace", WindowKind::iDenGPSGraph,
    GCT_E1T1, 148, {13815, 7380}, {0, 0, 13725, 7260}, true, false, OpeningSize, true};
// With a load width of 0 the base constructor converts the designed 12855 twips to pixels for the
// width, while the height is still 530 pixels.
const PlotHostDesign iDENDesign {"iDen Viewer", "iDENTesterTrace", WindowKind::iDenGraph, GCT_GSM, 147,
    {12855, 7380}, {0, 0, 12750, 7260}, true, false, {0, 530}, true};

constexpr qint16 HighAccuracyPowerMeterMode = 67;
constexpr qint16 PowerMeterMode = 64;

QString powerMeterIconFile(qint16 measMode)
{
    if (measMode == PowerMeterMode)
        return QStringLiteral("pmet.ico");
    if (measMode == HighAccuracyPowerMeterMode)
        return QStringLiteral("hipm.ico");
    return QStringLiteral("pmon.ico");
}

} // namespace

frmE1T1Graph::frmE1T1Graph(QWidget* parent)
    : PlotHostWindow(E1T1Design, parent)
{
}

qint16 frmE1T1Graph::get_measurement_mode()
{
    // Read from the control at each call, so the answer follows the trace it holds; a trace type
    // other than exactly "E1", an empty one included, gives 96.
    return control().TraceType() == QLatin1String("E1") ? 112 : 96;
}

frmNewPowerMeter::frmNewPowerMeter(QWidget* parent)
    : PlotHostWindow(PowerMeterDesign, parent)
{
}

void frmNewPowerMeter::loadExtras()
{
    // Runs once, at the first showing or activation, so slot 0 must hold the mode by then; the
    // .dat opener sets it before it makes the window.
    const QIcon icon(
        QDir(App_Main::ProgramFolder()).filePath(powerMeterIconFile(Public_Trace_Header[0].MeasMode)));
    // An icon file that is missing or unreadable yields no sizes, and the window then keeps the
    // icon it has.
    if (!icon.availableSizes().isEmpty())
        setWindowIcon(icon);
}

frmSpectroGraph::frmSpectroGraph(QWidget* parent)
    : PlotHostWindow(SpectroDesign, parent)
{
}

bool frmSpectroGraph::set_marker_status(qint16, bool OnOff)
{
    return switchControlMarker(0, OnOff);
}

bool frmSpectroGraph::Get_Marker_Status(qint16 MarkerIndex)
{
    return controlMarkerState(static_cast<qint16>(MarkerIndex - 1));
}

bool frmSpectroGraph::Update_Toolbar()
{
    return showControlMarkers(1);
}

void frmSpectroGraph::loadExtras()
{
    // loadOnce sets its flag before this step runs, so the show event raised here does not load
    // the window a second time.
    setVisible(true);
    showSweepHint();
}

void frmSpectroGraph::Form_Activate()
{
    PlotHostWindow::Form_Activate();
    showSweepHint();
}

void frmSpectroGraph::showSweepHint()
{
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return;
    QLineEdit* hint = main->toolbars().Text1;
    hint->setText(QStringLiteral("Click trace to select a sweep"));
    QPalette blue = hint->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    hint->setPalette(blue);
}

frmCSGraph::frmCSGraph(QWidget* parent)
    : PlotHostWindow(CSDesign, parent)
{
}

frmNewPECDMA::frmNewPECDMA(QWidget* parent)
    : PlotHostWindow(CDMADesign, parent)
{
    // Marker changes that start in the control reach the toolbar buttons this way. Having this
    // window as context ends the connection when the window is destroyed.
    connect(&control(), &sondrel::Plot::MarkerChanged, this, [this] { Update_Toolbar(); });
}

bool frmNewPECDMA::set_marker_status(qint16 MarkerIndex, bool OnOff)
{
    return switchControlMarker(static_cast<qint16>(MarkerIndex - 1), OnOff);
}

bool frmNewPECDMA::Get_Marker_Status(qint16 MarkerIndex)
{
    return controlMarkerState(static_cast<qint16>(MarkerIndex - 1));
}

bool frmNewPECDMA::Update_Toolbar()
{
    return showControlMarkers(MarkerCount);
}

void frmNewPECDMA::Form_Activate()
{
    PlotHostWindow::Form_Activate();
    // Comes after the base call, which sets up the toolbars, so the marker states written here are
    // the last ones applied.
    Update_Toolbar();
}

frmEvDOGraph::frmEvDOGraph(QWidget* parent)
    : PlotHostWindow(EvDODesign, parent)
{
}

frmGSMGraph::frmGSMGraph(QWidget* parent)
    : PlotHostWindow(GSMDesign, parent)
{
}

frmiDenGPSGraph::frmiDenGPSGraph(QWidget* parent)
    : PlotHostWindow(GPSTesterDesign, parent)
{
}

frmiDenGraph::frmiDenGraph(QWidget* parent)
    : PlotHostWindow(iDENDesign, parent)
{
}
