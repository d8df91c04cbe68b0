#include "HostPopupFixture.h"

#include <QMdiSubWindow>
#include <QTest>

#include <Plot.h>

namespace {

using picturebox::Primitive;

// The value the readout area shows at the place, "<none>" when it shows none there.
QString readoutAt(const picturebox::PictureBoxModel& holder, double x, double y)
{
    for (const Primitive& p : holder.primitives()) {
        if (p.kind == Primitive::Kind::Text && p.from.y() == y && p.from.x() >= x && p.from.x() < x + 40)
            return p.text;
    }
    return QStringLiteral("<none>");
}

using SpectrogramFirstReadout = HostPopupTest;

// Sweep 1 of the sample: point 1 holds level byte 231 under a reference of -20 dBm and
// 10 dB a division, its time stamp is that of the file, and it lies at the span's start.
TEST_F(SpectrogramFirstReadout, SweepOnePointOneIsReadOutAtOpeningAndAfterEveryRedraw)
{
    const QByteArray file = testsupport::fileBytes(samplePath(QStringLiteral("spectrogram.SPG")));
    ASSERT_TRUE(file.contains("Spectro Main Value (001,001) =\t231 "));
    ASSERT_TRUE(file.contains("Trace Time Stamp (001) =\tDec 15 16:45:00 2026"));
    PlotHostWindow* host = openSample(QStringLiteral("spectrogram.SPG"));
    ASSERT_NE(host, nullptr);
    const picturebox::PictureBoxModel& holder = host->control().core().boxes().SpectroHolder;
    auto expectFirstReadout = [&holder](const char* when) {
        EXPECT_EQ(readoutAt(holder, 480, 375), QStringLiteral(" 1")) << when;
        EXPECT_EQ(readoutAt(holder, 420, 355), QStringLiteral(" -110.59dBm")) << when;
        EXPECT_EQ(readoutAt(holder, 120, 355), QStringLiteral("Dec 15 16:45:00 2026")) << when;
        EXPECT_EQ(readoutAt(holder, 120, 375), QStringLiteral("1950 MHz")) << when;
    };
    expectFirstReadout("at opening");

    auto* frame = qobject_cast<QMdiSubWindow*>(host->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->showMaximized();
    QCoreApplication::processEvents();
    expectFirstReadout("maximised");
    frame->showNormal();
    frame->resize(frame->width() - 60, frame->height() - 40);
    QCoreApplication::processEvents();
    expectFirstReadout("made smaller");
    host->control().Refresh();
    expectFirstReadout("refreshed");
    EXPECT_TRUE(keep(main_->grab().toImage(), QStringLiteral("spectrogram-first-readout.png")));
}

} // namespace
