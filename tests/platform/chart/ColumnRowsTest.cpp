#include "ColumnRows.h"

#include "ChartLayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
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

// Dates, times and values behind a label, shortened to every width: the cut falls between words
// or in a word without a digit, never inside a value ("Date: 01/15/…").
class ValuesNeverCutAtAnyWidth : public testing::TestWithParam<const char*>
{
};

TEST_P(ValuesNeverCutAtAnyWidth, TheCutLeavesEveryValueWholeOrOut)
{
    const QString text = QString::fromUtf8(GetParam());
    const QFont& font = ChartFonts::standard().text;
    const double whole = QFontMetricsF(font).horizontalAdvance(text);
    for (double width = 0.0; width <= whole + 1.0; width += 0.5) {
        const RowText fitted = fittedText(text, QRectF(0.0, 0.0, width, 14.0), font, Qt::AlignLeft);
        if (!fitted.elided())
            continue;
        const QString kept = fitted.shown.chopped(1);
        ASSERT_TRUE(text.startsWith(kept)) << fitted.shown.toStdString();
        const bool betweenWords = kept.isEmpty() || kept.back().isSpace() || text.at(kept.size()).isSpace();
        // A label's ":" ends the part of a word before its value.
        const QString shownOfWord = kept.section(u' ', -1).section(u':', -1);
        EXPECT_TRUE(betweenWords || !shownOfWord.contains(QRegularExpression(QStringLiteral("\\d"))))
            << "cut inside a value: " << fitted.shown.toStdString() << " at " << width << " px";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ValuesNeverCutAtAnyWidth,
    testing::Values("Date: 01/15/2024", "Date: Jan/15/2024", "Time: 10:30:00", "Ins.Loss:0,060dB/m",
        "Freq. Range : 100,0 - 200,0 MHz"));

struct WrapCase
{
    const char* what;
    const char* row;
    // The width in the widths of its columns: the two first with their gap, or the widest alone.
    enum Width
    {
        Whole,
        FirstTwo,
        Widest,
        LessThanTheWidest,
    } width;
    QStringList wrapped;
};

// A row goes on in further rows at its column boundaries, each column keeping its side, and only a
// column wider than the box by itself stays to be shortened.
class SettingRowsWrap : public testing::TestWithParam<WrapCase>
{
};

TEST_P(SettingRowsWrap, AtTheirColumnsBeforeAnyIsShortened)
{
    const WrapCase& c = GetParam();
    const QFont& font = ChartFonts::standard().text;
    const QFontMetricsF metrics(font);
    const QStringList columns = QString::fromLatin1(c.row).split(u'|');
    const double gap = metrics.horizontalAdvance(QStringLiteral("  "));
    double widest = 0.0;
    for (const QString& column : columns)
        widest = std::max(widest, std::ceil(metrics.horizontalAdvance(column)));
    const double first = std::ceil(metrics.horizontalAdvance(columns.value(0)));
    const double second = std::ceil(metrics.horizontalAdvance(columns.value(1)));
    const double width = c.width == WrapCase::Whole ? 1000.0
        : c.width == WrapCase::FirstTwo             ? first + gap + second
        : c.width == WrapCase::Widest               ? widest
                                                    : widest - 1.0;
    EXPECT_EQ(wrappedRows({QString::fromLatin1(c.row)}, width, font), c.wrapped) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingRowsWrap,
    testing::Values(WrapCase {"fits", "CF: 150,0 MHz|SPAN: 100,00 MHz|Attenuation: 0 dB", WrapCase::Whole,
                        {"CF: 150,0 MHz|SPAN: 100,00 MHz|Attenuation: 0 dB"}},
        WrapCase {"the right one on a row of its own", "CF: 150,0 MHz|SPAN: 100,00 MHz|Attenuation: 0 dB",
            WrapCase::FirstTwo, {"CF: 150,0 MHz|SPAN: 100,00 MHz|", "||Attenuation: 0 dB"}},
        WrapCase {"each on a row of its own", "CF: 150,0 MHz|SPAN: 100,00 MHz|Attenuation: 0 dB",
            WrapCase::Widest, {"CF: 150,0 MHz||", "|SPAN: 100,00 MHz|", "||Attenuation: 0 dB"}},
        WrapCase {"one wider than the box alone stays to be shortened", "Date: 01/15/2024|Time: 10:30:00",
            WrapCase::LessThanTheWidest, {"Date: 01/15/2024||", "|Time: 10:30:00|"}},
        WrapCase {"an empty row keeps its place", "", WrapCase::Widest, {""}}));

} // namespace
