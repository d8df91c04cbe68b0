/*
 * Drops a chart on a trace window and checks whether its traces are added, refused with a message
 * or ignored. openTarget makes the receiving window, setDragged puts the dragged trace in the
 * public store, and dropOn then sends the target an enter and a drop event with data made from the
 * source's tag. openTarget loads that same store, so it has to run before setDragged. Between
 * these steps the tests adjust the target's own header or the public one to single out one rule at
 * a time: mode pairs, firmware, trace count, units or single frequency.
 */
#include "InteractionFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <ChartDrag.h>
#include <DragIcons.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <MessageBox.h>
#include <ProgramInfo.h>
#include <RequestValues.h>
#include <array>
#include <set>

namespace {

// The order is fixed: a mode's index here is also its row and its column in the table below.
constexpr std::array<qint16, 10> Modes {0, 1, 4, 6, 7, 9, 10, 11, 59, 66};

// The allowed (target, dragged) pairs of the compatibility table, target first.
const std::set<std::pair<qint16, qint16>>& allowedPairs()
{
    static const std::set<std::pair<qint16, qint16>> pairs = [] {
        std::set<std::pair<qint16, qint16>> allowed;
        // Row is the target and column the dragged trace, both by index in Modes. The table is not
        // symmetric: row 7 (mode 11) has a Y in column 0, so mode 0 may be dropped on 11, while
        // row 0 (mode 0) has a dot in column 7, so 11 may not be dropped on 0.
        const std::array<const char*, 10> rows {"YYY...Y.Y.", "YYY...Y.Y.", "YYY...Y.Y.", "...Y......",
            "....Y.....", ".....YY...", "YYY..YYYY.", "YYY...YYY.", "YYY...Y.Y.", ".........Y"};
        for (std::size_t t = 0; t < Modes.size(); ++t) {
            for (std::size_t s = 0; s < Modes.size(); ++s) {
                if (rows[t][s] == 'Y')
                    allowed.insert({Modes[t], Modes[s]});
            }
        }
        return allowed;
    }();
    return pairs;
}

const QString Incompatible
    = QStringLiteral("Plot overlay cannot proceed because\rthe plot types are incompatible.");

} // namespace

// The drag data is made from a tag and is not given the trace; tests place the trace in the public
// store themselves because no source window is pressed.
class OverlayDrop : public InteractionTest
{
protected:
    // What a user's drop of another window's chart delivers to this chart.
    static void dropOn(frmNewPEGraph* target, const QString& sourceTag)
    {
        // The temporary drag data lives until the end of this statement, so it outlasts both
        // events sent inside dropData.
        dropData(target, chart::makeChartDragData(sourceTag).get());
    }
    static void dropData(frmNewPEGraph* target, QMimeData* data)
    {
        const QPoint at = target->Pegraph->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->Pegraph, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->Pegraph, &drop);
    }
    // The dragged window's own trace in public element 0, as its mouse-down leaves it.
    static void setDragged(qint16 mode, qint16 traces = 1, double value = -10)
    {
        loadTrace(mode, 11, 1000, 10, [value](int) { return value; });
        Public_Trace_Header[0].TraceCount = traces;
        // Each further trace copies the finished header and lies one unit lower, so a slot can be
        // told by its value: four traces from -10 give -10, -11, -12 and -13.
        for (int k = 1; k < traces; ++k) {
            Public_Trace_Header[static_cast<std::size_t>(k)] = Public_Trace_Header[0];
            for (int i = 0; i < TracePoints; ++i)
                Public_Trace_Mag[k][i] = value - k;
        }
    }
    frmNewPEGraph* openTarget(qint16 mode, qint16 domain = 0)
    {
        loadTrace(
            mode, 11, 1000, 10, [](int) { return -20.0; }, domain);
        frmNewPEGraph* window = openTrace(mode, domain);
        // Clearing the mark here means that a later Modified of -1 comes from the drop. A failed
        // open returns null, which callers assert on.
        if (window)
            stateOf(window).Modified = 0;
        return window;
    }
    int messages() const { return static_cast<int>(ui_.messages().size()); }
    static double slotValue(frmNewPEGraph* window, std::size_t slot, std::size_t point)
    {
        return window->traces().Local_Trace_Mag[slot][point];
    }
};

TEST_F(OverlayDrop, EveryPairOfTheCompatibilityTable)
{
    frmNewPEGraph* target = openTarget(0);
    ASSERT_NE(target, nullptr);
    for (const qint16 t : Modes) {
        for (const qint16 s : Modes) {
            // One window serves the 100 pairs: its header is rewritten for each, since an accepted
            // drop has raised TraceCount to 2.
            own(target).MeasMode = t;
            own(target).TraceCount = 1;
            own(target).AmplitudeUnit = 0;
            // The composition after an accepted drop may mark the window's own trace single-frequency.
            own(target).SingleFrequency = 0;
            setDragged(s);
            const int before = messages();
            // 99 is a tag other than the target's own, so the drop counts as coming from another
            // window.
            dropOn(target, QStringLiteral("99"));
            const bool allowed = allowedPairs().count({t, s}) != 0;
            EXPECT_EQ(own(target).TraceCount, allowed ? 2 : 1) << "t " << t << " s " << s;
            if (allowed) {
                EXPECT_EQ(messages(), before) << "t " << t << " s " << s;
                continue;
            }
            ASSERT_EQ(messages(), before + 1) << "t " << t << " s " << s;
            const ui::ShownMessage& message = ui_.messages().last();
            EXPECT_EQ(message.text, Incompatible);
            EXPECT_EQ(message.title, QStringLiteral("Plot Overlay"));
            EXPECT_EQ(message.icon, ui::vbExclamation);
            EXPECT_EQ(message.buttons, ui::vbOKOnly);
            EXPECT_TRUE(message.foreground);
        }
    }
}

TEST_F(OverlayDrop, OwnChartDroppedOnItselfDoesNothing)
{
    frmNewPEGraph* target = openTarget(0);
    ASSERT_NE(target, nullptr);
    // Mode 0 on mode 0 is an allowed pair, so the matching tag alone stops this drop.
    setDragged(0);
    const int before = messages();
    dropOn(target, target->Tag);
    EXPECT_EQ(own(target).TraceCount, 1);
    EXPECT_EQ(messages(), before);
    EXPECT_EQ(stateOf(target).Modified, 0);
}

TEST_F(OverlayDrop, RefusalLeavesTheRedrawFlagsAndTheStore)
{
    frmNewPEGraph* target = openTarget(0);
    ASSERT_NE(target, nullptr);
    // The table refuses 6 on 0. The flags start at 0 so that a redraw request raised before the
    // refusal would show.
    setDragged(6);
    Fresh_Trace_Flag = 0;
    Overlay_Drop_Flag = 0;
    dropOn(target, QStringLiteral("99"));
    EXPECT_EQ(Fresh_Trace_Flag, 0);
    EXPECT_EQ(Overlay_Drop_Flag, 0);
    EXPECT_EQ(own(target).TraceCount, 1);
    EXPECT_EQ(stateOf(target).Modified, 0);
}

TEST_F(OverlayDrop, CarrierToInterferenceTraceByFirmware)
{
    frmNewPEGraph* target = openTarget(9);
    ASSERT_NE(target, nullptr);
    // 9 on 9 is an allowed pair and the C/I fields are the same in both passes, so the firmware
    // version alone decides: 1.58 is overlaid, 2.00 refused.
    for (const char* firmware : {"1.58", "2.00"}) {
        own(target).TraceCount = 1;
        setDragged(9);
        Public_Trace_Header[0].CIMeasurement = 1.0;
        Public_Trace_Header[0].LinkedTraceNumber = 3;
        Public_Trace_Header[0].InstrumentFamily = 19;
        Public_Trace_Header[0].FirmwareVersion = QString::fromLatin1(firmware);
        const int before = messages();
        dropOn(target, QStringLiteral("99"));
        if (QByteArray(firmware) == "1.58") {
            EXPECT_EQ(own(target).TraceCount, 2);
            EXPECT_EQ(messages(), before);
        } else {
            EXPECT_EQ(own(target).TraceCount, 1);
            ASSERT_EQ(messages(), before + 1);
            EXPECT_EQ(ui_.messages().last().text, QStringLiteral("C/I trace can't be overlaid."));
            EXPECT_EQ(ui_.messages().last().title, QStringLiteral("Plot Overlay"));
        }
    }
}

TEST_F(OverlayDrop, SpectrumWindowTakesAllDraggedTracesUpToTen)
{
    frmNewPEGraph* target = openTarget(9);
    ASSERT_NE(target, nullptr);
    // The target's header claims 6 traces: 5 more would make 11, over the limit, and none of them
    // is added; 4 more make exactly 10.
    for (const qint16 dragged : {5, 4}) {
        own(target).TraceCount = 6;
        setDragged(9, dragged);
        const int before = messages();
        dropOn(target, QStringLiteral("99"));
        if (dragged == 5) {
            EXPECT_EQ(own(target).TraceCount, 6);
            ASSERT_EQ(messages(), before + 1);
            const ui::ShownMessage& message = ui_.messages().last();
            EXPECT_EQ(message.text, QStringLiteral("Max number of overlay traces exceeded!"));
            EXPECT_EQ(message.icon, ui::vbCritical);
            EXPECT_EQ(message.title, App_Main::ProgramTitle);
        } else {
            EXPECT_EQ(own(target).TraceCount, 10);
            EXPECT_EQ(messages(), before);
            // The four traces take slots 6 to 9, so slot 9 holds the last one, -10 - 3 = -13.
            EXPECT_EQ(slotValue(target, 9, 0), -13);
        }
    }
}

TEST_F(OverlayDrop, DistanceUnitsAndSingleFrequencyAreRefused)
{
    frmNewPEGraph* target = openTarget(0, 1);
    ASSERT_NE(target, nullptr);
    own(target).DistanceUnit = 0;
    setDragged(0);
    // Set after setDragged, which loads the public header anew and could overwrite them.
    Public_Trace_Header[0].MeasDomain = 1;
    Public_Trace_Header[0].DistanceUnit = 1;
    dropOn(target, QStringLiteral("99"));
    EXPECT_EQ(ui_.messages().last().text,
        QStringLiteral("Plot overlay cannot proceed because\rdistance units are different."));
    // One single-frequency side is enough for a refusal, so each side is tried alone; the distance
    // units now match, which keeps the earlier rule out of the way.
    for (const bool targetSingle : {true, false}) {
        own(target).SingleFrequency = targetSingle ? -1 : 0;
        setDragged(0);
        Public_Trace_Header[0].MeasDomain = 1;
        Public_Trace_Header[0].DistanceUnit = 0;
        Public_Trace_Header[0].SingleFrequency = targetSingle ? 0 : -1;
        dropOn(target, QStringLiteral("99"));
        EXPECT_EQ(ui_.messages().last().text,
            QStringLiteral(
                "Plot overlay cannot proceed because\roverlay of single frequency plot(s)\ris not allowed."));
        EXPECT_EQ(own(target).TraceCount, 1);
    }
}

TEST_F(OverlayDrop, VswrOverlayArrivesAsReturnLossAndMarksTheTarget)
{
    frmNewPEGraph* target = openTarget(0);
    ASSERT_NE(target, nullptr);
    // A VSWR of 11/9 is a reflection of (11/9 - 1) / (11/9 + 1) = 0.1, and 20 * log10(0.1) gives
    // the -20 dB expected below.
    setDragged(1, 1, 1.2222222222222223);
    dropOn(target, QStringLiteral("99"));
    ASSERT_EQ(own(target).TraceCount, 2);
    const TraceHeader& overlay = target->traces().Local_Trace_Header[1];
    EXPECT_EQ(overlay.MeasMode, 0);
    EXPECT_EQ(overlay.YUnits, QStringLiteral("dB"));
    EXPECT_NEAR(slotValue(target, 1, 10), -20, 1e-9);
    EXPECT_EQ(stateOf(target).Modified, -1);
    EXPECT_EQ(Fresh_Trace_Flag, 1.0);
}

TEST_F(OverlayDrop, DbmvSpectrumArrivesInTheTargetsDbm)
{
    frmNewPEGraph* target = openTarget(9);
    ASSERT_NE(target, nullptr);
    own(target).AmplitudeUnit = KorvMath::UNIT_DBM;
    own(target).MeasUnit = QStringLiteral("dBm");
    own(target).YUnits = QStringLiteral("dBm");
    setDragged(9, 2, 7);
    for (int k = 0; k < 2; ++k) {
        Public_Trace_Header[static_cast<std::size_t>(k)].AmplitudeUnit = KorvMath::UNIT_DBMV;
        Public_Trace_Header[static_cast<std::size_t>(k)].MeasUnit = QStringLiteral("dBmV");
        Public_Trace_Header[static_cast<std::size_t>(k)].YUnits = QStringLiteral("dBmV");
    }
    dropOn(target, QStringLiteral("99"));
    ASSERT_EQ(own(target).TraceCount, 3);
    for (std::size_t slot : {1u, 2u}) {
        const TraceHeader& overlay = target->traces().Local_Trace_Header[slot];
        EXPECT_EQ(overlay.AmplitudeUnit, KorvMath::UNIT_DBM);
        EXPECT_EQ(overlay.MeasUnit.trimmed(), QStringLiteral("dBm"));
        EXPECT_EQ(overlay.YUnits, QStringLiteral("dBm"));
    }
    // The conversion subtracts 47: 7 dBmV becomes -40 dBm, and the second trace, one lower at 6,
    // becomes -41.
    EXPECT_DOUBLE_EQ(slotValue(target, 1, 0), -40);
    EXPECT_DOUBLE_EQ(slotValue(target, 2, 5), -41);
    EXPECT_EQ(Public_Trace_Header[0].AmplitudeUnit, KorvMath::UNIT_DBM);
    EXPECT_EQ(stateOf(target).Modified, -1);
}

TEST_F(OverlayDrop, DataOfAnotherKindIsIgnored)
{
    frmNewPEGraph* target = openTarget(0);
    ASSERT_NE(target, nullptr);
    // A compatible trace is ready in the public store, so the plain text format is the reason left
    // to ignore the drop.
    setDragged(0);
    QMimeData text;
    text.setText(QStringLiteral("2"));
    const int before = messages();
    dropData(target, &text);
    EXPECT_EQ(own(target).TraceCount, 1);
    EXPECT_EQ(messages(), before);
}

// The picture that follows a dragged chart says where it may be dropped: on another trace
// window it may, on the empty area of the main window it may not.
TEST_F(OverlayDrop, DragOverEmptyAreaShowsTheRefusedPicture)
{
    frmNewPEGraph* source = openTarget(0);
    frmNewPEGraph* target = openTarget(0);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    // Both windows shrink into the top left corner so that the point 20 pixels in from the bottom
    // right lies on bare area, which the childAt check confirms.
    for (frmNewPEGraph* window : {source, target})
        window->parentWidget()->setGeometry(0, 0, 300, 200);
    QWidget* area = main_->mdiArea()->viewport();
    const QPoint empty(area->width() - 20, area->height() - 20);
    ASSERT_EQ(area->childAt(empty), nullptr);
    const auto data = chart::makeChartDragData(source->Tag, source->Pegraph);
    // Sends just an enter event, with no drop, and tells whether the widget accepted it. Events go
    // straight to the widget, so it does not matter that the windows overlap.
    const auto dragInto = [&data](QWidget* widget, QPoint at) {
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        return enter.isAccepted();
    };
    const auto shows = [source](int picture) {
        return source->Pegraph->dragIcon().toImage() == imlDragIcons(picture).toImage();
    };

    EXPECT_TRUE(dragInto(target->Pegraph, target->Pegraph->rect().center()));
    EXPECT_TRUE(shows(1));
    EXPECT_FALSE(dragInto(area, empty));
    EXPECT_TRUE(shows(2));
    dragInto(target->Pegraph, target->Pegraph->rect().center());
    EXPECT_TRUE(shows(1));
}
