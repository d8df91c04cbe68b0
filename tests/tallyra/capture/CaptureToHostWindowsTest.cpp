#include "../graph/ScopedPlotHostWindows.h"
#include "StoredCaptureFixture.h"

#include <QDir>
#include <QFile>

#include <MainToolbars.h>
#include <PlotHostWindows.h>
#include <optional>

namespace {

// A stored record of a trace-view kind, named as the instrument lists it.
QByteArray controlKind(quint8 kind, const char* name)
{
    const int size = kind == 112 ? 697 : kind == 144 ? 1839 : kind == 145 ? 2562 : 626;
    return RecordBytes(size)
        .text(5, "KV2310 ")
        .text(12, "3.20")
        .u8(16, kind)
        .text(21, "01/15/2024")
        .text(31, "12:00:00")
        .text(39, QByteArray(name).leftJustified(16, ' ').constData())
        .u16(55, 128)
        .bytes();
}

// Which buttons of both toolbars can be clicked.
QList<bool> toolbarState(frmMain& main)
{
    QList<bool> enabled;
    for (QToolBar* bar : {main.toolbars().Toolbar1, main.toolbars().Toolbar2}) {
        for (QAction* button : bar->actions())
            enabled << button->isEnabled();
    }
    return enabled;
}

class CaptureToHostWindows : public StoredCaptureTest
{
protected:
    // After the capture fixture's SetUp, whose stand-in windows they replace.
    void SetUp() override
    {
        StoredCaptureTest::SetUp();
        hosts_.emplace();
    }

    std::optional<ScopedPlotHostWindows> hosts_;
};

TEST_F(CaptureToHostWindows, StoredTracesOpenAWindowOfTheirClassEach)
{
    struct Case
    {
        WindowKind kind;
        const char* className;
        const char* name;
    };
    const Case cases[] = {{WindowKind::E1T1Graph, "frmE1T1Graph", "Span E1"},
        {WindowKind::NewPECDMA, "frmNewPECDMA", "Sector CDMA"},
        {WindowKind::GSMGraph, "frmGSMGraph", "Cell GSM"}, {WindowKind::CSGraph, "frmCSGraph", "Scan CS"}};
    startInstrument(stored(23, "3.20",
        {controlKind(112, "Span E1"), controlKind(144, "Sector CDMA"), controlKind(145, "Cell GSM"),
            controlKind(57, "Scan CS")}));
    selectDays();
    captureToScreen();

    for (const Case& c : cases) {
        const QList<TraceWindow*> windows = openWindows(c.kind);
        ASSERT_EQ(windows.size(), 1) << c.className;
        auto* host = dynamic_cast<PlotHostWindow*>(windows.first());
        ASSERT_NE(host, nullptr) << c.className;
        EXPECT_EQ(host->Name(), QLatin1String(c.className));
        EXPECT_EQ(host->windowTitle().trimmed(), QLatin1String(c.name));
        EXPECT_EQ(host->TraceName().trimmed(), QLatin1String(c.name)) << c.className;
    }
    for (const QString& status : statusTexts)
        EXPECT_FALSE(status.contains(QStringLiteral("This mode is not Supported"))) << status.toStdString();
    expectIdleEnd();
}

TEST_F(CaptureToHostWindows, AChannelScanGoesToItsTextFileWhileCdmaAndE1StayRefused)
{
    startInstrument(stored(23, "3.20",
        {controlKind(57, "Scan CS"), controlKind(144, "Sector CDMA"), controlKind(112, "Span E1")}));
    user.queueFolder(folder.path());
    selectDays();
    const QList<bool> before = toolbarState(*main);
    captureToDatFiles();

    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files, QStringList {QStringLiteral("Scan CS.CS")});
    QFile file(QDir(folder.path()).filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("CHECKSUM="));
    EXPECT_EQ(toolbarState(*main), before);
    EXPECT_TRUE(openWindows(WindowKind::GSMGraph).isEmpty());
    EXPECT_TRUE(openWindows(WindowKind::CSGraph).isEmpty());
}

} // namespace
