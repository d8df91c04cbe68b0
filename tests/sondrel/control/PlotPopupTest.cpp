/*
 * Opens the plot control's popup menus with real right clicks and checks which items they show.
 * One table of cases loads a record or sets a mode, prepares the view, clicks a box and compares
 * visibility, check marks and enabling. A separate test covers the power meter's own menu, the
 * parameter panel and switched off popups. A second table runs two hosts side by side, one
 * switched through the menu and one from code, and expects equal state and drawing.
 */
#include "PictureBox.h"
#include "PlotHost.h"
#include "PlotPopupMenus.h"
#include "PlotTraces.h"
#include "PopupMenuDriver.h"
#include "TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using picturebox::PictureBoxModel;
using sondrel::Plot;

// Right-clicks the middle of a box of the control and returns the items of the menu it opened.
std::map<std::string, ShownItem> rightClickMenu(
    Plot& plot, const PictureBoxModel& box, QString* menuName = nullptr)
{
    std::map<std::string, ShownItem> items;
    // The items are copied while the menu is open, because they describe it as the user sees it.
    // The driver is declared after the map it writes to, so it is destroyed first.
    PopupMenuDriver driver([&items](QMenu& menu) { items = shownItems(menu); });
    QWidget* window = plot.window(box);
    QTest::mouseClick(window, Qt::RightButton, {}, window->rect().center());
    // If no menu opens, the map stays empty, and callers can test for that.
    testsupport::waitFor([&driver] { return driver.opened() > 0; });
    if (menuName)
        *menuName = driver.lastMenu();
    return items;
}

struct PopupCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Null for a case that needs no record, in which case its prepare step sets up the view.
    QByteArray (*record)();
    // Applied before the click, as a host or the user would have changed the view.
    void (*prepare)(Plot&);
    PictureBoxModel& (*box)(sondrel::PlotBoxes&);
    // Only the items listed here are compared; others in the menu are not looked at, apart from
    // the common ones checked in the test body.
    std::map<std::string, ShownItem> expected;
};

class PlotPopup : public testing::TestWithParam<PopupCase>
{
protected:
    PlotHost host {QSize(554, 484)};
};

TEST_P(PlotPopup, OpensWithTheItemsOfTheKindShownCheckedAndEnabled)
{
    const PopupCase& c = GetParam();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    if (c.record) {
        // The record is loaded before the prepare step, so that the step can switch views or
        // markers of a trace that is already shown.
        ASSERT_TRUE(host.plot->DisplayTraceB(c.record()));
    }
    if (c.prepare)
        c.prepare(*host.plot);
    const auto items = rightClickMenu(*host.plot, c.box(host.plot->core().boxes()));
    ASSERT_FALSE(items.empty()) << "no menu opened";
    for (const auto& [name, expected] : c.expected) {
        // Stops at a missing name, because at() on the next line would throw.
        ASSERT_TRUE(items.count(name)) << name;
        EXPECT_EQ(items.at(name), expected) << name;
    }
    // These four items belong to the menu for each kind of trace in the table, whereas automatic
    // scaling stays hidden for them.
    for (const char* always : {"menuTraceInfo", "menuSave2File", "menuClipboardCopy", "menuGPSCoords"})
        EXPECT_TRUE(items.at(always).visible) << always;
    EXPECT_FALSE(items.at("menuAutoScale").visible);
}

void showSpectrogramKind(Plot& plot)
{
    // The spectrogram's records come with their own decoder; its kind alone chooses the popup.
    plot.core().state().Trace_Mode = 87;
    plot.core().RedrawTrace();
}

// Shared expectations for kinds without a choice of views: the view items are hidden, and undoing
// a zoom is visible but disabled because nothing is zoomed.
const std::map<std::string, ShownItem> NoViewItems {{"menuGSMSpec", Hidden}, {"menuCDMAHistogram", Hidden},
    {"menuEvDOCDPMAC", Hidden}, {"menuUndoZoom", ShownDisabled}, {"menuSubTitle", Shown}};

// Takes the first map by value, so the shared one stays unchanged. An entry in the second map
// replaces one of the same name.
std::map<std::string, ShownItem> with(
    std::map<std::string, ShownItem> items, const std::map<std::string, ShownItem>& more)
{
    for (const auto& [name, item] : more)
        items[name] = item;
    return items;
}

// The Spa case switches on only marker 2 but expects item 9 checked as well, since switching on a
// marker also turns on the readouts. The two Cdma cases load the same record and differ only in
// the view, which decides whether the marker heading is enabled.
INSTANTIATE_TEST_SUITE_P(Kinds, PlotPopup,
    testing::Values(
        PopupCase {"Vna", plottraces::vnaSweep, nullptr,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.VNAHolder; },
            with(NoViewItems,
                {{"menuMarkerHead", Shown}, {"menuMarkers(0)", Shown}, {"menuMarkers(9)", Shown}})},
        PopupCase {"Spa", plottraces::spaSweep, [](Plot& p) { p.MarkerOn(2); },
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.SPAHolder; },
            with(NoViewItems,
                {{"menuMarkerHead", Shown}, {"menuMarkers(2)", ShownChecked},
                    {"menuMarkers(9)", ShownChecked}})},
        PopupCase {"T1", plottraces::t1Record, nullptr,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.E1T1Holder; },
            with(NoViewItems, {{"menuMarkerHead", Hidden}, {"menuMarkerSepbar", Hidden}})},
        PopupCase {"GsmFrame", plottraces::gsmRecord, [](Plot& p) { p.menuGSMFrame_Click(); },
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.GSMBox; },
            {{"menuMarkerHead", Hidden}, {"menuGSMSpec", Shown}, {"menuGSMFrame", ShownChecked},
                {"menuGSMSlot", Shown}, {"menuCDMAHistogram", Hidden}}},
        PopupCase {"CdmaHistogram", plottraces::cdmaRecord, nullptr,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.CDMABox; },
            {{"menuMarkerHead", Shown}, {"menuCDMAHistogram", ShownChecked}, {"menuCDMARFSpec", Shown},
                {"menuCDMABitReverse", ShownChecked}, {"menuGSMSpec", Hidden}, {"menuEvDOCDPMAC", Hidden}}},
        PopupCase {"CdmaRfView", plottraces::cdmaRecord, [](Plot& p) { p.menuCDMARFSpec_Click(); },
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.CDMABox; },
            {{"menuMarkerHead", ShownDisabled}, {"menuCDMAHistogram", Shown},
                {"menuCDMARFSpec", ShownChecked}, {"menuCDMABitReverse", {true, true, false}},
                {"menuMarkers(0)", Hidden}}},
        PopupCase {"Evdo", plottraces::evdoRecord, [](Plot& p) { p.menuEvDORFSpecActive_Click(); },
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.EvDOHolder; },
            {{"menuMarkerHead", Shown}, {"menuEvDOCDPMAC", Shown}, {"menuEvDOCDPData", Shown},
                {"menuEvDOOTA", Shown}, {"menuEvDORFSpecIdle", Shown}, {"menuEvDORFSpecActive", ShownChecked},
                {"menuGSMSpec", Hidden}}},
        PopupCase {"Spectrogram", nullptr, showSpectrogramKind,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.SpectroHolder; },
            {{"menuSubTitle", Hidden}, {"menuMarkerHead", Shown}, {"menuUndoZoom", ShownDisabled}}},
        PopupCase {"VnaAfterSpectrogram", plottraces::vnaSweep,
            [](Plot& p) {
                showSpectrogramKind(p);
                // Opening the popup here hides menuSubTitle. The case then returns to a sweep and
                // expects the item back, so nothing may linger from the previous opening.
                rightClickMenu(p, p.core().boxes().SpectroHolder);
                // A failed assertion returns from this lambda only; the test body would carry on
                // with the click.
                ASSERT_TRUE(p.DisplayTraceB(plottraces::vnaSweep()));
            },
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.VNAHolder; },
            {{"menuSubTitle", Shown}}}),
    [](const testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

TEST(PlotPopupOther, PowerMeterParameterPanelAndSwitchedOffPopups)
{
    // The host shows the parameter panel, because the panel's own popup is checked too.
    PlotHost host(QSize(554, 484), 0, true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    Plot& plot = *host.plot;
    sondrel::PlotBoxes& boxes = plot.core().boxes();

    ASSERT_TRUE(plot.DisplayTraceB(plottraces::powerMeterRecord()));
    QString menu;
    auto items = rightClickMenu(plot, boxes.PMHolder, &menu);
    // The power meter opens a menu of its own, with its own item names, instead of the common one.
    EXPECT_EQ(menu, u"menuPMPopupHeader");
    for (const char* name : {"menuPMTraceInfo", "menuPMSaveTrace", "menuPMClipboardCopy"})
        EXPECT_EQ(items[name], Shown) << name;

    ASSERT_TRUE(plot.DisplayTraceB(plottraces::cdmaRecord()));
    ASSERT_TRUE(boxes.ParamBox.visible());
    // The panel shares the common menu, but without the items that act on the graph: zoom, markers
    // and views are hidden although the trace is the CDMA one that offers them elsewhere.
    items = rightClickMenu(plot, boxes.ParamBox, &menu);
    EXPECT_EQ(menu, u"menuPopUpHeader");
    for (const char* name :
        {"menuUndoZoom", "menuTraceInfoSepbar", "menuMarkerHead", "menuCDMAHistogram", "menuCDMABitReverse"})
        EXPECT_FALSE(items[name].visible) << name;
    for (const char* name :
        {"menuTraceInfo", "menuSave2File", "menuClipboardCopy", "menuGPSCoords", "menuSubTitle"})
        EXPECT_TRUE(items[name].visible) << name;

    // Must stop popups on the panel, the holder and the graph box alike, so each gets its own
    // click and its own driver.
    plot.setAllowPopupMenu(false);
    for (PictureBoxModel* box : {&boxes.ParamBox, &boxes.CDMAHolder, &boxes.CDMABox}) {
        PopupMenuDriver driver([](QMenu&) {});
        QTest::mouseClick(plot.window(*box), Qt::RightButton, {}, plot.window(*box)->rect().center());
        // A popup opens inside the click; whatever the click left queued runs before the count.
        QCoreApplication::processEvents();
        EXPECT_EQ(driver.opened(), 0) << box->name().toStdString();
    }
    // Loads the power meter again, because its separate menu has to obey the same switch.
    ASSERT_TRUE(plot.DisplayTraceB(plottraces::powerMeterRecord()));
    PopupMenuDriver driver([](QMenu&) {});
    QTest::mouseClick(
        plot.window(boxes.PMHolder), Qt::RightButton, {}, plot.window(boxes.PMHolder)->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(driver.opened(), 0);
}

// A view item clicked in the popup switches the view as its Click run from code does.
struct ViewClickCase
{
    // Serves both as the item to click and as the test's name, so it has to be unique and hold
    // only characters allowed in a test name.
    const char* item;
    QByteArray (*record)();
    // The handler that is called directly on the second host, as the counterpart of clicking the
    // item on the first.
    void (Plot::*click)();
    PictureBoxModel& (*box)(sondrel::PlotBoxes&);
};

class PlotPopupViews : public testing::TestWithParam<ViewClickCase>
{
};

// Flattens the drawing list into tuples that compare with ==. Kind, text, both end points and
// colour count, and so does the order of drawing; other properties, such as the line style, are
// left out.
std::vector<std::tuple<int, QString, double, double, double, double, qint32>> drawnOn(
    const PictureBoxModel& box)
{
    std::vector<std::tuple<int, QString, double, double, double, double, qint32>> drawn;
    for (const picturebox::Primitive& p : box.primitives())
        drawn.emplace_back(int(p.kind), p.text, p.from.x(), p.from.y(), p.to.x(), p.to.y(), p.color);
    return drawn;
}

TEST_P(PlotPopupViews, ClickingTheItemSwitchesTheViewAsItsClickFromCode)
{
    const ViewClickCase& c = GetParam();
    // Both hosts have the same size and load the same record, so the drawings can be compared
    // exactly, without a tolerance for the coordinates.
    PlotHost byMenu(QSize(554, 484));
    PlotHost byCode(QSize(554, 484));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&byMenu.window));
    ASSERT_TRUE(byMenu.plot->DisplayTraceB(c.record()));
    ASSERT_TRUE(byCode.plot->DisplayTraceB(c.record()));

    // Installed on the first host's behalf before its click; the second host is switched only
    // after the menu has opened.
    PopupMenuDriver driver([&c](QMenu& menu) { clickItem(menu, QLatin1String(c.item)); });
    QWidget* box = byMenu.plot->window(c.box(byMenu.plot->core().boxes()));
    QTest::mouseClick(box, Qt::RightButton, {}, box->rect().center());
    ASSERT_TRUE(testsupport::waitFor([&driver] { return driver.opened() > 0; }));
    (byCode.plot->*c.click)();

    const sondrel::PlotState& menuState = byMenu.plot->core().state();
    const sondrel::PlotState& codeState = byCode.plot->core().state();
    EXPECT_EQ(menuState.GSM_View, codeState.GSM_View);
    EXPECT_EQ(menuState.EvDO_View, codeState.EvDO_View);
    EXPECT_EQ(menuState.EvDO_Record.EvDO_Flags, codeState.EvDO_Record.EvDO_Flags);
    // The sample data is compared too, because switching a view may load other values into the
    // trace slot.
    EXPECT_EQ(menuState.Trace_Slots[0].X, codeState.Trace_Slots[0].X);
    EXPECT_EQ(menuState.Trace_Slots[0].Y, codeState.Trace_Slots[0].Y);
    const PictureBoxModel& menuBox = c.box(byMenu.plot->core().boxes());
    const PictureBoxModel& codeBox = c.box(byCode.plot->core().boxes());
    EXPECT_EQ(drawnOn(menuBox), drawnOn(codeBox));
}

// Covers two views of one record and one view of another, each clicked on the box given by the
// case, which is also the box whose drawing is compared.
INSTANTIATE_TEST_SUITE_P(Items, PlotPopupViews,
    testing::Values(ViewClickCase {"menuEvDOCDPMAC", plottraces::evdoRecord, &Plot::menuEvDOCDPMAC_Click,
                        [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.EvDOHolder; }},
        ViewClickCase {"menuEvDORFSpecActive", plottraces::evdoRecord, &Plot::menuEvDORFSpecActive_Click,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.EvDOHolder; }},
        ViewClickCase {"menuGSMFrame", plottraces::gsmRecord, &Plot::menuGSMFrame_Click,
            [](sondrel::PlotBoxes& b) -> PictureBoxModel& { return b.GSMBox; }}),
    [](const testing::TestParamInfo<ViewClickCase>& info) { return std::string(info.param.item); });

} // namespace
