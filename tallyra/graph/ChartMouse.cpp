/*
 * Handles the mouse on the graph window's chart: readout under the cursor, popup menu, overlay
 * drag, limit and marker drags, and zoom. A press copies the window's traces to the public store,
 * which the menu and other code read, and may arm a drag. Each move then updates the pointer shape
 * and readout and carries the armed drag along, and the release drops it. Pointer shape and limit
 * drag are linked through customPointer_, which a move sets and the next press reads. Spectrum
 * spans of 20 Hz or less are turned back from zooming.
 */
#include "GraphGlobals.h"
#include "frmNewPEGraph.h"

#include <QMenu>

#include <App_Main.h>
#include <ChartCommands.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <DragIcons.h>
#include <MainMenus.h>
#include <MarkerReadoutFormats.h>
#include <MeasModes.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <OneOf.h>
#include <ProgramInfo.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <StatusPanels.h>
#include <algorithm>
#include <cmath>
#include <frmMain.h>

namespace {

constexpr qint16 MouseOverlay = 2;
constexpr int NoZoom = 0;
// Spans of 20 Hz and less, in MHz, cannot be zoomed.
constexpr double NarrowSpan = 0.00002;
// Altitudes that mean the trace was taken without a GPS position.
constexpr double NoAltitude = 0;
constexpr double NoAltitudeMarker = 35536;

bool isLinearReadoutFamily(qint16 family)
{
    return isOneOf(family, {11, 17, 19, 22, 23, 25, 26});
}

// A formatted number as the user reads it; nothing for a value that has no text.
std::optional<QString> shownValue(double value, const QString& pattern)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return text::formatLocalePicture(value, pattern);
}

// "N" or "E" and the degrees from the recorded position, the minutes with the point's offset.
QString gpsText(qint32 raw, double offset, QChar negative, QChar positive)
{
    const QChar hemisphere = raw < 1 ? negative : positive;
    // The raw position holds degrees in its millions and minutes times 10000 below them: 37123456
    // with offset 0 gives 37 degrees and 12.3456 minutes. A raw value of 0 takes the negative
    // letter.
    const double degrees = std::floor(std::abs(static_cast<double>(raw)) / 1000000);
    const qint64 whole = text::roundHalfEven(std::abs(static_cast<double>(raw) + offset));
    const double minutes = static_cast<double>(whole % 1000000) / 10000;
    return hemisphere + text::plainNumberText(degrees) + QChar(0x00B0)
        + text::toLocaleSeparator(text::plainNumberText(minutes)) + QLatin1Char('\'');
}

} // namespace

void frmNewPEGraph::Connect_Chart_Mouse()
{
    connect(Pegraph, &chart::ChartWidget::mouseDown, this, &frmNewPEGraph::Chart_MouseDown);
    connect(Pegraph, &chart::ChartWidget::mouseMoved, this, &frmNewPEGraph::Chart_MouseMove);
    connect(Pegraph, &chart::ChartWidget::mouseUp, this, &frmNewPEGraph::Chart_MouseUp);
    connect(Pegraph, &chart::ChartWidget::zoomCompleted, this, &frmNewPEGraph::Chart_ZoomCompleted);
    connect(Pegraph, &chart::ChartWidget::verticalLinePicked, this, &frmNewPEGraph::Chart_VerticalLinePicked);
    connect(Pegraph, &chart::ChartWidget::horizontalLinePicked, this, &frmNewPEGraph::Chart_LimitPicked);
    connect(Pegraph, &chart::ChartWidget::chartDragEntered, this, &frmNewPEGraph::Chart_DragOver);
    connect(Pegraph, &chart::ChartWidget::chartDropped, this,
        [this](const QString& tag) { Chart_DragDrop(tag); });
}

bool frmNewPEGraph::Is_Narrow_Span() const
{
    if (Public_Trace_Header[0].MeasMode != measmode::Spectrum)
        return false;
    const chart::ChartModel& chart = Pegraph->model();
    const double span = chart.number(chart::XAxisMaximum) - chart.number(chart::XAxisMinimum);
    // Rounding to eight decimals removes floating-point noise from the subtraction, so
    // 0.0000200000001 still counts as 0.00002. A span that rounds to 0 or has no number text is
    // not treated as narrow.
    const double shown = text::parseNumber(text::formatPicture(span, u"0.00######")).value_or(0);
    return shown != 0 && shown <= NarrowSpan;
}

void frmNewPEGraph::Undo_Narrow_Zoom()
{
    graphZoomed_ = false;
    Pegraph->model().put(chart::Zoomed, false);
    // The unzoom command works on a trace window: the active one, or this window when there is no
    // main window or no active child.
    frmMain* main = App_Main::MainWindow();
    TraceWindow* active = main ? main->ActiveForm() : nullptr;
    chartcommands::mnuPopUp1UnZoom_Click(active ? active : this);
}

void frmNewPEGraph::Chart_MouseDown(int button)
{
    TraceHeader& own = traces().Local_Trace_Header[0];
    if (Is_Narrow_Span()) {
        Undo_Narrow_Zoom();
    } else {
        // A TraceCount of 0 still copies slot 0, and a count above the number of slots is cut to
        // it, so the loop stays inside both stores.
        const qint16 count = std::clamp<qint16>(own.TraceCount, 1, TraceSlots);
        for (qint16 k = 0; k < count; ++k) {
            Copy_Trace_Data_To_Public(k, k);
            Copy_Trace_Header_To_Public(k, k);
        }
    }
    TraceHeader& current = Public_Trace_Header[0];

    if (button == chart::ButtonRight) {
        Date_Reformat_Request = 1.0;
        // In watts or volts on these families a message takes the place of the popup menu.
        const QString unit = current.MeasUnit.trimmed();
        if ((unit == QLatin1String("W") || unit == QLatin1String("V"))
            && isLinearReadoutFamily(current.InstrumentFamily)) {
            ui::MsgBox(
                QStringLiteral("This feature will be supported for Linear display in the next release of "
                               "Tallyra, Sorry for the inconvenience"),
                ui::vbOKOnly + ui::vbInformation, App_Main::ProgramTitle);
        } else if (frmMain* main = App_Main::MainWindow()) {
            main->menus().mnuPopup1->popup(Pegraph->mapToGlobal(Pegraph->model().lastMousePixel()));
        }
        // Takes back the 1 that Chart_MouseMove sets. popup() does not wait for a choice, so this
        // runs while the menu is still open. With 0 here, the date and loss line does not take
        // over a loss edited in the properties.
        Limit_Value_Source = 0.0;
        return;
    }
    if (button != chart::ButtonLeft)
        return;
    if (Right_Mouse_Func == MouseOverlay) {
        Pegraph->setDragIcon(imlDragIcons(1));
        if (current.MeasMode == 9 || current.MeasMode == 10 || current.MeasMode == 11)
            current.AmplitudeUnit = own.AmplitudeUnit;
        Pegraph->startDrag();
        return;
    }
    // Only a single limit that is on can be dragged; the milliRho pointer alone starts nothing.
    if (customPointer_ && own.LimitStatus == LIMIT_SINGLE_ON) {
        // customPointer_ dates from the last mouse move, so the press relies on Apply_Pointer_Rule
        // having found the cursor on the limit. The zoom style is switched off so that the drag
        // moves the limit instead of selecting an area.
        Pegraph->model().put(chart::ZoomStyle, NoZoom);
        Limit_Drag_Active = true;
    }
}

void frmNewPEGraph::Chart_LimitPicked()
{
    // A second way to arm the drag, through the chart's own line picking; the moves that follow do
    // the dragging.
    if (traces().Local_Trace_Header[0].LimitStatus == LIMIT_SINGLE_ON)
        Limit_Drag_Active = true;
}

QPointF frmNewPEGraph::Cursor_Graph_Position() const
{
    return Pegraph->pixelToGraph(QPointF(Pegraph->model().lastMousePixel()));
}

qint16 frmNewPEGraph::Nearest_Point(double fx)
{
    const TraceHeader& own = traces().Local_Trace_Header[0];
    // The highest valid index: 551 points give 550, and a count of 0 gives 0, so the result can
    // index the trace arrays.
    const qint16 last = static_cast<qint16>(std::clamp<int>(own.NumPoints, 1, TracePoints) - 1);
    // With a single frequency the x axis counts points, so x itself is the index: 12.7 gives 12,
    // and 900 on a 551-point trace gives 550. A value that is not finite must be caught first,
    // because converting it to an integer is undefined.
    if (own.SingleFrequency == -1) {
        if (!std::isfinite(fx))
            return 0;
        return static_cast<qint16>(std::clamp<double>(std::floor(fx), 0, last));
    }
    // Otherwise x is a frequency and is looked up in slot 0, with the result held inside the
    // trace.
    return std::clamp<qint16>(GetArrayPointGivenPEGraphFreq(0, fx), 0, last);
}

void frmNewPEGraph::Apply_Pointer_Rule(double fy)
{
    const TraceHeader& own = traces().Local_Trace_Header[0];
    // The limit is hit within the pick tolerance on either side: a limit of -20 with a tolerance
    // of 0.5 reacts from -20.5 to -19.5. A milliRho axis gets the vertical pointer at every
    // height.
    const bool onLimit = Right_Mouse_Func == Right_Mouse_Marker_Limit_Zoom
        && own.LimitStatus == LIMIT_SINGLE_ON && own.LimitValue - Limit_Pick_Tolerance <= fy
        && fy <= own.LimitValue + Limit_Pick_Tolerance;
    customPointer_ = onLimit || own.YUnits == QLatin1String("milliRho");
    if (customPointer_)
        Pegraph->setCursor(Qt::SizeVerCursor);
    else
        Pegraph->unsetCursor();
}

void frmNewPEGraph::Chart_MouseMove()
{
    // These resets come before the focus test, so they also happen when the chart does not have
    // the focus.
    Limit_Value_Source = 1.0;
    Graph_Peak_Request.fill(0.0);
    Graph_Valley_Request.fill(0.0);
    if (!Chart_Has_Focus)
        return;
    const QPointF cursor = Cursor_Graph_Position();
    Apply_Pointer_Rule(cursor.y());
    const qint16 point = Nearest_Point(cursor.x());
    Show_Cursor_Readout(point);

    // A marker drag wins over a limit drag: clearing the flag here keeps one movement from
    // shifting both.
    if (Marker_Drag_Active)
        Limit_Drag_Active = false;
    if (Limit_Drag_Active && Public_Trace_Header[0].LimitStatus == LIMIT_SINGLE_ON)
        Drag_Limit(cursor.y());
    if (Marker_Drag_Active)
        Drag_Marker(point);
}

void frmNewPEGraph::Show_Cursor_Readout(qint16 point)
{
    const GraphTraceStore& store = traces();
    const TraceHeader& own = store.Local_Trace_Header[0];
    const double x = store.Local_Trace_Freq[0][static_cast<std::size_t>(point)];
    const double y = store.Local_Trace_Mag[0][static_cast<std::size_t>(point)];
    QString xFormat;
    QString yFormat;
    QString unused;
    // Each call fills two formats, of which one is wanted; the other lands in unused.
    KorvCapture::Get_Amplitude_Readout_Format(own.MeasMode, unused, yFormat);
    KorvCapture::Get_Frequency_Readout_Format(own.MeasMode, xFormat, unused);

    // RSSI traces show their readout as chart annotations and leave the status panel alone.
    // Without a GPS altitude they show nothing.
    if (own.MeasMode == measmode::Rssi) {
        if (own.GpsAltitude != NoAltitude && own.GpsAltitude != NoAltitudeMarker)
            Show_Gps_Readout(point, y, yFormat);
        return;
    }
    const qint16 family = Public_Trace_Header[0].InstrumentFamily;
    // These two families get five decimals in x, whatever the mode's format says.
    if (family == 30 || family == 31)
        xFormat = QStringLiteral("#.00000");
    const auto shownY = shownValue(y, yFormat);
    const auto shownX = shownValue(x, xFormat);
    // If either value is not finite, the panel keeps its previous text rather than showing half a
    // readout.
    if (!shownY || !shownX || !Status_Readout_Panel)
        return;
    Status_Readout_Panel->setText(*shownY + QLatin1Char(' ') + own.MeasUnit.text() + QStringLiteral(",   ")
        + *shownX + QLatin1Char(' ') + own.XUnit.text());
}

void frmNewPEGraph::Show_Gps_Readout(qint16 point, double y, const QString& yFormat)
{
    const TraceHeader& own = traces().Local_Trace_Header[0];
    // The per-point offsets exist for the points an RSSI trace records.
    if (!GpsOffsetArray::contains(0, point))
        return;
    // Tested before the chart is touched, so a point without a finite amplitude leaves the earlier
    // annotations as they were.
    const auto shownY = shownValue(y, yFormat);
    if (!shownY)
        return;
    chart::ChartModel& chart = Pegraph->model();
    chart.put(chart::ZoomStyle, NoZoom);
    chart.put(chart::VertLineAnnotationColor, 0, 0xFF0000);
    chart.put(chart::VertLineAnnotationType, 0, chart::LineDot);
    chart.put(chart::VertLineAnnotationText, 0, QString());
    chart.put(chart::VertLineAnnotationText, 0, QStringLiteral("M5"));
    chart.put(chart::LegendAnnotationType, 0, 40);
    // Read back from the line annotation, so that the legend entry and the vertical line share one
    // colour.
    chart.put(chart::LegendAnnotationColor, 0, chart.get(chart::VertLineAnnotationColor, 0));
    GPS_Latitude_Text
        = gpsText(own.GpsLatitudeRaw, Public_GPS_Lat_Offset.at(0, point), QLatin1Char('S'), QLatin1Char('N'));
    GPS_Longitude_Text = gpsText(
        own.GpsLongitudeRaw, Public_GPS_Lon_Offset.at(0, point), QLatin1Char('W'), QLatin1Char('E'));
    chart.put(chart::LegendAnnotationText, 0,
        QStringLiteral("Ampl ") + *shownY + QStringLiteral(" Lat ") + GPS_Latitude_Text
            + QStringLiteral(" Lon ") + GPS_Longitude_Text);
    // Switched on last, once line and legend have their new contents.
    chart.put(chart::ShowVertLineAnnotations, true);
    chart.put(chart::ShowAnnotations, true);
}

void frmNewPEGraph::Chart_ZoomCompleted()
{
    // The chart has already zoomed when this runs, so a span that is too narrow has to be undone
    // rather than refused.
    if (Is_Narrow_Span()) {
        Undo_Narrow_Zoom();
        ui::MsgBox(QStringLiteral(" Zooming is not supported, when a trace has 20Hz Span or less"),
            ui::vbOKOnly + ui::vbInformation, App_Main::ProgramTitle);
        return;
    }
    chart::ChartModel& chart = Pegraph->model();
    chart.put(chart::YAxisStyle, 0);
    chart.put(chart::YGridManual, false);
    chart.put(chart::FixedStyle43, 0);
    graphZoomed_ = true;
    chart.put(chart::RightMarginReserve, QString());
    chart.put(chart::HorzLineAnnotation, -1, 0);
    // Loads the limit line again after the annotation settings above have changed.
    LoadPELimitLine(0);
    // One fiftieth of the zoomed height, so the limit stays equally easy to grab at any zoom: a
    // range from -50 to 0 gives 1, which Apply_Pointer_Rule allows on each side.
    Limit_Pick_Tolerance = (chart.number(chart::ZoomMaxY) - chart.number(chart::ZoomMinY)) / 50;
}

void frmNewPEGraph::Chart_MouseUp()
{
    if (!Chart_Has_Focus)
        return;
    const QPointF cursor = Cursor_Graph_Position();
    // Passes the same pair that the moves use: the height for a limit and the nearest point for a
    // marker.
    Drop_Drags(cursor.y(), Nearest_Point(cursor.x()));
}
