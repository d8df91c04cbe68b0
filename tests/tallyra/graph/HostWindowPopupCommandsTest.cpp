/*
 * Drives the popup menus of the host windows as a user does and checks what follows in the
 * control's state, the drawn picture, the messages and the files written. Tests start from a
 * sample or a deliberately damaged file, choose commands with pick or save, and queue dialog
 * answers in ui_ before the command that asks for them. The saving tests also watch places where
 * nothing may appear, such as the working folder. The last suite repeats two saves with a redraw
 * in between across many kinds of trace.
 */
#include "../capture/CaptureTestState.h"
#include "../capture/EveryDayCapture.h"
#include "../capture/SimulatorProgram.h"
#include "HostPopupFixture.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <Codepage.h>
#include <FullDisk.h>
#include <GraphWindowFactory.h>
#include <MainToolbars.h>
#include <MessageBox.h>
#include <Plot.h>
#include <SimConfig.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <StoredCaptureCommands.h>
#include <TraceChecksum.h>
#include <dlgParams.h>

namespace {

using sondrel::PlotBoxes;

using HostWindowPopupCommands = HostPopupTest;

QStringList lines(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// Taken before and after a command. QImage compares pixel by pixel, so a single changed one makes
// two pictures differ.
QImage pictureOf(PlotHostWindow& host)
{
    return host.control().TracePicture().toImage();
}

TEST_F(HostWindowPopupCommands, PopupsAsTheUserSeesThem)
{
    PlotHostWindow* cdma = openSample(QStringLiteral("cdma.CDMA"));
    ASSERT_NE(cdma, nullptr);
    // The screenshot is taken inside the menu callback, while the menu is still open; rightPress
    // has it closed afterwards.
    rightPress(*cdma, at<&PlotBoxes::CDMAHolder>,
        [this](QMenu&) { EXPECT_TRUE(keep(screenWithMenus(), QStringLiteral("popup-cdma-holder.png"))); });
    PlotHostWindow* powerMeter = openSample(QStringLiteral("power-meter.PMET"));
    ASSERT_NE(powerMeter, nullptr);
    const OpenedPopup opened = rightPress(*powerMeter, at<&PlotBoxes::PMHolder>,
        [this](QMenu&) { EXPECT_TRUE(keep(screenWithMenus(), QStringLiteral("popup-power-meter.png"))); });
    EXPECT_EQ(opened.menu, QStringLiteral("menuPMPopupHeader"));
}

TEST_F(HostWindowPopupCommands, TraceInformationShowsTheParametersDockedAtTheRightOfTheWorkArea)
{
    PlotHostWindow* host = openSample(QStringLiteral("cdma.CDMA"));
    ASSERT_NE(host, nullptr);
    const QStringList expected = host->control().core().state().lstParameters;
    ASSERT_FALSE(expected.isEmpty());
    QRect docked;
    QStringList shown;
    // The pick stays in the modal window until that is closed, so the second function inspects the
    // window while it is up. docked and shown carry its findings out for the comparisons that
    // follow the call.
    const bool modal = whileModalShown<sondrel::dlgParams>(
        [&] { pick(*host, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuTraceInfo")); },
        [&](sondrel::dlgParams& window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Trace Parameters"));
            shown = lines(window.lstParameters());
            // The window docks its frame once the platform has framed it.
            const QRect area = window.screen()->availableGeometry();
            // docked keeps the last frame measured even when the wait runs out, and the
            // comparisons after the modal call then fail with its figures.
            testsupport::waitFor([&] {
                docked = window.frameGeometry();
                return docked.right() == area.right() && docked.top() == area.top()
                    && docked.height() == area.height();
            });
            EXPECT_TRUE(keep(window.grab().toImage(), QStringLiteral("popup-trace-parameters.png")));
            // Lines wider than the window ("CDP Data 081:", its level, its code and "QUICK PAGE")
            // scroll across to their end.
            QListWidget& list = window.lstParameters();
            const auto longest = list.findItems(QStringLiteral("QUICK PAGE"), Qt::MatchEndsWith);
            ASSERT_FALSE(longest.isEmpty());
            // The row has to be scrolled into view first: visualItemRect counts in viewport
            // coordinates, and the grab holds only what is in view.
            list.scrollToItem(longest.last());
            QScrollBar* across = list.horizontalScrollBar();
            ASSERT_GT(across->maximum(), 0) << "the lines are cut at the window's edge";
            across->setValue(across->maximum());
            // Scrolled to the end, the row's text stops short of the list's right edge.
            const QImage painted = list.viewport()->grab().toImage();
            const QRect row = list.visualItemRect(longest.last());
            const QRgb background = list.palette().color(QPalette::Base).rgb();
            // inkRight ends as the largest x at which the row has a pixel unlike the background,
            // because x only grows. It stays -1 for an empty row, which the check for more than 0
            // catches.
            int inkRight = -1;
            for (int x = 0; x < painted.width(); ++x) {
                for (int y = row.top(); y <= row.bottom(); ++y)
                    inkRight = painted.pixel(x, y) != background ? x : inkRight;
            }
            EXPECT_GT(inkRight, 0);
            // Ink in one of the last two columns counts as cut-off text: in a viewport 300 wide
            // the last ink may be at 297 at most.
            EXPECT_LT(inkRight, painted.width() - 2) << "the text runs on past the list's edge";
            EXPECT_TRUE(keep(window.grab().toImage(), QStringLiteral("popup-trace-parameters-scrolled.png")));
        });
    ASSERT_TRUE(modal) << "no modal Trace Parameters window";
    EXPECT_EQ(shown, expected);
    const QRect area = host->screen()->availableGeometry();
    EXPECT_EQ(docked.right(), area.right());
    EXPECT_EQ(docked.top(), area.top());
    EXPECT_EQ(docked.height(), area.height());
}

TEST_F(HostWindowPopupCommands, MarkerButtonsAndPopupMarkerItemsAgreeAndShowMarkerValuesDrawsTheReadouts)
{
    PlotHostWindow* host = openSample(QStringLiteral("cdma.CDMA"));
    ASSERT_NE(host, nullptr);
    sondrel::Plot& control = host->control();
    const picturebox::PictureBoxModel& holder = control.core().boxes().CDMAHolder;
    MainToolbars& bars = main_->toolbars();
    // Marker numbers in the drawn text count from 1 and MarkerState counts from 0, so M1 is state
    // 0 and menuMarkers(0). The result is empty when no drawn text contains the label.
    auto readoutOf = [&holder](int marker) {
        return drawnTexts(holder).filter(QStringLiteral("M%1: ").arg(marker)).value(0);
    };

    // M1, on in the sample, off and on again from the toolbar: the popup follows, and the
    // readouts come on with the marker.
    QAction* m1 = bars.Toolbar2Button(QStringLiteral("M1"));
    ASSERT_TRUE(m1->isEnabled());
    ASSERT_TRUE(control.MarkerState(0));
    // The button's widget is clicked instead of triggering the action, so the press takes the way
    // of a user's click.
    QWidget& m1Button = *bars.Toolbar2->widgetForAction(m1);
    testsupport::clickThroughWindow(m1Button);
    EXPECT_FALSE(control.MarkerState(0));
    OpenedPopup opened = rightPress(*host, at<&PlotBoxes::CDMAHolder>);
    EXPECT_EQ(opened.items["menuMarkers(0)"], Shown);
    testsupport::clickThroughWindow(m1Button);
    ASSERT_TRUE(control.MarkerState(0));
    opened = rightPress(*host, at<&PlotBoxes::CDMAHolder>);
    EXPECT_EQ(opened.items["menuMarkers(0)"], ShownChecked);
    // menuMarkers(9) is the "Show Marker Values" item, not a tenth marker.
    EXPECT_EQ(opened.items["menuMarkers(9)"], ShownChecked);
    // Kept to show that switching the values off and on brings back the very same text. It must be
    // longer than its label alone, or there would be no value in it.
    const QString readout = readoutOf(1);
    EXPECT_GT(readout.size(), QStringLiteral("M1: ").size()) << readout.toStdString();

    // "Show Marker Values" takes the readouts away and brings them back.
    pick(*host, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuMarkers(9)"));
    EXPECT_FALSE(control.DisplayMarkerValues());
    EXPECT_TRUE(readoutOf(1).isEmpty()) << "no readout while the values are off";
    pick(*host, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuMarkers(9)"));
    EXPECT_TRUE(control.DisplayMarkerValues());
    EXPECT_EQ(readoutOf(1), readout);

    // M3 from the popup: the toolbar shows it pressed, the readout band gives its code.
    ASSERT_FALSE(control.MarkerState(2)) << "the sample's marker 3 is off";
    pick(*host, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuMarkers(2)"));
    EXPECT_TRUE(control.MarkerState(2));
    EXPECT_TRUE(bars.Toolbar2Button(QStringLiteral("M3"))->isChecked());
    EXPECT_NE(readoutOf(3), QStringLiteral("M3: Off"));
    EXPECT_TRUE(keep(main_->grab().toImage(), QStringLiteral("marker-values-on.png")));
}

struct ViewCase
{
    const char* name;
    const char* sample;
    // A function that picks the box out of PlotBoxes, so the table can name a place before any
    // window exists.
    ControlPlace place;
    const char* item;
    // The view state the command leaves.
    qint16 (*view)(const sondrel::PlotState&);
    qint16 expectedView;
    const char* picture; // nullptr: no screenshot
};

void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostWindowViewCommands : public HostPopupTest, public testing::WithParamInterface<ViewCase>
{
};

// The item has to be present and enabled before the state is judged, since clicking a missing or
// greyed item would leave the view as it was. State and picture are checked apart: the one shows
// that the command was taken, the other that the screen was drawn anew.
TEST_P(HostWindowViewCommands, TheViewCommandSwitchesTheScreen)
{
    const ViewCase& c = GetParam();
    PlotHostWindow* host = openSample(QString::fromLatin1(c.sample));
    ASSERT_NE(host, nullptr);
    const QImage before = pictureOf(*host);
    const OpenedPopup opened = pick(*host, c.place, QString::fromLatin1(c.item));
    ASSERT_TRUE(opened.items.count(c.item)) << "no popup with the item";
    ASSERT_TRUE(opened.items.at(c.item).enabled) << c.item;
    EXPECT_EQ(c.view(host->control().core().state()), c.expectedView);
    EXPECT_NE(pictureOf(*host), before) << "the screen did not change";
    if (c.picture) {
        EXPECT_TRUE(keep(main_->grab().toImage(), QString::fromLatin1(c.picture)));
    }
}

qint16 cdmaView(const sondrel::PlotState& s)
{
    return s.CDMA_View;
}
qint16 cdmaBitReverse(const sondrel::PlotState& s)
{
    return s.CDMA_Bit_Reverse ? 1 : 0;
}
qint16 gsmView(const sondrel::PlotState& s)
{
    return s.GSM_View;
}
qint16 evdoView(const sondrel::PlotState& s)
{
    return s.EvDO_View;
}
// Tests the bit of value 2 in the flags: flags of 6 give 1, flags of 5 give 0.
qint16 evdoDataDisplay(const sondrel::PlotState& s)
{
    constexpr quint8 DataDisplay = 2;
    return (s.EvDO_Record.EvDO_Flags & DataDisplay) != 0 ? 1 : 0;
}

// In the row CdmaRfSpectrum the right press goes to CDMABox, menuCDMARFSpec is picked, and
// CDMA_View must then be 4.
INSTANTIATE_TEST_SUITE_P(HostWindowPopupCommands, HostWindowViewCommands,
    testing::Values(ViewCase {"CdmaRfSpectrum", "cdma.CDMA", at<&PlotBoxes::CDMABox>, "menuCDMARFSpec",
                        cdmaView, 4, "cdma-view-switched.png"},
        // The sample has 128 codes, shown bit-reversed.
        ViewCase {"CdmaBitReverse", "cdma.CDMA", at<&PlotBoxes::CDMABox>, "menuCDMABitReverse",
            cdmaBitReverse, 0, nullptr},
        // The sample is in the slot view.
        ViewCase {"GsmFrame", "gsm.GSM", at<&PlotBoxes::GSMBox>, "menuGSMFrame", gsmView, 1,
            "gsm-view-switched.png"},
        ViewCase {"GsmSpectrum", "gsm.GSM", at<&PlotBoxes::GSMHolder>, "menuGSMSpec", gsmView, 0, nullptr},
        // The sample shows the MAC codes.
        ViewCase {"EvdoOverTheAir", "evdo.EVDO", at<&PlotBoxes::EvDOHolder>, "menuEvDOOTA", evdoView, 3,
            "evdo-view-switched.png"},
        ViewCase {"EvdoCdpData", "evdo.EVDO", at<&PlotBoxes::EvDOTopBox>, "menuEvDOCDPData", evdoDataDisplay,
            1, nullptr},
        ViewCase {"EvdoRfSpectrumActive", "evdo.EVDO", at<&PlotBoxes::EvDOHolder>, "menuEvDORFSpecActive",
            evdoView, 4, nullptr}),
    [](const testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

TEST_F(HostWindowPopupCommands, SubtitleGpsCoordinatesAndSaveWorkInTheWindow)
{
    PlotHostWindow* host = openSample(QStringLiteral("evdo.EVDO"));
    ASSERT_NE(host, nullptr);
    sondrel::Plot& control = host->control();

    // The answer is queued first, as the command asks for its input while pick is running.
    ui_.queueInput(QStringLiteral("Sector 3 after tilt"));
    const QImage before = pictureOf(*host);
    pick(*host, at<&PlotBoxes::EvDOHolder>, QStringLiteral("menuSubTitle"));
    EXPECT_EQ(control.TraceName(), QStringLiteral("Sector 3 after tilt"));
    EXPECT_NE(pictureOf(*host), before) << "the subtitle is drawn";

    pick(*host, at<&PlotBoxes::EvDOHolder>, QStringLiteral("menuGPSCoords"));
    ASSERT_FALSE(ui_.messages().isEmpty());
    const ui::ShownMessage& gps = ui_.messages().last();
    EXPECT_EQ(gps.title, QStringLiteral("GPS Position"));
    const QString location = control.GPSLocation();
    EXPECT_TRUE(gps.text.startsWith(location)) << gps.text.toStdString();
    // Without a position there is nothing to look for on the clipboard, so it is checked only when
    // the location does not read N/A.
    if (!location.contains(QStringLiteral("N/A"))) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), location);
    }

    const QString path = folder_.filePath(QStringLiteral("Sector 3.EVDO"));
    ui_.queueFiles({path});
    pick(*host, at<&PlotBoxes::EvDOHolder>, QStringLiteral("menuSave2File"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(control.TraceName(), path) << "the trace takes the path of the file written";
}

TEST_F(HostWindowPopupCommands, AWindowWhoseFileWasRefusedOffersOnlyWhatWorksWithoutATrace)
{
    // A CDMA trace file whose body no longer matches its checksum line.
    QByteArray text = testsupport::fileBytes(samplePath(QStringLiteral("cdma.CDMA")));
    ASSERT_FALSE(text.isEmpty());
    // A letter changes and the length stays, so the file keeps its shape and the checksum is what
    // tells that it was altered. If the sample held no such word, the file would stay valid and
    // the Trace_Mode check below would stop the test.
    text.replace("Site", "Sitf");
    const QString path = folder_.filePath(QStringLiteral("altered.CDMA"));
    ASSERT_TRUE(testsupport::writeFileBytes(path, text));
    openFromMenu(path);
    PlotHostWindow* host = activeHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    // Trace_Mode is -1 while the control has no trace; everything after this depends on it.
    ASSERT_EQ(host->control().core().state().Trace_Mode, -1) << "the altered file was shown";

    OpenedPopup opened = rightPress(*host, at<&PlotBoxes::ParamBox>);
    EXPECT_EQ(opened.menu, QStringLiteral("menuPopUpHeader"));
    EXPECT_EQ(opened.items["menuMarkerHead"], Hidden);
    EXPECT_EQ(opened.items["menuCDMAHistogram"], Hidden);

    // Counted before the command, so that exactly one new message is demanded and last() is sure
    // to be the one this command showed.
    const qsizetype shownBefore = ui_.messages().size();
    pick(*host, at<&PlotBoxes::ParamBox>, QStringLiteral("menuGPSCoords"));
    ASSERT_EQ(ui_.messages().size(), shownBefore + 1);
    EXPECT_TRUE(ui_.messages().last().text.contains(QStringLiteral("N/A")));
    EXPECT_FALSE(ui_.messages().last().text.contains(QStringLiteral("copied")));

    const QString saved = folder_.filePath(QStringLiteral("nothing.CDMA"));
    // A path is on offer although no file may result: a save that got as far as asking would find
    // an answer and write.
    ui_.queueFiles({saved});
    pick(*host, at<&PlotBoxes::ParamBox>, QStringLiteral("menuSave2File"));
    EXPECT_FALSE(QFileInfo::exists(saved)) << "no file for a trace that is not there";
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("There is no trace to save."));
}

TEST_F(HostWindowPopupCommands, SaveToFileOnAFullDiskKeepsTheEarlierFileAndSaysSoAsEverySaveDoes)
{
    PlotHostWindow* host = openSample(QStringLiteral("cdma.CDMA"));
    ASSERT_NE(host, nullptr);
    const QString traceName = host->control().TraceName();
    testsupport::FullDisk disk;
    // The full-disk helper may be unable to work on this machine; its refusal text then says why
    // and stops the test.
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString path = disk.filePath(QStringLiteral("Sector 3.CDMA"));
    const QByteArray earlier = "an earlier trace\r\n";
    // The earlier file is written before fill(), while there is still room; afterwards only the
    // save under test meets the full disk.
    ASSERT_TRUE(testsupport::writeFileBytes(path, earlier));
    ASSERT_TRUE(disk.fill());
    const qsizetype shownBefore = ui_.messages().size();

    ui_.queueFiles({path});
    pick(*host, at<&PlotBoxes::ParamBox>, QStringLiteral("menuSave2File"));

    EXPECT_EQ(testsupport::fileBytes(path), earlier);
    // The earlier file must still be alone on the disk: a save that goes through a temporary file
    // has to remove it on failure.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("Sector 3.CDMA")});
    ASSERT_EQ(ui_.messages().size(), shownBefore + 1);
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error saving file ") + path);
    EXPECT_EQ(ui_.messages().last().title, QStringLiteral("File Save Error"));
    EXPECT_EQ(ui_.messages().last().icon, ui::vbExclamation);
    EXPECT_EQ(host->control().TraceName(), traceName) << "the trace keeps its name when the save failed";
}

} // namespace

namespace {

// A CDMA trace file whose body no longer matches its checksum line, opened through File > Open:
// the window stays open without a trace.
class NoTraceNoSave : public HostPopupTest, public testing::WithParamInterface<const char*>
{
protected:
    // File > Export is there while a graph window is open: the graph samples open in theirs.
    NoTraceNoSave() { App_Main::RegisterGraphWindow(); }

    // For the export road a graph sample is opened first, so that File > Export is there. The
    // refused file comes second and has to become the active window, the one the save then acts
    // on.
    PlotHostWindow* openRefused()
    {
        if (QString::fromLatin1(GetParam()).startsWith(u"File > Export"))
            openFromMenu(samplePath(QStringLiteral("return-loss.dat")));
        QByteArray text = testsupport::fileBytes(samplePath(QStringLiteral("cdma.CDMA")));
        text.replace("Site", "Sitf");
        const QString path = folder_.filePath(QStringLiteral("altered.CDMA"));
        EXPECT_TRUE(testsupport::writeFileBytes(path, text));
        openFromMenu(path);
        PlotHostWindow* host = activeHost();
        if (host) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(host));
        }
        return host;
    }
};

TEST_P(NoTraceNoSave, EverySaveRoadRefusesARefusedTraceWithOneMessageAndWritesNothing)
{
    PlotHostWindow* host = openRefused();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->control().core().state().Trace_Mode, -1) << "the altered file was shown";
    const QString earlier = folder_.filePath(QStringLiteral("kept.CDMA"));
    ASSERT_TRUE(testsupport::writeFileBytes(earlier, "an earlier trace\r\n"));
    const QString fresh = folder_.filePath(QStringLiteral("fresh.CDMA"));
    // Two answers are queued, an existing file and a new one. A road that asked for a name and
    // went on would overwrite the first or create the second, and both are checked below.
    ui_.queueFiles({earlier});
    ui_.queueFiles({fresh});
    const qsizetype shownBefore = ui_.messages().size();

    save(*host, QString::fromLatin1(GetParam()), at<&PlotBoxes::ParamBox>);

    ASSERT_EQ(ui_.messages().size(), shownBefore + 1) << "one message";
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("There is no trace to save."));
    EXPECT_EQ(ui_.messages().last().title, QStringLiteral("File Save"));
    EXPECT_EQ(testsupport::fileBytes(earlier), QByteArray("an earlier trace\r\n"))
        << "no earlier file changes";
    EXPECT_FALSE(QFileInfo::exists(fresh));
    // A road that added the extension to the file's own path would leave this file behind.
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("altered.CDMA.CDMA"))));
    EXPECT_EQ(host->windowTitle(), folder_.filePath(QStringLiteral("altered.CDMA"))) << "nothing was saved";
}

INSTANTIATE_TEST_SUITE_P(Roads, NoTraceNoSave,
    testing::Values("File > Save", "File > Save As", "toolbar Save", "File > Export > text", "Save to File"),
    [](const testing::TestParamInfo<const char*>& info) {
        // Test names may hold only letters, digits and underscores, so other characters are
        // dropped: "File > Save As" becomes FileSaveAs. The cast keeps a negative char from
        // reaching isalnum, which is not defined for one.
        std::string name;
        for (const char* c = info.param; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        }
        return name;
    });

// The program's working folder, a scratch folder of the test's own while it runs: a save that
// took a name for a path would write there.
class SaveToFileTakesThePath : public HostPopupTest
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first, so the folder is changed only once that has run; the path to
        // go back to is noted before the change.
        HostPopupTest::SetUp();
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(working_.path()));
    }
    void TearDown() override
    {
        // Goes back before working_ is destroyed with the fixture, since that removes the folder.
        QDir::setCurrent(previous_);
        HostPopupTest::TearDown();
    }

    QStringList workingFolderFiles() const { return QDir(working_.path()).entryList(QDir::Files); }

    QTemporaryDir working_;
    QString previous_;
};

// Save to File makes the file written the trace's name: the next Save to File and File > Save
// write that file again, without asking. The subtitle the user typed is the file's reference
// name and comes back when the file is opened.
TEST_F(SaveToFileTakesThePath, TwoSavesToFileAndAFileSaveWriteTheChosenFile)
{
    const QString sample = samplePath(QStringLiteral("cdma.CDMA"));
    PlotHostWindow* host = openSample(QStringLiteral("cdma.CDMA"));
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->windowTitle(), sample);
    const QString subtitle = QStringLiteral("Mast S\u00fcd \u00e41");
    ui_.queueInput(subtitle);
    pick(*host, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuSubTitle"));
    ASSERT_EQ(host->TraceName(), subtitle);

    const QByteArray subtitleLine("\r\nRef Number:\tMast S\xfc"
                                  "d \xe4"
                                  "1\r\n");
    const QString chosen = folder_.filePath(QStringLiteral("cdma1.cdma"));
    ui_.queueFiles({chosen});
    pick(*host, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuSave2File"));
    const QByteArray first = testsupport::fileBytes(chosen);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(host->TraceName(), chosen) << "the trace takes the path of the file written";
    EXPECT_TRUE(first.contains(subtitleLine)) << "the subtitle is the reference name";
    EXPECT_EQ(host->windowTitle(), sample) << "Save to File leaves the caption";

    // A marker switched on changes the trace; the second Save to File writes it to the same file.
    ASSERT_FALSE(host->control().MarkerState(2));
    pick(*host, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuMarkers(2)"));
    ASSERT_TRUE(host->control().MarkerState(2));
    // This count is compared after both later saves: equal numbers mean that no file dialog came
    // up.
    const qsizetype asked = ui_.fileRequests().size();
    pick(*host, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuSave2File"));
    EXPECT_EQ(ui_.fileRequests().size(), asked) << "the second save asks for no name";
    const QByteArray second = testsupport::fileBytes(chosen);
    // The switched marker makes the bytes differ, so an unchanged file would show that the save
    // went elsewhere or nowhere.
    EXPECT_NE(second, first) << "the chosen file keeps its old content";
    EXPECT_TRUE(second.contains(subtitleLine));
    // The checksum is verified on text, so the bytes are decoded from code page 1252 first.
    EXPECT_TRUE(DecodeMod::VerifyTraceChecksum(text::fromCp1252(second), chosen));
    EXPECT_EQ(host->TraceName(), chosen);
    EXPECT_EQ(host->windowTitle(), sample);

    // File > Save writes the same file again, and the caption names it.
    ASSERT_TRUE(testsupport::writeFileBytes(chosen, "stale\r\n"));
    // The chosen file has just been overwritten with other bytes, so finding the bytes of the
    // second save there again proves a new write.
    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileSave);
    EXPECT_EQ(ui_.fileRequests().size(), asked) << "File > Save asks for no name";
    EXPECT_EQ(testsupport::fileBytes(chosen), second);
    EXPECT_EQ(host->windowTitle(), chosen);
    EXPECT_TRUE(keep(main_->grab().toImage(), QStringLiteral("save-to-file-caption.png")));
    EXPECT_EQ(workingFolderFiles(), QStringList()) << "a file was written in the working folder";
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList {QStringLiteral("cdma1.cdma")});

    // Opened again, the trace has the subtitle back, in the Plot Subtitle dialog too.
    openFromMenu(chosen);
    PlotHostWindow* reopened = activeHost();
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened, host);
    EXPECT_EQ(reopened->TraceName(), subtitle);
    EXPECT_TRUE(reopened->control().MarkerState(2)) << "the marker saved with the trace";
    // Cancel leaves the subtitle as it is; only the text that the dialog offers matters here.
    ui_.queueInputCancel();
    pick(*reopened, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuSubTitle"));
    ASSERT_FALSE(ui_.inputRequests().isEmpty());
    EXPECT_EQ(ui_.inputRequests().last().defaultText, subtitle) << "the Plot Subtitle dialog holds it";
}

} // namespace

namespace {

// A path of 300 characters whose folder is named like a trace file, ending in name.
QString longPathIn(const QString& folder, const QString& name, const QString& extension)
{
    constexpr qsizetype Length = 300;
    const QString fileLike = folder + QStringLiteral("/site") + extension + u'/';
    const QString file = u'/' + name + extension;
    // A folder name made of w fills the path up to 300: with 40 characters in front and the 21 of
    // "/north-sector-run.SPG" behind, it gets 239. The folder has to be short enough that this
    // number stays positive.
    const QString path = fileLike + QString(Length - fileLike.size() - file.size(), u'w') + file;
    // Creates the folders but not the file, which the save has to write. An empty string tells
    // that they could not be made, and the length check in the test then fails.
    return QDir().mkpath(QFileInfo(path).path()) ? path : QString();
}

// Every file under the folder, its subfolders included.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    return files;
}

struct TwoSavesCase
{
    const char* name;
    // The sample opened through File > Open; nullptr: the spectrogram captured from the
    // simulated analyser.
    const char* sample;
    const char* extension;
    ControlPlace place;
    // A road as save() knows it; a name it does not know would be taken as Save to File.
    const char* firstSave;
    const char* secondSave;
    // The second save asks for the name again (the power meters' own popup item does).
    bool secondAsks;
};

void PrintTo(const TwoSavesCase& c, std::ostream* os)
{
    *os << c.name;
}

// The table and the test use this one text. The test compares through string_view, which looks at
// the characters and not at the pointers.
constexpr char SaveToFile[] = "Save to File";

// The spectrogram kinds: captured (87) and read from its text file (89).
bool showsSpectrogram(PlotHostWindow& host)
{
    const qint16 kind = host.control().core().state().Trace_Mode;
    return kind == SpectrogramRecordKind || kind == 89;
}

// A control window saved twice with a long path as the user saves it, redrawn between the saves
// as a resize redraws it: both saves write the file chosen, whatever the screen draws of it.
class EveryControlSavesTwiceToTheChosenFile : public SaveToFileTakesThePath,
                                              public testing::WithParamInterface<TwoSavesCase>
{
protected:
    EveryControlSavesTwiceToTheChosenFile() { App_Main::RegisterGraphWindow(); }

    PlotHostWindow* openCase()
    {
        if (GetParam().sample)
            return openSample(QString::fromLatin1(GetParam().sample));
        Reset_Capture_Test_State();
        KorvCapture::Connect_Stored_Commands(*main_);
        const sim::ConfigLoad load
            = sim::loadSimConfig(Simulator_Sample_Path(QStringLiteral("spectrogram-analyser.json")));
        // Reports the loader's own error. ASSERT cannot be used in a function that returns a
        // value, so the return below keeps an empty config from being read.
        EXPECT_TRUE(load.config) << load.error.toStdString();
        if (!load.config)
            return nullptr;
        sim::SimulatedPortFactory ports(std::make_shared<sim::SimEngine>(*load.config));
        // The factory with its simulated ports is a local, as is the object that installs it, so
        // both serve the capture only and are gone when openCase returns.
        const serial::ScopedPortFactory factory(ports.factory());
        Capture_Every_Day_To_Screen(*main_);
        // Goes through the open MDI windows and takes the first host whose trace is a spectrogram;
        // other kinds are passed over.
        for (QMdiSubWindow* frame : main_->mdiArea()->subWindowList()) {
            auto* host = qobject_cast<PlotHostWindow*>(frame->widget());
            if (host && showsSpectrogram(*host))
                return host;
        }
        return nullptr;
    }
};

// The row PowerMeter, for instance, uses Save Trace to File twice; the second save asks again, so
// one more path is queued and the request count has to rise by one. In rows with secondAsks false
// it must stay the same.
TEST_P(EveryControlSavesTwiceToTheChosenFile, AndWritesNoOtherFile)
{
    const TwoSavesCase& c = GetParam();
    PlotHostWindow* host = openCase();
    ASSERT_NE(host, nullptr);
    const QString extension = QString::fromLatin1(c.extension);
    const QString chosen = longPathIn(folder_.path(), QStringLiteral("north-sector-run"), extension);
    ASSERT_EQ(chosen.size(), 300);

    ui_.queueFiles({chosen});
    save(*host, QString::fromLatin1(c.firstSave), c.place);
    // These bytes are the measure for the second save, which has no new content to write and must
    // give them again.
    const QByteArray first = testsupport::fileBytes(chosen);
    ASSERT_FALSE(first.isEmpty()) << "the first save wrote no file";
    if (c.firstSave == std::string_view(SaveToFile)) {
        EXPECT_EQ(host->TraceName(), chosen) << "the trace takes the path of the file written";
    }

    // The user drags the window larger: the screen is drawn again.
    QMdiSubWindow* frame = main_->mdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    // A size that really changes is needed to get a resize; processEvents then lets pending
    // drawing run before the trace name is looked at again.
    frame->resize(frame->size() + QSize(40, 30));
    QCoreApplication::processEvents();
    if (c.firstSave == std::string_view(SaveToFile)) {
        EXPECT_EQ(host->TraceName(), chosen) << "the drawing shortened the trace's name";
    }
    if (showsSpectrogram(*host)) {
        EXPECT_TRUE(drawnTexts(host->control().core().boxes().SpectroHolder)
                        .contains(QStringLiteral("north-sector-run") + extension))
            << "the screen draws the file name only";
    }

    ASSERT_TRUE(testsupport::writeFileBytes(chosen, "stale\r\n"));
    if (c.secondAsks)
        ui_.queueFiles({chosen});
    // Taken after the stale bytes are in place and just before the second save, so only that save
    // can raise it.
    const qsizetype asked = ui_.fileRequests().size();
    save(*host, QString::fromLatin1(c.secondSave), c.place);
    EXPECT_EQ(ui_.fileRequests().size(), asked + (c.secondAsks ? 1 : 0));
    EXPECT_EQ(testsupport::fileBytes(chosen), first) << "the second save missed the chosen file";
    EXPECT_EQ(workingFolderFiles(), QStringList()) << "a file was written in the working folder";
    // The listing goes down into subfolders, since the chosen path lies two folders below folder_.
    // One entry means no stray file beside it, not even from a save that cut the path at the
    // folder named like a trace file.
    EXPECT_EQ(filesUnder(folder_.path()), QStringList {chosen});
    EXPECT_TRUE(
        keep(main_->grab().toImage(), QStringLiteral("saved-twice-%1.png").arg(QLatin1String(c.name))));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryControlSavesTwiceToTheChosenFile,
    testing::Values(TwoSavesCase {"SpectrogramFile", "spectrogram.SPG", ".SPG", at<&PlotBoxes::SpectroHolder>,
                        SaveToFile, SaveToFile, false},
        TwoSavesCase {"SpectrogramCaptured", nullptr, ".SPG", at<&PlotBoxes::SpectroBox>, SaveToFile,
            SaveToFile, false},
        TwoSavesCase {"E1", "e1.ET1", ".ET1", at<&PlotBoxes::E1T1Holder>, SaveToFile, SaveToFile, false},
        TwoSavesCase {"T1", "t1.ET1", ".ET1", at<&PlotBoxes::E1T1Box>, SaveToFile, SaveToFile, false},
        TwoSavesCase {"PowerMeter", "power-meter.PMET", ".PMET", at<&PlotBoxes::PMHolder>,
            "Save Trace to File", "Save Trace to File", true},
        TwoSavesCase {"PowerMeterPanel", "power-meter.PMET", ".PMET", at<&PlotBoxes::ParamBox>, SaveToFile,
            SaveToFile, false},
        TwoSavesCase {"PowerMonitor", "power-monitor.PMON", ".PMON", at<&PlotBoxes::ParamBox>, SaveToFile,
            SaveToFile, false},
        TwoSavesCase {"HighAccuracyPower", "high-accuracy-power.HIPM", ".HIPM", at<&PlotBoxes::OrlathHolder>,
            "File > Save As", "File > Save", false},
        TwoSavesCase {
            "Cdma", "cdma.CDMA", ".CDMA", at<&PlotBoxes::CDMAHolder>, SaveToFile, SaveToFile, false},
        TwoSavesCase {"Gsm", "gsm.GSM", ".GSM", at<&PlotBoxes::GSMHolder>, SaveToFile, SaveToFile, false},
        TwoSavesCase {
            "Evdo", "evdo.EVDO", ".EVDO", at<&PlotBoxes::EvDOHolder>, SaveToFile, SaveToFile, false},
        TwoSavesCase {
            "ChannelScan", "channel-scan.CS", ".CS", at<&PlotBoxes::ParamBox>, SaveToFile, SaveToFile, false},
        TwoSavesCase {
            "GpsTester", "gps-tester.GPST", ".GPST", at<&PlotBoxes::ParamBox>, SaveToFile, SaveToFile, false},
        TwoSavesCase {"Iden", "iden.IDEN", ".IDEN", at<&PlotBoxes::ParamBox>, SaveToFile, SaveToFile, false}),
    [](const testing::TestParamInfo<TwoSavesCase>& info) { return std::string(info.param.name); });

} // namespace
