/*
 * Fills the plot properties dialog from the active window's trace and answers its controls while
 * it is open. The constructor builds the widgets, loads them from element 0 of the public header
 * store and connects signals last, so the load calls the handlers it needs by hand. Tab, marker
 * and scale handlers change just the dialog's state, whereas the limit options also change the
 * window at once. For that reason the limit line is remembered at opening and given back by
 * reject. The values from OK are written by cmdOK_Click, which the key handling here can start as
 * well.
 */
#include "frmGraphProp.h"
#include "frmLimit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTabBar>
#include <QToolButton>

#include <App_Main.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <HelpFile.h>
#include <MainToolbars.h>
#include <MarkerFields.h>
#include <MeasModes.h>
#include <Numbers.h>
#include <RequestValues.h>
#include <ToolWindow.h>
#include <TraceDate.h>
#include <TraceStore.h>
#include <TraceWindow.h>
#include <algorithm>
#include <frmMain.h>
#include <optional>
#include <utility>
#include <vector>

namespace graphpropload {

// Indexed by page position, so the order must follow the tabs.
constexpr std::array<qint32, frmGraphProp::TabCount> PageHelpTopics {20, 21, 22, 23, 27};
constexpr qint16 SmithChartMode = 3;
constexpr double TransmissionTraceMode = 49;
constexpr qint16 FooterShown = 1;
constexpr double MarkerSpanBound = 0.0001;

// Counts from 1 and outlives the dialog, which is made anew each time. The value 0 means no tab
// has been asked for yet, and Form_Load turns it into 1.
qint16 openingTab = 0;

QString localeNumber(double value, const char* picture)
{
    return text::formatLocalePicture(value, QString::fromLatin1(picture));
}

// A single-precision value as its own shortest decimal, so that a pattern with many optional
// digits shows what the single holds and no binary tail.
double asSingle(double value)
{
    // The single nearest to 0.1 widens to 0.100000001490116; going through its shortest text gives
    // 0.1 instead.
    return text::singleText(static_cast<float>(value)).toDouble();
}

// The display-mode page for one kind of trace: the mode's name, the modes it may become and the
// amplitude units it may take.
struct DisplayModeRow
{
    QString name;
    std::vector<std::pair<QString, qint16>> modes;
    // The defaults suit a mode without an amplitude unit: the mode list is usable and the unit row
    // hidden. When decibelUnits is set the unit list gets four entries, otherwise unitText is
    // shown as it stands.
    bool modesEnabled = true;
    bool unitsVisible = false;
    bool unitsEnabled = false;
    bool decibelUnits = false;
    QString unitText;
};

// The order is a contract. The record's AmplitudeUnit indexes this list, and OK takes the position
// of the picked entry as the new unit, in the same order as decibelUnitOf.
const std::array<const char*, 4> DecibelUnits {"dBm", "dBV", "dBmV", "dBuV"};

// A transmission trace is tested first and shows dB whatever its stored unit. A linear display
// accepts just V or W and otherwise gives no row, so the page treats the trace like an unknown
// mode. Remaining traces may change their unit.
std::optional<DisplayModeRow> spectrumRow(const TraceHeader& record)
{
    DisplayModeRow row;
    row.modesEnabled = false;
    row.unitsVisible = true;
    // The stored unit is padded with blanks, which would defeat the comparisons below.
    const QString unit = QString(record.MeasUnit.text()).remove(QLatin1Char(' '));
    if (record.CapturedTraceMode == TransmissionTraceMode) {
        row.name = QStringLiteral("Transmission Measurement");
        row.unitText = QStringLiteral("dB");
    } else if (record.LinearDisplay == 1) {
        if (unit != QLatin1String("V") && unit != QLatin1String("W"))
            return std::nullopt;
        row.name = QStringLiteral("Spectrum Analyzer");
        row.unitText = unit;
    } else {
        row.name = QStringLiteral("Spectrum Analyzer");
        row.unitsEnabled = true;
        row.decibelUnits = std::find(DecibelUnits.begin(), DecibelUnits.end(), unit) != DecibelUnits.end();
    }
    row.modes = {{row.name, measmode::Spectrum}};
    return row;
}

DisplayModeRow singleModeRow(const char* name, qint16 mode)
{
    DisplayModeRow row;
    row.name = QString::fromLatin1(name);
    row.modes = {{row.name, mode}};
    return row;
}

DisplayModeRow trackingRow(const char* name, qint16 mode)
{
    DisplayModeRow row = singleModeRow(name, mode);
    row.modesEnabled = false;
    row.unitsVisible = true;
    row.unitsEnabled = true;
    row.decibelUnits = true;
    return row;
}

// None for a mode the dialog does not know.
std::optional<DisplayModeRow> displayModeRowOf(const TraceHeader& record)
{
    switch (record.MeasMode) {
    case measmode::ReturnLoss:
    case measmode::Vswr:
    case measmode::MilliRho: {
        DisplayModeRow row;
        // These three modes can be converted into one another, so each offers the full list and
        // differs only in the name shown as current.
        const std::vector<std::pair<QString, qint16>> reflection {
            {QStringLiteral("Return Loss"), measmode::ReturnLoss}, {QStringLiteral("VSWR"), measmode::Vswr},
            {QStringLiteral("milliRho"), measmode::MilliRho}};
        for (const auto& [name, mode] : reflection) {
            if (mode == record.MeasMode)
                row.name = name;
        }
        row.modes = reflection;
        return row;
    }
    case SmithChartMode:
        return singleModeRow("Smith Chart", SmithChartMode);
    case measmode::CableLoss:
        return singleModeRow("Cable/Waveguide Loss", measmode::CableLoss);
    case measmode::Gain:
        return singleModeRow("Gain/Insertion Loss", measmode::Gain);
    case measmode::CableLossTwoPort:
        return singleModeRow("Cable Loss - Two Port", measmode::CableLossTwoPort);
    case measmode::Spectrum:
        return spectrumRow(record);
    case measmode::TrackingGenerator:
        return trackingRow("Tracking Generator", measmode::TrackingGenerator);
    case measmode::FastTune:
        return trackingRow("Tracking Generator Fast Tune", measmode::FastTune);
    default:
        return std::nullopt;
    }
}

// In these modes the scale boxes mean reference level and dB per division, so loadScale has to
// turn the stored limits into that form.
bool isLevelMode(qint16 mode)
{
    return mode == measmode::Spectrum || mode == measmode::TrackingGenerator || mode == measmode::FastTune;
}

// The pattern of the six marker boxes.
const char* markerPattern(const TraceHeader& record)
{
    if (record.InstrumentFamily == 30 || record.InstrumentFamily == 31)
        return "#0.00000";
    // Rounds the span to five decimals before the test. A difference of 0.00010000000003 then
    // counts as 0.0001 and still gets the pattern with more digits.
    const double span
        = text::val(text::formatPicture(record.StopFrequency - record.StartFrequency, u"##.#####"));
    return span <= MarkerSpanBound ? "#0.00###" : "#0.00##";
}

void setFooterBox(QCheckBox* box, qint16 field)
{
    box->setChecked(field == FooterShown);
}

} // namespace graphpropload

// The four steps depend on this order. The load needs the widgets, and connecting last keeps the
// load's own setChecked and setCurrentIndex calls from running handlers before the record is
// ready.
frmGraphProp::frmGraphProp(TraceWindow* active, QWidget* parent)
    : QDialog(parent)
    , active_(active)
{
    setObjectName(QStringLiteral("frmGraphProp"));
    setWindowTitle(QStringLiteral("Plot Properties"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    watchKeys();
    Form_Load();
    connectHandlers();
}

void frmGraphProp::set_selected_tab(qint32 sel_tab)
{
    // Stored without a range check; Form_Load corrects a value outside 1 to 5 when the next dialog
    // opens.
    graphpropload::openingTab = static_cast<qint16>(sel_tab);
}

qint16 frmGraphProp::selectedTab()
{
    return graphpropload::openingTab;
}

void frmGraphProp::Form_Load()
{
    using namespace graphpropload;
    TraceHeader& record = Public_Trace_Header[0];
    Marker_Edited.fill(false);
    Fresh_Trace_Flag = 0;
    detectDateOrder();

    if (openingTab < 1 || openingTab > TabCount)
        openingTab = 1;
    TabStrip1->setCurrentIndex(openingTab - 1);
    // Called directly because the tab bar's signal is not connected yet.
    showTab(openingTab);

    if (active_) {
        // Taken before loadLimit, whose handlers may already switch the window's limit line.
        // Reading these later would make Cancel restore the dialog's own change.
        openingLimitStatus_ = active_->get_limit_status();
        openingLimitValue_ = active_->get_limit_value();
        active_->Copy_Trace_Header_To_Public(0, 0);
    }
    openingDisplayedLimit_ = Displayed_Limit_Value;

    // OK compares the box with this text to decide whether a title was typed or the one written by
    // the mode conversion should stand.
    loadedMainTitle_ = record.MainTitle;
    txtMainTitle->setText(record.MainTitle);
    txtSubTitle->setText(record.SubTitle);
    optThickLines[record.ThickLines == -1 ? 1 : 0]->setChecked(true);

    loadLimit();

    // Fixes the size at the layout's wish but at least 560 wide: a hint of 500 by 300 becomes 560
    // by 300.
    setFixedSize(sizeHint().expandedTo(QSize(560, 0)));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    loadMarkers();
    loadDisplayMode();
    // Has to follow loadDisplayMode, because it also selects the trace's mode in the list that
    // step fills.
    loadScale();
    loadFooterAndDistance();
    // loadMarkers calls ChkMkr_Click, which marks a marker as edited. Clearing the marks again
    // means OK recomputes just the markers the user touches.
    Marker_Edited.fill(false);
    // A redraw by the limit options may have chosen the order for a date in none of them.
    showDateOrder();
}

// Recognises the date's order by a round trip: the text is read, written out in a candidate
// pattern and compared with itself. The tests do not stop at the first match, so for a date that
// fits several orders the last switch is the later one in the table, month first after day first.
void frmGraphProp::detectDateOrder()
{
    Plot_Date_Order = PlotDateOrder::Unset;
    const QString date = Public_Trace_Header[0].StampDate.rightTrimmed();
    const std::array<std::pair<std::array<DatePattern, 2>, PlotDateOrder>, 3> tests {{
        {{DatePattern::YearMonthDay, DatePattern::YearMonthNameDay}, PlotDateOrder::YearFirst},
        {{DatePattern::DayMonthYear, DatePattern::DayMonthNameYear}, PlotDateOrder::DayFirst},
        {{DatePattern::MonthDayYear, DatePattern::MonthNameDayYear}, PlotDateOrder::MonthFirst},
    }};
    for (const auto& [patterns, order] : tests) {
        for (DatePattern pattern : patterns) {
            if (Read_Trace_Date(date) && Format_Trace_Date(date, pattern) == date)
                Switch_Plot_Date_Order(order);
        }
    }
    showDateOrder();
}

// Leaves all three buttons off when the order is unset or none of these.
void frmGraphProp::showDateOrder()
{
    const std::array<std::pair<QRadioButton*, PlotDateOrder>, 3> buttons {
        {{optmdy, PlotDateOrder::MonthFirst}, {optdmy, PlotDateOrder::DayFirst},
            {optymd, PlotDateOrder::YearFirst}}};
    for (const auto& [button, order] : buttons) {
        // An exclusive button cannot be switched off while it is the one on.
        button->setAutoExclusive(false);
        button->setChecked(Plot_Date_Order == order);
        button->setAutoExclusive(true);
    }
}

// Expects a tab from 1 to 5; it indexes the help topics without a check. F1 uses the topic stored
// here.
void frmGraphProp::showTab(qint16 tab)
{
    pages_->setCurrentIndex(tab - 1);
    helpTopic_ = graphpropload::PageHelpTopics[static_cast<std::size_t>(tab - 1)];
}

void frmGraphProp::loadLimit()
{
    using namespace graphpropload;
    TraceHeader& record = Public_Trace_Header[0];
    if (frmMain* main = App_Main::MainWindow()) {
        QLineEdit* toolbarBox = main->toolbars().txtLimit;
        if (toolbarBox->text().isEmpty())
            toolbarBox->setText(QStringLiteral(".00"));
        // When the toolbar box shows something other than the displayed limit, the source is reset
        // to 0, and the record's own limit value is shown below. The text MULTI is exempt, as it
        // is no number to compare.
        if (toolbarBox->text() != QLatin1String("MULTI")
            && toolbarBox->text() != localeNumber(Displayed_Limit_Value, "##.00"))
            Limit_Value_Source = 0;
    }
    double shown = record.LimitValue;
    if (Limit_Value_Source == 1.0 && record.LimitStatus != LIMIT_SEGMENTED_ON)
        shown = Displayed_Limit_Value;
    txtLimit->setText(localeNumber(asSingle(shown), "0.0##"));

    cmdLimitEdit->setEnabled(false);
    switch (record.LimitStatus) {
    case LIMIT_NONE:
    case LIMIT_SINGLE_OFF:
    case LIMIT_SEGMENTED_OFF:
        optLimit[0]->setChecked(true);
        // The handler is called by hand since nothing is connected yet. The three off states share
        // this option, and a status outside the list leaves every option unselected.
        optLimit_Click(0);
        break;
    case LIMIT_SINGLE_ON:
        optLimit[1]->setChecked(true);
        optLimit_Click(1);
        break;
    case LIMIT_SEGMENTED_ON:
        optLimit[2]->setChecked(true);
        optLimit_Click(2);
        break;
    default:
        break;
    }
}

// Works in three passes: positions and buttons first, then enabling by button state, then the
// reference lists. The last pass comes after the enabling so that it can disable the lists again
// for a Smith chart.
void frmGraphProp::loadMarkers()
{
    using namespace graphpropload;
    TraceHeader& record = Public_Trace_Header[0];
    lblMkrs->setText(
        (record.MeasDomain == DOMAIN_DISTANCE ? QStringLiteral("Distance(") : QStringLiteral("Frequency("))
        + record.XUnit.trimmed() + QStringLiteral(")"));
    const char* pattern = markerPattern(record);
    for (int n = 1; n <= Markers; ++n) {
        MarkerFields marker = markerFields(record, n);
        // The shown position is worked out from the stored point, not taken from the stored
        // frequency, so box and trace agree. Without a window it is 0.
        marker.freq = active_ ? active_->GetFreqGivenArrayPoint(0, marker.point) : 0;
        txtMkrFreq[n]->setText(localeNumber(marker.freq, pattern));
        if (marker.on == MARKER_ON) {
            ChkMkr[n]->setChecked(true);
            ChkMkr_Click(n);
        }
    }
    for (int n = 1; n <= Markers; ++n) {
        txtMkrFreq[n]->setEnabled(ChkMkr[n]->isChecked());
        MkrDeltaCombo[n]->setEnabled(ChkMkr[n]->isChecked());
    }
    for (int n = 1; n <= Markers; ++n) {
        QComboBox* list = MkrDeltaCombo[n];
        list->clear();
        list->addItem(QStringLiteral("NONE"), 0);
        // A marker cannot refer to itself, so its own entry is left out and positions no longer
        // equal marker numbers. In the list of M2, position 2 is M3; that is why the number
        // travels as item data.
        for (int m = 1; m <= Markers; ++m) {
            if (m != n)
                list->addItem(QStringLiteral("M%1").arg(m), m);
        }
        const qint16 reference = markerFields(record, n).deltaRef;
        // A reference out of range or to the marker itself selects nothing, and applyMarkers
        // stores such a list as 0.
        const bool listed = reference >= 0 && reference <= Markers && reference != n;
        list->setCurrentIndex(listed ? list->findData(reference) : -1);
        if (record.MeasMode == SmithChartMode) {
            list->setCurrentIndex(0);
            list->setEnabled(false);
        }
    }
}

// Turns the record into one row of settings and applies it to the page. A record without a row
// leaves the mode list empty and disabled, so convertDisplayMode later finds no selection and
// converts nothing.
void frmGraphProp::loadDisplayMode()
{
    using namespace graphpropload;
    TraceHeader& record = Public_Trace_Header[0];
    ComboMeasMode->clear();
    lblDomain->setText(record.MeasDomain != 0 && record.MeasDomain != 2
            ? QStringLiteral("Domain : Distance-to-fault (DTF)")
            : QStringLiteral("Domain : Frequency Domain"));
    if (record.MeasMode == measmode::Spectrum && record.TransmissionCal.isEmpty())
        record.TransmissionCal = QStringLiteral("100");
    const std::optional<DisplayModeRow> row = displayModeRowOf(record);
    cboMeasUnits->clear();
    if (!row) {
        // A mode the dialog does not know: nothing to change it to.
        ComboMeasMode->setEnabled(false);
        lblMeasUnits->hide();
        cboMeasUnits->hide();
        return;
    }
    LblDisplayMode->setText(QStringLiteral("Display Mode : ") + row->name);
    for (const auto& [name, mode] : row->modes)
        ComboMeasMode->addItem(name, mode);
    ComboMeasMode->setEnabled(row->modesEnabled);
    if (row->decibelUnits) {
        for (const char* unit : DecibelUnits)
            cboMeasUnits->addItem(QString::fromLatin1(unit));
        // An AmplitudeUnit of 2 shows dBmV; a value outside the four entries shows an empty text
        // instead of reading past the list.
        const bool known = record.AmplitudeUnit >= 0 && record.AmplitudeUnit < cboMeasUnits->count();
        // The trace's unit is shown as text: only the user's pick selects an entry.
        cboMeasUnits->setCurrentIndex(-1);
        cboMeasUnits->setEditText(known ? cboMeasUnits->itemText(record.AmplitudeUnit) : QString());
    } else {
        // The list has no entries here, so its index stays below 0 and OK leaves the amplitude
        // unit alone.
        cboMeasUnits->setEditText(row->unitText);
    }
    lblMeasUnits->setVisible(row->unitsVisible);
    cboMeasUnits->setVisible(row->unitsVisible);
    lblMeasUnits->setEnabled(row->unitsEnabled);
    cboMeasUnits->setEnabled(row->unitsEnabled);
}

void frmGraphProp::loadScale()
{
    using namespace graphpropload;
    const TraceHeader& record = Public_Trace_Header[0];
    float low = static_cast<float>(record.ScaleMin);
    float high = static_cast<float>(record.ScaleMax);
    if (isLevelMode(record.MeasMode)) {
        lblYMax->setText(QStringLiteral("Ref. Level :"));
        lblYMin->setText(QStringLiteral("dB / Div. :"));
        // The inverse of applyScale: limits of 0 and -100 show a reference level of 0 and 10 dB
        // per division.
        txtYMin->setText(localeNumber(asSingle((high - low) / 10.0f), "0.0##################"));
    } else {
        lblYMax->setText(QStringLiteral("Top :"));
        lblYMin->setText(QStringLiteral("Bottom  :"));
        // Limits stored the wrong way round are shown swapped, so that the larger one stands in
        // the top box.
        if (!(low < high))
            std::swap(low, high);
        txtYMin->setText(localeNumber(asSingle(low), "0.00"));
    }
    txtYMax->setText(localeNumber(asSingle(high), "0.00"));
    const int scaling = record.YStyle == -1 ? 0 : 1;
    optScaling[scaling]->setChecked(true);
    optScaling_Click(scaling);

    if (ComboMeasMode->count() > 0)
        ComboMeasMode->setCurrentIndex(0);
    // The first entry is just a fallback; the entry whose data equals the trace's mode wins. OK
    // hands the selected mode to the conversion, so this selection makes an unchanged list keep
    // the mode.
    for (int i = 0; i < ComboMeasMode->count(); ++i) {
        if (ComboMeasMode->itemData(i).toInt() == record.MeasMode)
            ComboMeasMode->setCurrentIndex(i);
    }
}

void frmGraphProp::loadFooterAndDistance()
{
    using namespace graphpropload;
    const TraceHeader& record = Public_Trace_Header[0];
    setFooterBox(ChkPropvel, record.ShowDtfParameters);
    setFooterBox(ChkACPR, record.ShowMeasurements);
    setFooterBox(ChkSubtitle, record.ShowSubtitle);
    setFooterBox(chkOverlayIndicator, record.ShowOverlayIndicator);
    setFooterBox(chkImpedance, record.ShowImpedance);
    setFooterBox(ChkCalStatus, record.ShowCalStatus);
    setFooterBox(ChkBiasTee, record.ShowBiasTee);
    setFooterBox(ChkKV, record.ShowModelSerial);
    setFooterBox(ChkTimeDate, record.ShowTimeDate);
    const int unit = record.DistanceUnit == DISTANCE_FEET ? 0
        : record.DistanceUnit == DISTANCE_METRES          ? 1
                                                          : 2;
    DistUnit[unit]->setChecked(true);
    // Outside the distance domain the options stay checked but cannot be changed.
    for (QRadioButton* button : DistUnit)
        button->setEnabled(record.MeasDomain == DOMAIN_DISTANCE);
}

// The paired options use toggled, which also fires for the button going off, hence the test for
// on. Date buttons and reference lists use clicked and activated instead, which respond to the
// user and not to setChecked or setCurrentIndex, so showing a value does not count as a choice.
void frmGraphProp::connectHandlers()
{
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmGraphProp::TabStrip1_Click);
    for (int i = 0; i < 3; ++i) {
        connect(optLimit[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optLimit_Click(i);
        });
    }
    for (int i = 0; i < 2; ++i) {
        connect(optScaling[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optScaling_Click(i);
        });
    }
    for (int n = 1; n <= Markers; ++n) {
        connect(ChkMkr[n], &QToolButton::clicked, this, [this, n] { ChkMkr_Click(n); });
        connect(MkrDeltaCombo[n], &QComboBox::activated, this, [this, n] { Marker_Edited[n] = true; });
    }
    const std::array<std::pair<QRadioButton*, PlotDateOrder>, 3> dates {{{optmdy, PlotDateOrder::MonthFirst},
        {optdmy, PlotDateOrder::DayFirst}, {optymd, PlotDateOrder::YearFirst}}};
    for (const auto& [button, order] : dates)
        connect(button, &QRadioButton::clicked, this, [order] { Switch_Plot_Date_Order(order); });
    connect(cmdLimitEdit, &QPushButton::clicked, this, [this] {
        frmLimit editor(this);
        ui::ExecBesideToolWindows(editor);
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmGraphProp::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGraphProp::reject);
}

void frmGraphProp::TabStrip1_Click(int index)
{
    // The bar counts from 0 and the stored tab from 1. Storing it here makes the next opening
    // return to the page last shown.
    graphpropload::openingTab = static_cast<qint16>(index + 1);
    showTab(graphpropload::openingTab);
}

// Updates the record for the chosen option and, for the two line options, the window too.
// Switching off changes the record alone, and the window hears of it at OK.
void frmGraphProp::optLimit_Click(int index)
{
    TraceHeader& record = Public_Trace_Header[0];
    const auto enableValue = [this](bool value, bool edit) {
        lblLimit->setEnabled(value);
        txtLimit->setEnabled(value);
        cmdLimitEdit->setEnabled(edit);
    };
    switch (index) {
    case 0:
        if (record.LimitStatus == LIMIT_SINGLE_OFF
            || (record.LimitStatus < LIMIT_NONE || record.LimitStatus > LIMIT_SEGMENTED_ON))
            return;
        // Keeps the kind of line when it goes off, so a single line becomes single off and a
        // segmented one segmented off. The other off states stay as they are.
        if (record.LimitStatus == LIMIT_SINGLE_ON)
            record.LimitStatus = LIMIT_SINGLE_OFF;
        else if (record.LimitStatus == LIMIT_SEGMENTED_ON)
            record.LimitStatus = LIMIT_SEGMENTED_OFF;
        enableValue(false, false);
        break;
    case 1:
        Redraw_Reset_Flag = 1.0;
        // Turns the segmented line off in the window before the record is set to a single line.
        // The value itself follows at OK, from the box.
        if (active_)
            active_->set_limit_status(LIMIT_SEGMENTED_OFF, 0);
        record.LimitStatus = LIMIT_SINGLE_ON;
        enableValue(true, false);
        break;
    default: {
        if (active_)
            active_->set_limit_status(LIMIT_SINGLE_OFF, record.LimitValue);
        // The option alone does not switch the line on: the status becomes on when at least one
        // segment is on, and stays off for a record whose segments are all off.
        record.LimitStatus = LIMIT_SEGMENTED_OFF;
        for (const LimitSegment& segment : record.LimitSegments) {
            if (segment.SegmentOn == 1)
                record.LimitStatus = LIMIT_SEGMENTED_ON;
        }
        enableValue(true, true);
        break;
    }
    }
}

void frmGraphProp::optScaling_Click(int index)
{
    const bool manual = index == 1;
    for (QWidget* widget : {static_cast<QWidget*>(txtYMax), static_cast<QWidget*>(txtYMin),
             static_cast<QWidget*>(lblYMax), static_cast<QWidget*>(lblYMin)})
        widget->setEnabled(manual);
}

// Also called by the load, which clears the edited mark afterwards. The reference list stays
// disabled for a Smith chart even when the marker is on.
void frmGraphProp::ChkMkr_Click(int n)
{
    Marker_Edited[n] = true;
    const bool down = ChkMkr[n]->isChecked();
    txtMkrFreq[n]->setEnabled(down);
    MkrDeltaCombo[n]->setEnabled(down && Public_Trace_Header[0].MeasMode != graphpropload::SmithChartMode);
}

// Sees the events of the dialog's child widgets, records which values the user has touched, and
// decides what Enter and Esc do. Returning true ends the event here, before the control gets it.
bool frmGraphProp::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // The editable list passes its focus to an inner edit field, so both are tested.
        // cmdOK_Click reads this flag when it settles where the limit value comes from.
        if (watched == cboMeasUnits || watched == cboMeasUnits->lineEdit())
            Units_Combo_Touched = 1.0;
        break;
    case QEvent::FocusOut:
        if (watched == ChkPropvel || std::find(DistUnit.begin(), DistUnit.end(), watched) != DistUnit.end())
            Props_DTF_Edited = 1.0;
        break;
    case QEvent::MouseButtonRelease: {
        const std::array<std::pair<QObject*, QLineEdit*>, 3> labelBoxes {
            {{lblLimit, txtLimit}, {lblYMax, txtYMax}, {lblYMin, txtYMin}}};
        for (const auto& [label, box] : labelBoxes) {
            // Lets a click on a caption put the cursor in its box, unless the box is disabled.
            if (watched == label && box->isEnabled())
                box->setFocus(Qt::MouseFocusReason);
        }
        break;
    }
    case QEvent::KeyPress: {
        // Comes before the Enter test on purpose: Enter pressed in a marker's box marks that
        // marker as edited first, and the OK it starts then takes the box's value.
        for (int n = 1; n <= Markers; ++n) {
            if (watched == txtMkrFreq[n])
                Marker_Edited[n] = true;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool escape = key == Qt::Key_Escape;
        const bool keyed
            = std::find(keyedControls_.begin(), keyedControls_.end(), watched) != keyedControls_.end();
        if ((enter || escape) && keyed) {
            if (enter)
                cmdOK_Click();
            else
                reject();
        }
        if (watched == txtLimit)
            Limit_Value_Source = 2.0;
        // Elsewhere the two keys mean nothing, and they do not reach the dialog either.
        return enter || escape;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Receives keys that a control passed on, and those pressed while the dialog itself has the focus,
// since the filter sits on the children and not on the dialog. F1 opens the help topic of the
// current page.
void frmGraphProp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        HelpFile::show(helpTopic_);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (!enter && !escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The controls keep these two keys to themselves: here they are the dialog's own.
    if (enter)
        cmdOK_Click();
    else
        reject();
}

// Compares the window with its state at opening and restores the limit line only if something
// differs, so a plain Cancel does not set it again. The restored source of 1.0 goes with the
// displayed value put back just before it.
void frmGraphProp::reject()
{
    const bool changed = active_
        && (active_->get_limit_status() != openingLimitStatus_
            || active_->get_limit_value() != openingLimitValue_
            || Displayed_Limit_Value != openingDisplayedLimit_);
    if (changed) {
        // The window's guard takes the state from the record while the record's line is on.
        Public_Trace_Header[0].LimitStatus = openingLimitStatus_;
        Displayed_Limit_Value = openingDisplayedLimit_;
        Limit_Value_Source = 1.0;
        active_->set_limit_status(openingLimitStatus_, openingLimitValue_);
    }
    QDialog::reject();
}
