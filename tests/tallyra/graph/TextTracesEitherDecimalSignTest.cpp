#include "HostPopupFixture.h"
#include "WindowDrawnTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <Numbers.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <TraceChecksum.h>
#include <frmMain.h>
#include <map>
#include <tuple>

namespace {

using SampleCase = std::tuple<QString, const char*>;

// The text trace samples: every kind the control opens.
QStringList textTraceSamples()
{
    return traceSamples().filter(QRegularExpression(QStringLiteral("\\.(?!dat$)[A-Za-z0-9]+$")));
}

QByteArray sealed(QByteArray trace)
{
    EXPECT_TRUE(DecodeMod::FillTraceChecksum(trace));
    return trace;
}

// The sample with a fraction in a number field where it holds whole numbers only.
QByteArray withAFraction(const QString& sample, const QByteArray& trace)
{
    static const std::map<QString, std::pair<QByteArray, QByteArray>> fractions {
        {QStringLiteral("gps-tester.GPST"), {"Current Draw:\t85\r", "Current Draw:\t85.5\r"}},
        {QStringLiteral("spectrogram.SPG"), {"Center Frequency:\t1960\r", "Center Frequency:\t1960.25\r"}}};
    const auto found = fractions.find(sample);
    if (found == fractions.end())
        return trace;
    EXPECT_TRUE(trace.contains(found->second.first));
    return sealed(QByteArray(trace).replace(found->second.first, found->second.second));
}

// The trace as a program writing "," for the decimal sign wrote it: every number field with a
// fraction takes ","; the firmware version stays as the instrument gave it, and the texts the
// record holds as written (the bit error rate) stay too. Sealed again.
QByteArray withCommaDecimals(const QByteArray& trace)
{
    QList<QByteArray> lines = trace.split('\n');
    for (QByteArray& line : lines) {
        if (line.startsWith("Version:") || line.startsWith("Bit Error Rate:"))
            continue;
        QList<QByteArray> fields = line.split('\t');
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QByteArray field = fields[i].trimmed();
            if (field.contains('.') && text::parseNumber(QString::fromLatin1(field)))
                fields[i].replace('.', ',');
        }
        line = fields.join('\t');
    }
    return sealed(lines.join('\n'));
}

class TextTracesReadEitherDecimalSign : public PlotHostTest, public testing::WithParamInterface<SampleCase>
{
protected:
    // File > Open of the trace written to a folder of its own, under the sample's name, and the
    // texts its window draws.
    QStringList openedTexts(const char* folder, const QByteArray& trace)
    {
        QDir(folder_.path()).mkdir(QLatin1String(folder));
        const QString path = folder_.filePath(QLatin1String(folder) + u'/' + std::get<0>(GetParam()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(trace) == trace.size());
        file.close();
        openFromMenu(path);
        EXPECT_TRUE(ui_.messages().isEmpty()) << ui_.messages().value(0).text.toStdString();
        QMdiSubWindow* frame = main_->mdiArea()->activeSubWindow();
        EXPECT_NE(frame, nullptr);
        QStringList texts;
        if (frame) {
            for (const BaselineText& drawn : windowDrawnTexts(*frame).texts)
                texts << drawn.surface + u' ' + drawn.text;
        }
        return texts;
    }
};

TEST_P(TextTracesReadEitherDecimalSign, EveryValueAsThePointFileShowsIt)
{
    const regionalnumbers::LocaleScope locale(std::get<1>(GetParam()));
    const QString sample = std::get<0>(GetParam());
    const QByteArray point = withAFraction(sample, testsupport::fileBytes(samplePath(sample)));
    const QByteArray comma = withCommaDecimals(point);
    ASSERT_NE(comma, point) << "a sample with no fraction tells nothing";
    const QStringList shown = openedTexts("point", point);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(openedTexts("comma", comma).join(u'\n').toStdString(), shown.join(u'\n').toStdString());
}

std::string caseName(const testing::TestParamInfo<SampleCase>& info)
{
    return (QFileInfo(std::get<0>(info.param)).completeBaseName().replace(u'-', u'_') + u'_'
        + QLatin1String(std::get<1>(info.param)))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, TextTracesReadEitherDecimalSign,
    testing::Combine(testing::ValuesIn(textTraceSamples()), testing::Values("C", "de_DE")), caseName);

} // namespace
