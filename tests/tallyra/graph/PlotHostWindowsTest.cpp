/*
 * Checks the windows that host a plot control, from their creation in a window pool to their
 * closing. One parameterised test takes each window class through the same course: it is made in a
 * slot, shown, asked for its type and mode, given a record, resized and closed. The later tests
 * look at single duties: the mode that follows the record, markers and their toolbar buttons,
 * printing, and the icon of the power meter. They work on shared state, namely the toolbars, the
 * current printer and Public_Trace_Header, so the order of the steps matters.
 */
#include "PlotHostFixture.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMdiSubWindow>
#include <QTest>

#include <CurrentPrinter.h>
#include <MainToolbars.h>
#include <Plot.h>
#include <PrintedPdf.h>
#include <ToolbarImages.h>
#include <TraceStore.h>
#include <Twips.h>

namespace {

// The expected answers of one window class. The mode is the one given before any record is shown,
// so it can differ from recordKind: the CS window answers 145 and is then shown with a record of
// kind 57.
struct HostCase
{
    WindowKind kind;
    const char* className;
    const char* caption;
    qint16 controlType;
    qint16 mode;
    QSize openingPixels;
    quint8 recordKind; // of the record the window is shown with
};

// GoogleTest finds this function by argument lookup and uses it in failure reports, which would
// otherwise print the raw bytes of the struct.
void PrintTo(const HostCase& c, std::ostream* os)
{
    *os << c.className;
}

// At 15 twips a pixel, the ratio at 96 dots an inch, 12855 twips are 857 pixels. The constant must
// stay above hostCases: both are filled in the order they are written, and the table would
// otherwise read a width of 0.
const int iDENWidth = ui::twipsToPixels(12855);

// The leading space in some captions is part of the text compared. The GPS window shares its
// control type with the E1/T1 window, so the type alone does not tell the classes apart.
const HostCase hostCases[] = {
    {WindowKind::E1T1Graph, "frmE1T1Graph", " E1/T1 Trace View", GCT_E1T1, 96, {932, 530}, 96},
    {WindowKind::NewPowerMeter, "frmNewPowerMeter", "Power Meter", GCT_POWER_METER, 64, {932, 530}, 64},
    {WindowKind::SpectroGraph, "frmSpectroGraph", "Spectrogram", GCT_GSM, 145, {932, 530},
        SpectrogramRecordKind},
    {WindowKind::CSGraph, "frmCSGraph", "CS Trace View", GCT_GSM, 145, {932, 530}, 57},
    {WindowKind::NewPECDMA, "frmNewPECDMA", " CDMA Trace View", GCT_CDMA, 144, {932, 530}, 144},
    {WindowKind::EvDOGraph, "frmEvDOGraph", "EvDO Trace View", GCT_EVDO, 146, {932, 530}, 146},
    {WindowKind::GSMGraph, "frmGSMGraph", " GSM Trace View", GCT_GSM, 145, {580, 530}, 145},
    {WindowKind::iDenGPSGraph, "frmiDenGPSGraph", " GPS Tester View", GCT_E1T1, 148, {932, 530}, 148},
    {WindowKind::iDenGraph, "frmiDenGraph", "iDen Viewer", GCT_GSM, 147, {iDENWidth, 530}, 147},
};

class PlotHostWindows : public PlotHostTest, public testing::WithParamInterface<HostCase>
{
};

// Takes a window through its whole life by hand instead of through openHost, so that its state can
// be checked between the steps.
TEST_P(PlotHostWindows, AnswerTheProtocolAndKeepTheirControlCentred)
{
    const HostCase& c = GetParam();
    const qint16 slot = App_Main::AllocateWindowSlot(c.kind);
    TraceWindow* made = App_Main::Pool(c.kind).Forms(slot);
    ASSERT_NE(made, nullptr);
    // The opening size is read before the window goes into the MDI area, where the subwindow
    // around it takes over its layout.
    EXPECT_EQ(made->size(), c.openingPixels);
    made->Tag = QString::number(slot);
    main_->showChild(made);
    auto* host = dynamic_cast<PlotHostWindow*>(made);
    ASSERT_NE(host, nullptr);

    EXPECT_EQ(host->Name(), QLatin1String(c.className));
    EXPECT_EQ(host->windowTitle(), QLatin1String(c.caption));
    EXPECT_EQ(host->get_graph_control_type(), c.controlType);
    EXPECT_EQ(host->get_measurement_mode(), c.mode);
    EXPECT_EQ(host->get_measurement_domain(), 0);
    // No record has been shown yet, so there are no traces and the mode above is the window's own
    // default.
    EXPECT_EQ(host->get_num_traces(), 0);
    EXPECT_FALSE(host->ShowPlotProps());
    EXPECT_EQ(host->control().objectName(), QLatin1String(host->design().controlName));

    MainToolbars& bars = main_->toolbars();
    for (const char* key : {"DTF", "Smith", "PlotProp"})
        EXPECT_FALSE(bars.Toolbar1Button(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_FALSE(main_->menus().mnuSaveToDB->isEnabled());
    EXPECT_TRUE(bars.Toolbar1Button(QStringLiteral("Save"))->isEnabled());

    QByteArray record = controlRecord(c.recordKind);
    EXPECT_TRUE(host->DisplayTraceB(record));
    main_->resize(1200, 700);
    main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(host->parentWidget()));
    // Lets the queued resize and activation events run, so that the geometry read next is the
    // settled one.
    QTest::qWait(0);
    // Equal margins mean that the control's width is the window's less twice its left offset: an
    // offset of 10 in a window 932 wide leaves 912.
    EXPECT_EQ(host->control().width(), host->width() - 2 * host->control().x()) << "equal side margins";
    QDir().mkpath(testsupport::artifactsDir());
    main_->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("host-%1.png").arg(c.className)));

    // The subwindow's size less the host's is the thickness of the frame. Adding it to 700 by 400
    // makes the host itself come out at that size: a subwindow of 940 by 560 around 932 by 530 is
    // resized to 708 by 430.
    host->parentWidget()->resize(host->parentWidget()->size() - host->size() + QSize(700, 400));
    ASSERT_TRUE(testsupport::waitFor([host] { return host->size() == QSize(700, 400); }));
    const QRect area = host->control().geometry();
    // QRect::right() is the last column inside the rectangle, hence the extra 1. A control from 10
    // that is 680 wide ends at 689, and 700 - 689 - 1 is 10 again.
    EXPECT_EQ(area.left(), host->width() - area.right() - 1) << "equal side margins";
    EXPECT_EQ(area.top(), host->height() - area.bottom() - 1);

    // With Modified at 0 the close has nothing to ask. M1 is switched on by hand so that its being
    // off afterwards can only come from the closing.
    App_Main::Pool(c.kind).States(slot)->Modified = 0;
    bars.Toolbar2Button(QStringLiteral("M1"))->setEnabled(true);
    const int messages = ui_.messages().size();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(host->parentWidget())->close());
    EXPECT_EQ(ui_.messages().size(), messages) << "closing an unchanged trace asks nothing";
    // -1 marks the slot as free again, so the pool can hand it out to another window.
    EXPECT_EQ(App_Main::Pool(c.kind).States(slot)->Free, -1);
    EXPECT_FALSE(bars.Toolbar2Button(QStringLiteral("M1"))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Classes, PlotHostWindows, testing::ValuesIn(hostCases));

using PlotHostWindowMembers = PlotHostTest;

TEST_F(PlotHostWindowMembers, TheE1T1WindowAnswersByTheControlsTraceType)
{
    PlotHostWindow* host = openHost(WindowKind::E1T1Graph);
    // Kind 112 goes first. Since 96 is also the default mode of this class, the second round
    // proves a real change back and not just an untouched default.
    for (const auto& [kind, mode] : {std::pair<quint8, qint16> {112, 112}, {96, 96}}) {
        QByteArray record = controlRecord(kind);
        ASSERT_TRUE(host->DisplayTraceB(record));
        EXPECT_EQ(host->get_measurement_mode(), mode) << host->control().TraceType().toStdString();
    }
}

TEST_F(PlotHostWindowMembers, ACdmaMarkerShowsItsButtonPressed)
{
    PlotHostWindow* host = openHost(WindowKind::NewPECDMA);
    QByteArray record = controlRecord(144);
    ASSERT_TRUE(host->DisplayTraceB(record));
    // The control counts markers from 0, while the toolbar and the host's marker calls count from
    // 1. Marker 2 here is therefore button M3 and status 3.
    host->control().MarkerOn(2);
    ASSERT_TRUE(host->Update_Toolbar());
    QAction* m3 = main_->toolbars().Toolbar2Button(QStringLiteral("M3"));
    EXPECT_TRUE(m3->isChecked());
    EXPECT_EQ(MainToolbars::image(m3), Marker_Button_Images[3] + 2);
    EXPECT_TRUE(host->Get_Marker_Status(3));
    // The result says that the request was carried out and is not the marker's new state, so it is
    // true even when the marker is switched off.
    EXPECT_TRUE(host->set_marker_status(3, false));
    EXPECT_FALSE(host->Get_Marker_Status(3));
}

TEST_F(PlotHostWindowMembers, PrintAndTraceInformationComeFromTheControl)
{
    PlotHostWindow* host = openHost(WindowKind::NewPECDMA);
    QByteArray record = controlRecord(144);
    ASSERT_TRUE(host->DisplayTraceB(record));
    EXPECT_FALSE(host->TraceInfo().isEmpty());
    EXPECT_EQ(host->TraceInfo(), host->control().TraceInfo());

    // The current printer is shared by the whole program. It is reset before the test to start
    // from known settings, and again at the end so that later printing does not go to this PDF.
    ui::currentPrinter().reset();
    const QString file = folder_.filePath(QStringLiteral("trace.pdf"));
    ui::currentPrinter().setOutputFile(file);
    EXPECT_TRUE(host->PrintTrace(100, 50, 0, 10));
    EXPECT_EQ(testsupport::PrintedPdf(file).pageCount(), 1);
    ui::currentPrinter().reset();
}

struct IconCase
{
    qint16 measMode;
    const char* icon;
};

class PowerMeterIcons : public PlotHostTest, public testing::WithParamInterface<IconCase>
{
};

// The window picks its icon by the measurement mode in Public_Trace_Header[0], so the mode is set
// and the file put in place before the window is opened.
TEST_P(PowerMeterIcons, FollowTheModeOfThePublicTrace)
{
    const QString file = QDir(App_Main::ProgramFolder()).filePath(QLatin1String(GetParam().icon));
    // QFile::copy does not overwrite and returns false when the target exists, so a file already
    // in place is accepted too.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYRA_ICON_DIR "/") + QLatin1String(GetParam().icon), file)
        || QFile::exists(file));
    Public_Trace_Header[0].MeasMode = GetParam().measMode;
    PlotHostWindow* host = openHost(WindowKind::NewPowerMeter);
    // The expected image is rendered while the icon file still exists, as the file is removed
    // before the second comparison.
    const QImage expected = QIcon(file).pixmap(32).toImage();
    EXPECT_EQ(host->windowIcon().pixmap(32).toImage(), expected);
    QFile::remove(file);

    // A second window is opened in the same mode with the file gone. It must open all the same and
    // show a different icon.
    const QImage designed = openHost(WindowKind::NewPowerMeter)->windowIcon().pixmap(32).toImage();
    EXPECT_NE(designed, expected) << "a missing file keeps the designed icon";
}

INSTANTIATE_TEST_SUITE_P(Modes, PowerMeterIcons,
    testing::Values(IconCase {64, "pmet.ico"}, IconCase {67, "hipm.ico"}, IconCase {65, "pmon.ico"}));

} // namespace
