/*
 * Carries out OK in the plot properties dialog. The path starts in cmdOK_Click, which checks the
 * number boxes, converts the amplitude unit, and writes the titles, limit, scale, markers and
 * footer choices into element 0 of the public header store. That record then goes to the window,
 * and the window converts its traces to the chosen display mode and distance unit before the last
 * redraw. The order matters because the conversions work on the window's copy, so edits still
 * waiting in the public record have to reach it first.
 */
#include "frmGraphProp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <AmplitudeUnitConversion.h>
#include <App_Main.h>
#include <DialogValues.h>
#include <KorvMath.h>
#include <MarkerFields.h>
#include <MeasModes.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <OneOf.h>
#include <RequestValues.h>
#include <TraceStore.h>
#include <TraceWindow.h>
#include <WindowPools.h>
#include <algorithm>
#include <array>
#include <frmMain.h>

namespace graphpropapply {

constexpr qsizetype StoredTitleLength = 80;
constexpr qint16 SmithChartMode = 3;
constexpr double LowestReflectionBottom = -60;
constexpr double MaxDbPerDivision = 15;
constexpr double FeetPerMetre = 3.28084;
constexpr double MetresPerFoot = 0.3048;

const char* const LimitMessage = "The limit value that you have entered";
const char* const ScaleMessage = "The sacle value(s) that you have entered";
const char* const MarkerMessage = "The marker value(s) that you have entered";

void showEntryError(const char* firstLine)
{
    ui::MsgBox(
        QString::fromLatin1(firstLine) + QStringLiteral("\ris invalid.\rPlease check and re-enter again."),
        ui::vbOKOnly, QStringLiteral("Plot Properties Error"));
}

// Gives an empty optional when the trimmed text is not a number. numbersRead uses that to refuse
// OK, and the later steps can therefore fall back to 0 without asking again.
std::optional<double> boxNumber(const QLineEdit* box)
{
    return text::parseUserNumber(box->text().trimmed());
}

// Narrows the entry to single precision before it is widened again, so the scale steps compare and
// store the value as a single would hold it.
double boxSingle(const QLineEdit* box)
{
    return static_cast<float>(boxNumber(box).value_or(0));
}

// A firmware text that is no number passes no version test.
bool firmwareAtLeast(const TraceHeader& record, double version)
{
    const std::optional<double> number = text::parseNumber(record.FirmwareVersion.trimmed());
    return number && *number >= version;
}

// The position of a unit among "dBm", "dBV", "dBmV", "dBuV" by the stored six characters.
qint16 decibelUnitOf(const TraceHeader& record)
{
    // The comparison includes the trailing blanks, so each name must stay padded to six
    // characters. A unit outside this list, such as volts, gives -1.
    const std::array<const char*, 4> units {"dBm   ", "dBV   ", "dBmV  ", "dBuV  "};
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (record.MeasUnit.text() == QLatin1String(units[i]))
            return static_cast<qint16>(i);
    }
    return -1;
}

// Models whose unit change the final redraw shows alone.
bool drawsUnitChangeOnce(const TraceHeader& record)
{
    const QString model = record.Model.rightTrimmed();
    for (const char* name : {"VQ3645E", "VK5093E", "R625G", "R984G", "VK5093", "VK5093F"}) {
        if (model == QLatin1String(name))
            return true;
    }
    return false;
}

// A window's trace count as stored in files and records, held to the store's ten slots.
qint16 heldTraceCount(TraceWindow& window)
{
    // A count of 0 becomes 1 and a count of 14 becomes 10, so the conversion loops visit at least
    // the first trace and do not index past the store.
    return std::clamp<qint16>(window.get_num_traces(), 1, static_cast<qint16>(TraceSlots));
}

// Rounds to three decimals by writing the number out and reading it back, so the record holds the
// same digits that a three-place display shows.
double roundedLoss(double loss)
{
    return text::val(text::formatPicture(loss, u"##0.000"));
}

} // namespace graphpropapply

// Runs from the OK button and from Enter. A refused entry returns before accept, which leaves the
// dialog open with its boxes as typed; without a window nothing happens at all.
void frmGraphProp::cmdOK_Click()
{
    using namespace graphpropapply;
    if (!active_)
        return;
    TraceHeader& record = Public_Trace_Header[0];
    Last_Dialog_Code = 1.0;
    Date_Reformat_Request = 1.0;
    // A source of 2.0 means a key was pressed in the limit box, and it survives this step. Any
    // other source is set afresh from the measurement mode.
    if (Limit_Value_Source != 2.0)
        Limit_Value_Source = record.MeasMode == measmode::Spectrum ? 0 : 1.0;
    // The stored text is compared at its padded width of ten, so a blank field is ten spaces and
    // not an empty string. The same padding explains the model name with trailing blanks below.
    if (record.Model.text() == QString(10, QLatin1Char(' ')))
        record.Model = "VK";
    if (record.FirmwareVersion.text() == QString(10, QLatin1Char(' ')))
        record.FirmwareVersion = "007";
    if (firmwareAtLeast(record, 1.41) && record.Model.text() == QLatin1String("VK5093E   "))
        Redraw_Reset_Flag = 1.0;

    // The entries are checked before the unit change, so a refused OK converts nothing.
    if (!numbersRead())
        return;
    applyAmplitudeUnit();

    record.MainTitle = txtMainTitle->text().trimmed().left(StoredTitleLength);
    record.SubTitle = txtSubTitle->text().trimmed().left(StoredTitleLength);
    record.ThickLines = optThickLines[0]->isChecked() ? 0 : -1;
    // Just the single limit line takes its value from the box. For the other two options the
    // record keeps the status that optLimit_Click gave it.
    if (optLimit[1]->isChecked()) {
        if (!(Limit_Value_Source == 2.0 && Units_Combo_Touched == 0))
            Limit_Value_Source = 1.0;
        record.LimitValue = boxNumber(txtLimit).value_or(0);
        record.LimitStatus = LIMIT_SINGLE_ON;
    }
    if (!applyScale())
        return;
    applyMarkers();
    applyFooter();

    const qint16 unit = chosenDistanceUnit();
    // Read before any conversion, since convertDistanceUnit needs the old unit to tell whether the
    // traces have to change.
    const qint16 unitBefore = record.DistanceUnit;
    // The loss goes with the header to the window, whose footer shows it.
    reexpressLossForDistanceUnit(unit);
    active_->Copy_Trace_Header_From_Public(0, 0);
    convertDisplayMode();
    convertDistanceUnit(unit, unitBefore);
    active_->Display_Graph_Now(0);

    // The window's document state lives in one of two pools, chosen by the kind of graph control
    // and indexed by the window's Tag. Marking the wrong pool would flag another document as
    // changed.
    const bool graph = active_->get_graph_control_type() == GCT_GRAPH;
    if (DocState* state = App_Main::Pool(graph ? WindowKind::NewPEGraph : WindowKind::NewPESmith)
                              .States(active_->Tag.toInt()))
        state->Modified = -1;
    accept();
    if (frmMain* main = App_Main::MainWindow())
        main->activateWindow();
}

// Tests the boxes whether or not they are enabled, in the order limit, scale, markers, and reports
// the first group that fails. An emptied box counts as invalid even when its option is off.
bool frmGraphProp::numbersRead()
{
    using namespace graphpropapply;
    if (!boxNumber(txtLimit)) {
        showEntryError(LimitMessage);
        return false;
    }
    if (!boxNumber(txtYMin) || !boxNumber(txtYMax)) {
        showEntryError(ScaleMessage);
        return false;
    }
    for (int n = 1; n <= Markers; ++n) {
        if (!boxNumber(txtMkrFreq[n])) {
            showEntryError(MarkerMessage);
            return false;
        }
    }
    return true;
}

void frmGraphProp::applyAmplitudeUnit()
{
    using namespace graphpropapply;
    TraceHeader& record = Public_Trace_Header[0];
    if (!isOneOf(record.MeasMode, {measmode::Spectrum, measmode::TrackingGenerator, measmode::FastTune}))
        return;
    // The load shows the current unit as edit text with no entry selected, so an index below 0
    // means that nothing was picked. Text typed over a picked entry no longer matches it and is
    // ignored too.
    const int picked = cboMeasUnits->currentIndex();
    if (picked < 0 || cboMeasUnits->currentText() != cboMeasUnits->itemText(picked))
        return;
    // The unit the trace has now, whatever the list showed at its latest focus.
    const qint16 before = decibelUnitOf(record);
    const auto after = static_cast<qint16>(picked);
    Old_Meas_Units = before;
    New_Meas_Units = after;
    if (before == after)
        return;
    // Mind the argument order: this call takes the old unit first, while ConvertAmplitudeUnits in
    // the loop takes the new one first.
    NewSPAMeasurementUnits(before, after);
    const qint16 traces = graphpropapply::heldTraceCount(*active_);
    // Each trace makes a round trip through the public store. The header of trace 0 is not fetched
    // again, because element 0 holds the dialog's pending edits and a fresh copy would overwrite
    // them; overlays fetch theirs and then take the unit fields from element 0.
    for (qint16 i = 0; i < traces; ++i) {
        if (i > 0)
            active_->Copy_Trace_Header_To_Public(i, i);
        active_->Copy_Trace_Data_To_Public(i, i);
        KorvMath::ConvertAmplitudeUnits(after, before, i);
        active_->Copy_Trace_Data_From_Public(i, i);
        if (i > 0) {
            TraceHeader& overlay = Public_Trace_Header[static_cast<std::size_t>(i)];
            overlay.AmplitudeUnit = record.AmplitudeUnit;
            overlay.MeasUnit = record.MeasUnit.text();
            overlay.YUnits = record.YUnits;
            active_->Copy_Trace_Header_From_Public(i, i);
        }
    }
    active_->Copy_Trace_Header_From_Public(0, 0);
    if (!drawsUnitChangeOnce(record))
        active_->Display_Graph_Now(0);
}

// Returns false only when a manual top is not above the bottom. In level modes the boxes hold a
// reference level and dB per division: reference 0 with 10 per division stores a maximum of 0 and
// a minimum of -100.
bool frmGraphProp::applyScale()
{
    using namespace graphpropapply;
    TraceHeader& record = Public_Trace_Header[0];
    if (optScaling[0]->isChecked()) {
        record.YStyle = -1;
        return true;
    }
    record.YStyle = 0;
    if (!isOneOf(record.MeasMode, {measmode::Spectrum, measmode::TrackingGenerator, measmode::FastTune})) {
        double bottom = boxSingle(txtYMin);
        const double top = boxSingle(txtYMax);
        if (top <= bottom) {
            ui::MsgBox(QStringLiteral("Scale Error!  Top value <= Bottom value.  Please input new values."),
                ui::vbOKOnly + ui::vbExclamation, QStringLiteral("SCALE ERROR"));
            return false;
        }
        record.ScaleMax = top;
        // For these three modes a bottom of -75 is stored as -60; other modes keep what was typed.
        if (bottom < LowestReflectionBottom
            && isOneOf(record.MeasMode, {measmode::ReturnLoss, measmode::Vswr, measmode::CableLoss}))
            bottom = LowestReflectionBottom;
        record.ScaleMin = bottom;
        return true;
    }
    // Whole steps only, with halves going to the even neighbour, so 2.5 becomes 2. The clamp then
    // turns 20 into 15, and 1 into 2 unless the instrument allows finer steps.
    double perDivision = static_cast<double>(text::roundHalfEven(boxSingle(txtYMin)));
    const bool finerSteps = (record.InstrumentFamily == 11 && firmwareAtLeast(record, 2.18))
        || isOneOf(record.InstrumentFamily, {17, 19, 22, 23, 25, 26});
    perDivision = std::clamp(perDivision, finerSteps ? 1.0 : 2.0, MaxDbPerDivision);
    const double reference = boxSingle(txtYMax);
    record.ScaleMax = reference;
    record.ScaleMin = reference - 10 * perDivision;
    return true;
}

void frmGraphProp::applyMarkers()
{
    TraceHeader& record = Public_Trace_Header[0];
    for (int n = 1; n <= Markers; ++n) {
        MarkerFields marker = markerFields(record, n);
        if (!ChkMkr[n]->isChecked()) {
            marker.on = MARKER_OFF;
            continue;
        }
        // An untouched marker keeps its stored point. Working the point out again from the box
        // could move it, because the box shows a rounded frequency.
        if (!Marker_Edited[n])
            continue;
        marker.on = MARKER_ON;
        marker.point
            = active_->GetArrayPointGivenPEGraphFreq(0, graphpropapply::boxNumber(txtMkrFreq[n]).value_or(0));
        // Reads the frequency back from the chosen point, so the record holds the position of a
        // real trace point and not the number typed.
        marker.freq = active_->GetFreqGivenArrayPoint(0, marker.point);
        // A list with nothing selected (its reference named the marker itself) means none.
        const int selected = MkrDeltaCombo[n]->currentIndex();
        const qint16 reference
            = selected < 0 ? 0 : static_cast<qint16>(MkrDeltaCombo[n]->itemData(selected).toInt());
        marker.deltaRef = reference;
        if (isMarkerNumber(reference) && reference != n) {
            markerFields(record, reference).on = MARKER_ON;
            Delta_Ref_Marker_On = reference;
        }
    }
}

// Stores 1 or 0, matching setFooterBox, which ticks a box for 1 alone. The two hidden boxes take
// part as well, so their stored choices pass through OK.
void frmGraphProp::applyFooter()
{
    TraceHeader& record = Public_Trace_Header[0];
    const auto shown = [](const QCheckBox* box) -> qint16 { return box->isChecked() ? 1 : 0; };
    record.ShowDtfParameters = shown(ChkPropvel);
    record.ShowMeasurements = shown(ChkACPR);
    record.ShowSubtitle = shown(ChkSubtitle);
    record.ShowOverlayIndicator = shown(chkOverlayIndicator);
    record.ShowImpedance = shown(chkImpedance);
    record.ShowCalStatus = shown(ChkCalStatus);
    record.ShowBiasTee = shown(ChkBiasTee);
    record.ShowModelSerial = shown(ChkKV);
    record.ShowTimeDate = shown(ChkTimeDate);
}

qint16 frmGraphProp::chosenDistanceUnit() const
{
    if (DistUnit[0]->isChecked())
        return DISTANCE_FEET;
    return DistUnit[1]->isChecked() ? DISTANCE_METRES : DISTANCE_TIME;
}

void frmGraphProp::reexpressLossForDistanceUnit(qint16 unit)
{
    using namespace graphpropapply;
    TraceHeader& record = Public_Trace_Header[0];
    if (record.DistanceUnit == unit || unit == DISTANCE_TIME)
        return;
    // The loss is held per unit of the trace's distance: per foot, or per metre.
    double& loss = isWaveguideMedium(record) ? record.WaveguideInsertLoss : record.InsertionLoss;
    // Going from feet to metres, 0.02 per foot gives 0.0656168 and is stored as 0.066; going back,
    // 0.066 gives 0.0201168 and is stored as 0.02.
    loss = roundedLoss(loss * (unit == DISTANCE_METRES ? FeetPerMetre : MetresPerFoot));
}

// Converts every held trace to the selected entry, even when that is the mode already shown. Smith
// chart windows are left alone.
void frmGraphProp::convertDisplayMode()
{
    using namespace graphpropapply;
    const int selected = ComboMeasMode->currentIndex();
    if (selected < 0 || active_->Measurement_Mode() == SmithChartMode)
        return;
    const auto mode = static_cast<qint16>(ComboMeasMode->itemData(selected).toInt());
    const qint16 traces = graphpropapply::heldTraceCount(*active_);
    for (qint16 i = 0; i < traces; ++i)
        active_->ConvertData(i, mode);
    // The conversion writes the title the chart showed before; a title typed now stays.
    const QString typed = txtMainTitle->text().trimmed().left(StoredTitleLength);
    if (typed != loadedMainTitle_.trimmed().left(StoredTitleLength)) {
        // Fetches the header again after the conversion, so that putting the typed title back does
        // not undo what the conversion changed in the window's copy.
        active_->Copy_Trace_Header_To_Public(0, 0);
        Public_Trace_Header[0].MainTitle = typed;
        active_->Copy_Trace_Header_From_Public(0, 0);
    }
}

void frmGraphProp::convertDistanceUnit(qint16 unit, qint16 unitBefore)
{
    if (Public_Trace_Header[0].MeasDomain != DOMAIN_DISTANCE || unitBefore == unit)
        return;
    const qint16 traces = graphpropapply::heldTraceCount(*active_);
    for (qint16 i = 0; i < traces; ++i)
        active_->ConvertDtfUnits(i, unit);
}
