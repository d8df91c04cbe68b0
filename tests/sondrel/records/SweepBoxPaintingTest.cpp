#include "KindFileFixture.h"
#include "RecordFixtures.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <PictureBoxRenderer.h>
#include <optional>

namespace {

struct PaintingCase
{
    const char* name;
    int length;
    // Levels marked missing after the reply was read, as a saved file with "---" gives them.
    bool gaps;
};

// Points missing between others: single points beside runs of one band, a point that ends a run,
// the first and last points of a sweep, a whole sweep, and every other point of another.
void markGaps(sondrel::SpectroLevels& levels)
{
    for (int p : {1, 2, 17, 40, 41, 200, 401})
        levels.SetLevel(0, 5, p, std::nullopt);
    for (int p = 1; p <= sondrel::SpectroPoints; ++p) {
        levels.SetLevel(0, 20, p, std::nullopt);
        if (p % 2 == 0)
            levels.SetLevel(0, 33, p, std::nullopt);
    }
}

// The spectrogram screen's sweep box painted as a window paints it, pixel for pixel the image
// kept beside this file: whole replies, short ones that never sent their last points or sweeps,
// and missing points between others. TALLYRA_WRITE_BASELINES=1 writes the images anew after a
// deliberate change of what the screen draws.
class SweepBoxPainting : public KindFileFixture, public testing::WithParamInterface<PaintingCase>
{
};

TEST_P(SweepBoxPainting, IsPaintedAsItWasKept)
{
    const PaintingCase& c = GetParam();
    core_.setPixelSize(QSize(915, 484));
    ASSERT_TRUE(core_.DisplayTraceB(spectrogramRecord(c.length)));
    if (c.gaps) {
        markGaps(core_.state().Spectro_Levels);
        core_.RedrawTrace();
    }
    const picturebox::PictureBoxModel& box = core_.boxes().SpectroBox;
    QImage painted(box.pixelSize(), QImage::Format_ARGB32);
    painted.fill(Qt::gray);
    {
        QPainter painter(&painted);
        picturebox::PictureBoxRenderer(box).render(painter, QRectF(painted.rect()));
    }
    const QString file = QDir(QStringLiteral(PAINTED_SWEEPS_DIR))
                             .filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
    if (!qEnvironmentVariableIsEmpty("TALLYRA_WRITE_BASELINES")) {
        EXPECT_TRUE(painted.save(file)) << file.toStdString();
        return;
    }
    const QImage kept = QImage(file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(kept.size(), painted.size()) << file.toStdString();
    int differing = 0;
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x)
            differing += kept.pixel(x, y) != painted.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << "pixels unlike " << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Replies, SweepBoxPainting,
    testing::Values(PaintingCase {"whole-reply", 32458, false},
        PaintingCase {"reply-ending-inside-last-sweep", 32450, false},
        PaintingCase {"reply-of-30001-bytes", 30001, false},
        PaintingCase {"reply-ending-before-last-sweep", 32053, false},
        PaintingCase {"points-missing-between-others", 32458, true}),
    [](const testing::TestParamInfo<PaintingCase>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.remove(u'-');
        return name.toStdString();
    });

} // namespace
