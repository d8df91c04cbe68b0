#include "HostPopupFixture.h"

#include <Plot.h>

namespace {

using sondrel::PlotBoxes;

using Items = std::map<std::string, ShownItem>;

struct PopupCase
{
    const char* name;
    const char* sample; // the file the window is opened from
    ControlPlace place;
    const char* menu; // "" when the press opens none
    Items items;
};

void PrintTo(const PopupCase& c, std::ostream* os)
{
    *os << c.name;
}

Items with(Items items, const Items& more)
{
    for (const auto& [name, item] : more)
        items[name] = item;
    return items;
}

// A press on a holder or a graph box: zoom, trace information and every kind's view items at
// their kind's visibility.
const Items OnTheScreen {{"menuUndoZoom", ShownDisabled}, {"menuTraceInfoSepbar", Shown},
    {"menuSubTitle", Shown}, {"menuTraceInfo", Shown}, {"menuSave2File", Shown}, {"menuClipboardCopy", Shown},
    {"menuGPSCoords", Shown}, {"menuAutoScale", Hidden}, {"menuGSMSpec", Hidden},
    {"menuCDMAHistogram", Hidden}, {"menuEvDOCDPMAC", Hidden}};
// A press on the parameter panel: the items that are always there, nothing of the screen's.
const Items OnThePanel {{"menuUndoZoom", Hidden}, {"menuTraceInfoSepbar", Hidden}, {"menuSubTitle", Shown},
    {"menuTraceInfo", Shown}, {"menuSave2File", Shown}, {"menuClipboardCopy", Shown},
    {"menuGPSCoords", Shown}, {"menuAutoScale", Hidden}, {"menuGSMSpec", Hidden},
    {"menuCDMAHistogram", Hidden}, {"menuEvDOCDPMAC", Hidden}, {"menuMarkerHead", Hidden},
    {"menuMarkerSepbar", Hidden}};
const Items WithoutMarkers {{"menuMarkerHead", Hidden}, {"menuMarkerSepbar", Hidden}};
const Items PowerMeterItems {
    {"menuPMTraceInfo", Shown}, {"menuPMSaveTrace", Shown}, {"menuPMClipboardCopy", Shown}};

class HostWindowPopups : public HostPopupTest, public testing::WithParamInterface<PopupCase>
{
};

TEST_P(HostWindowPopups, ARightPressOpensThePopupOfThePlaceWithItsItems)
{
    const PopupCase& c = GetParam();
    PlotHostWindow* host = openSample(QString::fromLatin1(c.sample));
    ASSERT_NE(host, nullptr);
    const OpenedPopup opened = rightPress(*host, c.place);
    EXPECT_EQ(opened.menu, QLatin1String(c.menu));
    for (const auto& [name, expected] : c.items) {
        ASSERT_TRUE(opened.items.count(name)) << name;
        EXPECT_EQ(opened.items.at(name), expected) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostWindowPopups,
    testing::Values(
        // The CDMA view items name the view on screen from every place; the sample's record has
        // marker 1 on.
        PopupCase {"CdmaHolder", "cdma.CDMA", at<&PlotBoxes::CDMAHolder>, "menuPopUpHeader",
            with(OnTheScreen,
                {{"menuCDMAHistogram", ShownChecked}, {"menuCDMARFSpec", Shown},
                    {"menuCDMABitReverse", ShownChecked}, {"menuMarkerHead", Shown},
                    {"menuMarkers(0)", ShownChecked}, {"menuMarkers(9)", Shown}})},
        PopupCase {"CdmaGraph", "cdma.CDMA", at<&PlotBoxes::CDMABox>, "menuPopUpHeader",
            with(OnTheScreen,
                {{"menuCDMAHistogram", ShownChecked}, {"menuCDMARFSpec", Shown},
                    {"menuCDMABitReverse", ShownChecked}, {"menuMarkerHead", Shown}})},
        PopupCase {"CdmaPanel", "cdma.CDMA", at<&PlotBoxes::ParamBox>, "menuPopUpHeader", OnThePanel},
        // The GSM view items name the view on screen, also before any press on the graph.
        PopupCase {"GsmHolder", "gsm.GSM", at<&PlotBoxes::GSMHolder>, "menuPopUpHeader",
            with(with(OnTheScreen, WithoutMarkers),
                {{"menuGSMSpec", Shown}, {"menuGSMFrame", Shown}, {"menuGSMSlot", ShownChecked}})},
        PopupCase {"GsmGraph", "gsm.GSM", at<&PlotBoxes::GSMBox>, "menuPopUpHeader",
            with(with(OnTheScreen, WithoutMarkers),
                {{"menuGSMSpec", Shown}, {"menuGSMFrame", Shown}, {"menuGSMSlot", ShownChecked}})},
        // The EV-DO check marks are set again each time the popup opens.
        PopupCase {"EvdoHolder", "evdo.EVDO", at<&PlotBoxes::EvDOHolder>, "menuPopUpHeader",
            with(OnTheScreen,
                {{"menuEvDOCDPMAC", ShownChecked}, {"menuEvDOCDPData", Shown}, {"menuEvDOOTA", Shown},
                    {"menuEvDORFSpecIdle", Shown}, {"menuEvDORFSpecActive", Shown},
                    {"menuMarkerHead", Shown}})},
        PopupCase {"EvdoGraph", "evdo.EVDO", at<&PlotBoxes::EvDOTopBox>, "menuPopUpHeader",
            with(OnTheScreen, {{"menuEvDOCDPMAC", ShownChecked}, {"menuMarkerHead", Shown}})},
        PopupCase {"EvdoPanel", "evdo.EVDO", at<&PlotBoxes::ParamBox>, "menuPopUpHeader", OnThePanel},
        PopupCase {"E1Holder", "e1.ET1", at<&PlotBoxes::E1T1Holder>, "menuPopUpHeader",
            with(OnTheScreen, WithoutMarkers)},
        PopupCase {"T1Graph", "t1.ET1", at<&PlotBoxes::E1T1Box>, "menuPopUpHeader",
            with(OnTheScreen, WithoutMarkers)},
        PopupCase {"PowerMeterHolder", "power-meter.PMET", at<&PlotBoxes::PMHolder>, "menuPMPopupHeader",
            PowerMeterItems},
        PopupCase {"PowerMeterBar", "power-meter.PMET", at<&PlotBoxes::PowerBar>, "menuPMPopupHeader",
            PowerMeterItems},
        PopupCase {"PowerMonitorHolder", "power-monitor.PMON", at<&PlotBoxes::PMHolder>, "menuPMPopupHeader",
            PowerMeterItems},
        PopupCase {
            "PowerMeterPanel", "power-meter.PMET", at<&PlotBoxes::ParamBox>, "menuPopUpHeader", OnThePanel},
        PopupCase {"SpectrogramHolder", "spectrogram.SPG", at<&PlotBoxes::SpectroHolder>, "menuPopUpHeader",
            with(OnTheScreen, {{"menuMarkerHead", Shown}})},
        PopupCase {"SpectrogramGraph", "spectrogram.SPG", at<&PlotBoxes::SpectroBox>, "menuPopUpHeader",
            with(OnTheScreen, {{"menuMarkerHead", Shown}})},
        // The channel scanner, GPS tester, iDEN and high-accuracy screens take no pointer; their
        // parameter panel does.
        PopupCase {"ChannelScanHolder", "channel-scan.CS", at<&PlotBoxes::CSHolder>, "", {}},
        PopupCase {
            "ChannelScanPanel", "channel-scan.CS", at<&PlotBoxes::ParamBox>, "menuPopUpHeader", OnThePanel},
        PopupCase {"GpsTesterHolder", "gps-tester.GPST", at<&PlotBoxes::GPSiDENHolder>, "", {}},
        PopupCase {
            "GpsTesterPanel", "gps-tester.GPST", at<&PlotBoxes::ParamBox>, "menuPopUpHeader", OnThePanel},
        PopupCase {"IdenHolder", "iden.IDEN", at<&PlotBoxes::idenHolder>, "", {}},
        PopupCase {"IdenPanel", "iden.IDEN", at<&PlotBoxes::ParamBox>, "menuPopUpHeader", OnThePanel},
        PopupCase {
            "HighAccuracyPowerHolder", "high-accuracy-power.HIPM", at<&PlotBoxes::OrlathHolder>, "", {}}),
    [](const testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

} // namespace

namespace {

using IdenTilePopups = HostPopupTest;

// The four-tile view draws its graphs on the iDEN holder, which takes no pointer: a right press
// on any tile opens nothing, and the panel beside them opens its menu.
TEST_F(IdenTilePopups, TheTilesOpenNoMenuAndThePanelOpensItsOwn)
{
    PlotHostWindow* host = openSample(QStringLiteral("iden.IDEN"));
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->control().core().boxes().idenbox3.visible()) << "the sample opens on four tiles";
    for (ControlPlace tile : {at<&PlotBoxes::idenbox>, at<&PlotBoxes::idenbox1>, at<&PlotBoxes::idenbox2>,
             at<&PlotBoxes::idenbox3>, at<&PlotBoxes::idenHolder>}) {
        const OpenedPopup opened = rightPress(*host, tile);
        EXPECT_EQ(opened.menu, QString()) << tile(host->control().core().boxes()).name().toStdString();
    }
    const OpenedPopup panel = rightPress(*host, at<&PlotBoxes::ParamBox>);
    EXPECT_EQ(panel.menu, QStringLiteral("menuPopUpHeader"));
    for (const auto& [name, expected] : OnThePanel) {
        ASSERT_TRUE(panel.items.count(name)) << name;
        EXPECT_EQ(panel.items.at(name), expected) << name;
    }
}

} // namespace

namespace {

struct MarkersHeadCase
{
    const char* name;
    const char* sample;
    ControlPlace place;
    ShownItem markers; // the "Markers" submenu and its separator
};

void PrintTo(const MarkersHeadCase& c, std::ostream* os)
{
    *os << c.name;
}

class PartTextsRestoredAgain : public HostPopupTest, public testing::WithParamInterface<MarkersHeadCase>
{
};

// Only the E1, T1 and GSM screens go without the "Markers" submenu; a spectrogram opened from its
// file keeps it.
TEST_P(PartTextsRestoredAgain, TheMarkersSubmenuIsLeftOutOnlyForE1T1AndGsm)
{
    const MarkersHeadCase& c = GetParam();
    PlotHostWindow* host = openSample(QString::fromLatin1(c.sample));
    ASSERT_NE(host, nullptr);
    const QString picture = QStringLiteral("popup-markers-%1.png").arg(QLatin1String(c.name));
    // The picture shows the submenu opened, as the user opens it, where it is there.
    const OpenedPopup opened = rightPress(*host, c.place, [this, &picture](QMenu& menu) {
        for (QAction* head : menu.actions()) {
            if (head->objectName() == u"menuMarkerHead" && head->isVisible()) {
                menu.setActiveAction(head);
                QTest::keyClick(&menu, Qt::Key_Right);
                EXPECT_TRUE(QTest::qWaitFor([head] { return head->menu()->isVisible(); }, 2000));
            }
        }
        EXPECT_TRUE(keep(screenWithMenus(), picture));
    });
    ASSERT_EQ(opened.menu, QStringLiteral("menuPopUpHeader"));
    EXPECT_EQ(opened.items.at("menuMarkerHead"), c.markers);
    EXPECT_EQ(opened.items.at("menuMarkerSepbar"), c.markers);
}

INSTANTIATE_TEST_SUITE_P(MarkersSubmenu, PartTextsRestoredAgain,
    testing::Values(
        MarkersHeadCase {"SpectrogramFileHolder", "spectrogram.SPG", at<&PlotBoxes::SpectroHolder>, Shown},
        MarkersHeadCase {"SpectrogramFileGraph", "spectrogram.SPG", at<&PlotBoxes::SpectroBox>, Shown},
        MarkersHeadCase {"T1", "t1.ET1", at<&PlotBoxes::E1T1Box>, Hidden},
        MarkersHeadCase {"E1", "e1.ET1", at<&PlotBoxes::E1T1Holder>, Hidden},
        MarkersHeadCase {"Gsm", "gsm.GSM", at<&PlotBoxes::GSMHolder>, Hidden}),
    [](const testing::TestParamInfo<MarkersHeadCase>& info) { return info.param.name; });

} // namespace
