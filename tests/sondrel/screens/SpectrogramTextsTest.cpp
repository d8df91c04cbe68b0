/*
 * Checks that no two texts of the spectrogram screen overlap, at several window widths and in two
 * locales. Each case shows a record in a real window, collects the texts drawn on the holder box
 * with the area each covers, and compares every pair.
 */
#include "PictureBox.h"
#include "PlotHost.h"
#include "RecordFixtures.h"
#include "RegionalNumbers.h"

#include <QDir>
#include <QTest>

#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

using picturebox::PictureBoxModel;
using picturebox::Primitive;

struct PlacedText
{
    QString text;
    QRectF rect;
};

QList<PlacedText> textsOf(const PictureBoxModel& box)
{
    QList<PlacedText> texts;
    for (const Primitive& p : box.primitives()) {
        // Blank texts are left out, as they cover an area without showing anything.
        if (p.kind == Primitive::Kind::Text && !p.text.trimmed().isEmpty())
            texts.append({p.text,
                QRectF(p.from, QSizeF(box.textWidth(p.text, p.font), box.textHeight(p.text, p.font)))});
    }
    return texts;
}

// A spectrogram in a narrow host, its panel off, as a window tiled four across 1280 px shows it.
class FooterTextsFitSpectrogram : public testing::TestWithParam<std::tuple<int, const char*>>
{
protected:
    int width() const { return std::get<0>(GetParam()); }
    // Being a member, the locale is set before the test body creates the host and draws.
    const regionalnumbers::LocaleScope scope {std::get<1>(GetParam())};
};

TEST_P(FooterTextsFitSpectrogram, NoTwoTextsOfTheScreenMeet)
{
    PlotHost host {QSize(width(), 480)};
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    ASSERT_TRUE(host.plot->DisplayTraceB(spectrogramRecord()));
    const QList<PlacedText> texts = textsOf(host.plot->core().boxes().SpectroHolder);
    // Without enough texts the pair loop would pass while checking little or nothing.
    ASSERT_GT(texts.size(), 10);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 compares each pair once and no text with itself; rectangles that only
        // touch at an edge do not intersect.
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].rect.intersects(texts[j].rect))
                << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
    }
    // The locale is part of the file name, so the two narrow cases do not overwrite each other's
    // picture.
    if (width() == 320) {
        const QString path = QDir(testsupport::artifactsDir())
                                 .filePath(QStringLiteral("spectrogram-narrow-")
                                     + QString::fromLatin1(std::get<1>(GetParam())) + QStringLiteral(".png"));
        EXPECT_TRUE(host.plot->grab().save(path)) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, FooterTextsFitSpectrogram,
    testing::Combine(testing::Values(320, 554, 900), testing::Values("C", "de_DE")));

} // namespace
