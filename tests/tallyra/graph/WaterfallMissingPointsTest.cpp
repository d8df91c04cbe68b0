#include "../capture/CaptureTestState.h"
#include "../capture/EveryDayCapture.h"
#include "../capture/SimulatorProgram.h"
#include "HostPopupFixture.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <Color.h>
#include <GraphWindowFactory.h>
#include <Plot.h>
#include <PlotCore.h>
#include <SimConfig.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <StoredCaptureCommands.h>
#include <algorithm>
#include <optional>

namespace {

using picturebox::PictureBoxModel;
using picturebox::Primitive;
using sondrel::PlotBoxes;

constexpr qint32 TraceYellow = ui::rgb(255, 255, 0);
constexpr int RowPixels = 4;

// The simulated analyser's auto-saved spectrogram, captured to the screen: its reply of 32450
// bytes ends inside the last sweep, whose points 398 to 401 and stamp it does not hold.
class SpectrogramMarksWhatNeverArrived : public HostPopupTest
{
protected:
    SpectrogramMarksWhatNeverArrived() { App_Main::RegisterGraphWindow(); }

    void SetUp() override
    {
        HostPopupTest::SetUp();
        Reset_Capture_Test_State();
        KorvCapture::Connect_Stored_Commands(*main_);
    }

    void TearDown() override
    {
        Close_Capture_Windows();
        HostPopupTest::TearDown();
    }

    // The capture, with the instrument's reply shortBy bytes shorter still; the window that shows
    // the spectrogram, maximised.
    PlotHostWindow* capture(int shortBy = 0)
    {
        sim::ConfigLoad load
            = sim::loadSimConfig(Simulator_Sample_Path(QStringLiteral("spectrogram-analyser.json")));
        EXPECT_TRUE(load.config) << load.error.toStdString();
        if (!load.config)
            return nullptr;
        if (shortBy > 0) {
            sim::FaultRule cut;
            cut.command = 0xA7;
            cut.trace = 0;
            cut.kind = sim::FaultKind::Short;
            cut.bytes = shortBy;
            load.config->faults = {cut};
        }
        sim::SimulatedPortFactory ports(std::make_shared<sim::SimEngine>(*load.config));
        const serial::ScopedPortFactory factory(ports.factory());
        Capture_Every_Day_To_Screen(*main_);
        EXPECT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
        for (QMdiSubWindow* frame : main_->mdiArea()->subWindowList()) {
            auto* host = qobject_cast<PlotHostWindow*>(frame->widget());
            if (host && host->control().core().state().Trace_Mode == SpectrogramRecordKind)
                return shown(host);
        }
        return nullptr;
    }

    PlotHostWindow* shown(PlotHostWindow* host)
    {
        qobject_cast<QMdiSubWindow*>(host->parentWidget())->showMaximized();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(spectroWidget(*host)));
        return host;
    }

    static const sondrel::PlotState& state(PlotHostWindow& host) { return host.control().core().state(); }
    static PictureBoxModel& box(PlotHostWindow& host) { return host.control().core().boxes().SpectroBox; }
    static QWidget* spectroWidget(PlotHostWindow& host) { return host.control().window(box(host)); }
    static std::optional<quint8> level(PlotHostWindow& host, int sweep, int point)
    {
        return state(host).Spectro_Levels.Level(state(host).Trace_Num, sweep, point);
    }

    // The pointer over the sweep's row, above the point at x (the box's scale).
    static void pointAt(PlotHostWindow& host, int sweep, double x)
    {
        QTest::mouseMove(spectroWidget(host), box(host).toPixels(QPointF(x, sweep + 0.5)).toPoint());
    }

    // Where the row of the sweep ends: the right end of its last coloured segment.
    static double rowEnd(PlotHostWindow& host, int sweep)
    {
        double end = -1;
        for (const Primitive& p : box(host).primitives()) {
            if (p.kind == Primitive::Kind::Line && p.drawWidth == RowPixels && p.from.y() == sweep
                && p.to.y() == sweep)
                end = std::max(end, p.to.x());
        }
        return end;
    }

    // The yellow trace in the strip, as the pointer's last move drew it over the screen's picture.
    static QList<Primitive> stripTrace(PlotHostWindow& host)
    {
        QList<Primitive> trace;
        for (const Primitive& p : box(host).primitives()) {
            if (p.kind == Primitive::Kind::Line && !p.persistent && p.color == TraceYellow && p.drawWidth == 1
                && p.from.y() <= 0)
                trace << p;
        }
        return trace;
    }

    // The value drawn after a caption of the readout area ("" when none is drawn): the time and
    // the level on its first line.
    static QString readout(PlotHostWindow& host, bool levelSide)
    {
        for (const Primitive& p : host.control().core().boxes().SpectroHolder.primitives()) {
            const bool inPlace = levelSide ? p.from.x() >= 420 : p.from.x() >= 120 && p.from.x() < 380;
            if (p.kind == Primitive::Kind::Text && p.from.y() == 355 && inPlace)
                return p.text.trimmed();
        }
        return {};
    }

    static bool keepPicture(PlotHostWindow& host, const QString& name)
    {
        QDir().mkpath(testsupport::artifactsDir());
        return host.grab().save(QDir(testsupport::artifactsDir()).filePath(name));
    }
};

// The level lines of a saved spectrogram, by their left label "(sweep,point)".
QString levelLine(const QStringList& lines, int sweep, int point)
{
    const QString label = QStringLiteral("Spectro Main Value (%1,%2) =")
                              .arg(sweep, 3, 10, QChar(u'0'))
                              .arg(point, 3, 10, QChar(u'0'));
    for (const QString& line : lines) {
        if (line.startsWith(label))
            return line;
    }
    return {};
}

TEST_F(SpectrogramMarksWhatNeverArrived, TheLastSweepEndsWhereTheReplyEnds)
{
    PlotHostWindow* host = capture();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(level(*host, 80, 397).has_value(), true) << "the reply's last byte is point 397 of sweep 80";
    for (int point = 398; point <= 401; ++point)
        EXPECT_EQ(level(*host, 80, point), std::nullopt) << point;
    EXPECT_TRUE(level(*host, 79, 401).has_value());
    EXPECT_EQ(state(*host).Spectro_Record.TimeStamp[80], QString());
    EXPECT_EQ(state(*host).Spectro_Record.TimeStamp[79], QStringLiteral("Dec 15 18:03:00 2026"));
    EXPECT_EQ(rowEnd(*host, 80), 397) << "the points never received are left as background";
    EXPECT_EQ(rowEnd(*host, 79), 401);

    // The last sweep under the pointer: its level and no time; the strip ends at point 397.
    pointAt(*host, 80, 250.5);
    EXPECT_TRUE(readout(*host, true).endsWith(u"dBm")) << readout(*host, true).toStdString();
    EXPECT_EQ(readout(*host, false), QString()) << "no time for a stamp never received";
    const QList<Primitive> strip = stripTrace(*host);
    ASSERT_EQ(strip.size(), 397);
    EXPECT_EQ(strip.last().to, QPointF(397, -*level(*host, 80, 397) / 10.0));
    EXPECT_TRUE(keepPicture(*host, "spectrogram-sweep80-captured.png"));
    pointAt(*host, 79, 250.5);
    EXPECT_EQ(readout(*host, false), QStringLiteral("Dec 15 18:03:00 2026"));
    EXPECT_EQ(stripTrace(*host).size(), 401);

    // Save to File: a missing level is three characters that are no number, the widths kept.
    const QString saved = folder_.filePath(QStringLiteral("sweeps.SPG"));
    ui_.queueFiles({saved});
    save(*host, QStringLiteral("Save to File"), at<&PlotBoxes::SpectroBox>);
    const QStringList lines
        = QString::fromLatin1(testsupport::fileBytes(saved)).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(levelLine(lines, 79, 397)
                    .endsWith(QStringLiteral("(080,397) =\t")
                        + QStringLiteral("%1").arg(*level(*host, 80, 397), 3, 10, QChar(u'0'))));
    for (int point = 398; point <= 401; ++point) {
        const QString line = levelLine(lines, 79, point);
        EXPECT_EQ(line.size(), 98) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral("(080,%1) =\t---").arg(point))) << line.toStdString();
    }
    const QString lastStamps = lines.value(lines.indexOf(levelLine(lines, 79, 401)) + 40);
    EXPECT_TRUE(lastStamps.startsWith(u"Trace Time Stamp (079) =\tDec 15 18:03:00 2026  :"))
        << lastStamps.toStdString();
    EXPECT_TRUE(lastStamps.endsWith(u"Trace Time Stamp (080) =\t")) << "no stamp for a stamp never received";

    // Opened again: the same points are missing, the same stamp; what was received is kept.
    const auto capturedStamps = state(*host).Spectro_Record.TimeStamp;
    openFromMenu(saved);
    PlotHostWindow* opened = activeHost();
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, host);
    shown(opened);
    ASSERT_EQ(state(*opened).Trace_Mode, 89);
    for (int sweep : {1, 79, 80}) {
        for (int point : {1, 200, 397, 398, 401})
            EXPECT_EQ(level(*opened, sweep, point), level(*host, sweep, point)) << sweep << "," << point;
    }
    EXPECT_EQ(state(*opened).Spectro_Record.TimeStamp, capturedStamps);
    EXPECT_EQ(rowEnd(*opened, 80), 397);
    pointAt(*opened, 80, 100.5);
    EXPECT_EQ(readout(*opened, false), QString());
    EXPECT_EQ(stripTrace(*opened).size(), 397);
    EXPECT_TRUE(keepPicture(*opened, "spectrogram-sweep80-reopened.png"));
}

// Three bytes shorter still, as much as the capture takes: sweep 80 ends at point 394, and the
// readout over a point the reply lacks shows neither level nor time.
TEST_F(SpectrogramMarksWhatNeverArrived, AShorterReplyMarksEveryPointItLacks)
{
    PlotHostWindow* host = capture(3);
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(level(*host, 80, 394).has_value());
    for (int point = 395; point <= 401; ++point)
        EXPECT_EQ(level(*host, 80, point), std::nullopt) << point;
    EXPECT_EQ(rowEnd(*host, 80), 394);

    pointAt(*host, 80, 395.5);
    EXPECT_EQ(readout(*host, true), QString()) << "point 396 never arrived";
    EXPECT_EQ(readout(*host, false), QString());
    const QList<Primitive> strip = stripTrace(*host);
    ASSERT_EQ(strip.size(), 394);
    EXPECT_EQ(strip.last().to, QPointF(394, -*level(*host, 80, 394) / 10.0));
    pointAt(*host, 80, 393.5);
    EXPECT_TRUE(readout(*host, true).endsWith(u"dBm")) << "point 394 arrived";
}

// Levels edited in a saved file to what is no level of the instrument's load as missing: the
// row leaves them as background; the points beside them keep their levels.
TEST_F(SpectrogramMarksWhatNeverArrived, ALevelThatIsNoNumberLoadsAsMissing)
{
    const std::array<const char*, 5> noLevels {"abc", "   ", "300", "-01", "---"};
    PlotHostWindow* host
        = openEdited(QStringLiteral("spectrogram.SPG"), QStringLiteral("edited.SPG"), [&](QByteArray& file) {
              for (std::size_t i = 0; i < noLevels.size(); ++i) {
                  const QByteArray label = QStringLiteral("Spectro Main Value (005,%1) =\t")
                                               .arg(int(i) + 10, 3, 10, QChar(u'0'))
                                               .toLatin1();
                  const qsizetype at = file.indexOf(label);
                  ASSERT_GE(at, 0);
                  file.replace(at + label.size(), 3, noLevels[i]);
              }
          });
    ASSERT_NE(host, nullptr);
    shown(host);
    ASSERT_EQ(state(*host).Trace_Mode, 89);
    for (std::size_t i = 0; i < noLevels.size(); ++i)
        EXPECT_EQ(level(*host, 5, int(i) + 10), std::nullopt) << noLevels[i];
    EXPECT_TRUE(level(*host, 5, 9).has_value());
    EXPECT_TRUE(level(*host, 5, 15).has_value());
    EXPECT_TRUE(level(*host, 6, 10).has_value()) << "the even sweep on the same lines";

    // The gap in row 5 runs from x = 9 to 14.
    bool coversGap = false;
    for (const Primitive& p : box(*host).primitives()) {
        if (p.kind == Primitive::Kind::Line && p.drawWidth == RowPixels && p.from.y() == 5)
            coversGap = coversGap || (p.from.x() < 14 && p.to.x() > 9);
    }
    EXPECT_FALSE(coversGap);
}

} // namespace
