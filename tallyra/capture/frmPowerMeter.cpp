/*
 * Shows one power-meter reading as a grid of captioned values and saves the trace behind it as a
 * .dat file. Present_Power_Meter_Reading is the entry after a decode: it copies the texts of
 * Power_Meter_Readout into the labels, then decides whether the window comes up. Display and
 * saving draw on different shared state, because the save command works with element 0 of the
 * public trace store. The labels are a copy and change only when Load_Readout runs again.
 */
#include "frmPowerMeter.h"

#include "PowerMeterReadout.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <DatWriter.h>
#include <RequestValues.h>
#include <SaveDialog.h>
#include <TraceStore.h>
#include <Twips.h>
#include <frmTip.h>

namespace {

// Twips run 1440 to the inch, so at 96 dots per inch 1560 comes to 104 pixels.
constexpr int ShownTopTwips = 1560;
constexpr int ShownLeftTwips = 50;

// Descriptions and patterns alternate between the bars. An entry that lacks either one would shift
// every pair after it.
const QString PowerMeterSaveFilter = QStringLiteral(
    "All Files (*.*)|*.*|Data Files(*.dat)|*.dat|Power Meter Files Old EXT (*.pm)|*.pm|Power Meter Files New "
    "EXT (*.pmet)|*.pmet|Power Monitor Files (*.pmon)|*.pmon|High Accuracy Power Meter Files "
    "(*.hipm)|*.hipm|GSM "
    "Files (*.gsm)|*.gsm|CDMA files (*.cdma)|*.cdma|E1/T1 Files (*.ET1)|*.et1|ChannelScanner Files "
    "(*.CS)|*.cs|Spectro Files (*.SPG)|*.spg|RSSI Files (*.RSSI)|*.rssi|SignalScanner Files (*.SS)|*.ss|GPS "
    "Tester "
    "Files (*.GPST)|*.gpst|");

QLabel* valueLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    return label;
}

QLabel* captionLabel(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

frmPowerMeter::frmPowerMeter(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPowerMeter"));
    setWindowTitle(QStringLiteral("PowerMeter"));
    setFixedSize(ui::twipsSize(6570, 5070));

    menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    mnuSavu = file->addAction(QStringLiteral("&Save as .dat file"));
    mnuSavu->setObjectName(QStringLiteral("mnuSavu"));
    mnuExit = menuBar->addAction(QStringLiteral("&Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuSavu, &QAction::triggered, this, [this] { mnuSavu_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

    auto* layout = new QVBoxLayout(this);
    // A plain QWidget has no menu bar area as QMainWindow does; handing the bar to the layout
    // reserves the room above the contents.
    layout->setMenuBar(menuBar);
    auto* notice
        = new QLabel(QStringLiteral("Only one Power Meter trace info. can be selected or saved at a time."));
    notice->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    // Each row ties the address of a label member to its object name and its caption. Addresses
    // are needed because the members are still null here and the loop creates the labels. The
    // order of the rows is their order on the screen.
    const std::initializer_list<std::pair<QLabel**, std::pair<const char*, const char*>>> rows {
        {&lblPMR, {"lblPMR", "Power"}}, {&lblStartF, {"lblStartF", "Start Freq:"}},
        {&lblStopF, {"lblStopF", "Stop Freq:"}}, {&lblCenterF, {"lblCenterF", "Center Freq:"}},
        {&lblSpan, {"lblSpan", "Freq. span:"}}, {&lblPRV, {"lblPRV", "Power Rel Ref:"}},
        {&lblPowerOffset, {"lblPowerOffset", "Power Offset:"}}, {&lblRMSAvg, {"lblRMSAvg", "RMS Averaging:"}},
        {&lblSignalStd, {"lblSignalStd", "Signal Std:"}},
        {&lblselectchan, {"lblselectchan", "Select Channel:"}}, {&lblUnits, {"lblUnits", "Units:"}},
        {&lblPZS, {"lblPZS", "Power Zero Status:"}}, {&lblmodel, {"lblmodel", "Model:"}},
        {&lblSNo, {"lblSNo", "Serial No.:"}}, {&lblDate, {"lblDate", "Date:"}},
        {&lblTime, {"lblTime", "Time:"}}};
    int row = 0;
    for (const auto& [member, names] : rows) {
        *member = valueLabel(names.first);
        grid->addWidget(captionLabel(QLatin1String(names.second)), row, 0);
        grid->addWidget(*member, row, 1);
        ++row;
    }
    // This has to follow the loop, which creates lblPMR.
    QFont reading = lblPMR->font();
    reading.setPointSize(24);
    lblPMR->setFont(reading);
    lblPMR->setFrameShape(QFrame::Box);
    // Measured after the font and frame are set, so the minimum covers both and the fixed-size
    // window cannot squeeze the large reading.
    lblPMR->setMinimumHeight(lblPMR->sizeHint().height());
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    // The labels were made without a parent; joining the grid to the window's layout makes the
    // window their parent, and so their owner.
    layout->addLayout(grid);
}

void frmPowerMeter::Load_Readout()
{
    const PowerMeterReadout& r = Power_Meter_Readout;
    setWindowTitle(r.caption);
    // The label pointers themselves are enough here, since the constructor has set them. The texts
    // are pointed to, not copied, and are used before the method returns.
    const std::initializer_list<std::pair<QLabel*, const QString*>> texts {{lblPMR, &r.lblPMR},
        {lblStartF, &r.lblStartF}, {lblStopF, &r.lblStopF}, {lblCenterF, &r.lblCenterF},
        {lblSpan, &r.lblSpan}, {lblPRV, &r.lblPRV}, {lblPowerOffset, &r.lblPowerOffset},
        {lblRMSAvg, &r.lblRMSAvg}, {lblSignalStd, &r.lblSignalStd}, {lblselectchan, &r.lblselectchan},
        {lblUnits, &r.lblUnits}, {lblPZS, &r.lblPZS}, {lblmodel, &r.lblmodel}, {lblSNo, &r.lblSNo},
        {lblDate, &r.lblDate}, {lblTime, &r.lblTime}};
    for (const auto& [label, text] : texts) {
        label->setText(*text);
    }
}

void frmPowerMeter::mnuSavu_Click()
{
    // Set before the dialog opens, so the count stays at 1 even when no file is chosen.
    Public_Trace_Header[0].TraceCount = 1;
    App_Main::ShowFileVersionWarning(this);
    QString path;
    QString title;
    File_IO::Save_Dialog(Public_Trace_Header[0].Designator, path, title, PowerMeterSaveFilter, QString());
    if (path.isEmpty()) {
        return;
    }
    // The caption names the file that holds the reading: a file that was not written holds none.
    if (File_IO::Write_Dat_File(path) == 1) {
        setWindowTitle(path);
    }
}

// Hiding keeps the single instance and its texts, so the next reading reuses the same window.
void frmPowerMeter::mnuExit_Click()
{
    hide();
}

frmPowerMeter& PowerMeterWindow()
{
    static frmPowerMeter* window = new frmPowerMeter;
    return *window;
}

namespace KorvCapture {

void Present_Power_Meter_Reading()
{
    frmPowerMeter& window = PowerMeterWindow();
    // The labels are loaded before the test below, so a window that is already open follows the
    // new reading even when the capture goes to the store or to a file.
    window.Load_Readout();
    if (Capture_To_Store == 1.0 || Save_Selected_As_Dat == 1.0) {
        return;
    }
    // Placed before it is shown, so it does not first appear elsewhere; a window the user has
    // dragged away returns to this spot with each reading shown.
    window.move(ui::twipsToPixels(ShownLeftTwips), ui::twipsToPixels(ShownTopTwips));
    window.show();
}

} // namespace KorvCapture
