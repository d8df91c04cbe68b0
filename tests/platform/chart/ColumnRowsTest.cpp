#include "ColumnRows.h"

#include "ChartLayout.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using namespace chart;

bool writesANumber(QChar c)
{
    return c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'+';
}

// A readout, a delta readout and a setting line, shortened to every width from nothing to whole.
class ReadoutsNeverCutInANumberAtAnyWidth : public testing::TestWithParam<const char*>
{
};

TEST_P(ReadoutsNeverCutInANumberAtAnyWidth, EndsInAnEllipsisBeforeTheNumberOrShowsItWhole)
{
    const QString text = QString::fromUtf8(GetParam());
    const QFont& font = ChartFonts::standard().text;
    const double whole = QFontMetricsF(font).horizontalAdvance(text);
    for (double width = 0.0; width <= whole + 1.0; width += 0.5) {
        const RowText fitted = fittedText(text, QRectF(0.0, 0.0, width, 14.0), font, Qt::AlignLeft);
        // Within a pixel: the font's kerning of the ellipsis.
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(fitted.shown), width + 1.0)
            << fitted.shown.toStdString();
        if (fitted.shown == text || fitted.shown.isEmpty())
            continue;
        ASSERT_TRUE(fitted.shown.endsWith(QChar(0x2026))) << fitted.shown.toStdString();
        const qsizetype kept = fitted.shown.size() - 1;
        ASSERT_TRUE(text.startsWith(fitted.shown.left(kept))) << fitted.shown.toStdString();
        EXPECT_FALSE(kept > 0 && writesANumber(text.at(kept - 1)) && writesANumber(text.at(kept)))
            << "cut inside a number: " << fitted.shown.toStdString() << " at " << width << " px";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadoutsNeverCutInANumberAtAnyWidth,
    testing::Values("M1: -17,10 dB @ 1418,605 MHz", "M2 - M1: -25,29 dB , 1418,605 MHz",
        "Freq. Range : 100,0 - 200,0 MHz", "M3: +1.234E-05 mW @ 850.00 MHz"));

} // namespace
