/*
 * Checks the functions that turn raw values into screen texts: trace names, calibration statuses,
 * frequency errors, positions and signed numbers. Each is called directly and its result compared,
 * with no control or window involved. Only the parts-per-million test changes the default locale,
 * through a scope that resets it.
 */
#include "ScreenTexts.h"

#include "TestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char* name;
    const char* shown;
};

class ScreenTextsTitle : public testing::TestWithParam<NameCase>
{
};

TEST_P(ScreenTextsTitle, CutsOnlyTheDriveCAndThisSystemsPaths)
{
    EXPECT_EQ(
        sondrel::ShownTraceName(QString::fromLatin1(GetParam().name)), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Names, ScreenTextsTitle,
    testing::Values(NameCase {"/a/b/site12.CDMA", "site12.CDMA"}, NameCase {"C:\\runs\\b.GSM", "b.GSM"},
        NameCase {"c:\\runs\\b.GSM", "c:\\runs\\b.GSM"}, NameCase {"D:\\b", "D:\\b"},
        NameCase {"Current", "Current"}, NameCase {"C:\\", ""}));

TEST(ScreenTexts, ACalibrationStatusReadsAsItsNumberOrZero)
{
    EXPECT_EQ(sondrel::CalibrationStatusValue(QString()), 0);
    EXPECT_EQ(sondrel::CalibrationStatusValue(QStringLiteral("abc")), 0);
    EXPECT_EQ(sondrel::CalibrationStatusValue(QStringLiteral("1")), 1);
    EXPECT_EQ(sondrel::CalibrationStatusValue(QStringLiteral(" 1")), 1);
}

struct LocaleScope
{
    explicit LocaleScope(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }
    // This resets to the C locale, not to the one before, so with nested scopes the end of the
    // inner one does not bring back the outer one's locale.
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

TEST(ScreenTexts, PartsPerMillionFollowTheLocaleAndNeedACentre)
{
    LocaleScope c(QLocale::C, QLocale::AnyTerritory);
    // An error in Hz over a centre in MHz is already in parts per million: 90 / 900 = 0.10. A
    // centre of 0 gives dashes instead of a division.
    EXPECT_EQ(sondrel::PpmText(90, 900), u"0.10");
    EXPECT_EQ(sondrel::PpmText(90, 0), u"---");
    LocaleScope german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(sondrel::PpmText(225, 900), u"0,25");
}

TEST(ScreenTexts, PositionsNameTheirHemispheresAndTheirAbsence)
{
    using sondrel::GpsAbsence;
    const sondrel::GpsPositionTexts south
        = sondrel::GpsPosition(-3407500, 151123400, 58, GpsAbsence::BothMinusOne);
    EXPECT_EQ(south.Latitude, u"S3*40.75'");
    EXPECT_EQ(south.Longitude, u"E151*12.34'");
    EXPECT_EQ(south.Altitude, u"58m");
    const sondrel::GpsPositionTexts west
        = sondrel::GpsPosition(33123400, -117456789, -5, GpsAbsence::BothMinusOne);
    EXPECT_EQ(west.Latitude, u"N33*12.34'");
    EXPECT_EQ(west.Longitude, u"W117*45.6789'");
    EXPECT_EQ(west.Altitude, u"-5m");
    const sondrel::GpsPositionTexts zero = sondrel::GpsPosition(0, 0, 0, GpsAbsence::BothMinusOne);
    EXPECT_EQ(zero.Latitude, u"S0*0'") << "zero is not north";
    EXPECT_EQ(zero.Longitude, u"W0*0'");
    // Absence blanks the altitude too, though 12 is given. Whether 0, 0 is absent depends on the
    // mode passed.
    for (const sondrel::GpsPositionTexts& none : {sondrel::GpsPosition(-1, -1, 12, GpsAbsence::BothMinusOne),
             sondrel::GpsPosition(0, 0, 12, GpsAbsence::BothMinusOneOrZero)}) {
        EXPECT_EQ(none.Latitude, u"N/A");
        EXPECT_EQ(none.Longitude, u"N/A");
        EXPECT_EQ(none.Altitude, u"N/A");
    }
    // One coordinate of -1 is a real position, 0.0001 minutes south; only both together mean
    // absence.
    EXPECT_EQ(sondrel::GpsPosition(-1, 5, 0, GpsAbsence::BothMinusOne).Latitude, u"S0*0.0001'");
    // The magnitude of INT32_MIN does not fit 32 signed bits, so this checks that dropping the
    // sign does not overflow.
    EXPECT_EQ(sondrel::GpsPosition(INT32_MIN, 0, 0, GpsAbsence::BothMinusOne).Latitude, u"S2147*48.3648'");
}

TEST(ScreenTexts, SignedSinglesKeepAPlaceForTheSign)
{
    EXPECT_EQ(sondrel::SignedSingleText(9), u" 9");
    EXPECT_EQ(sondrel::SignedSingleText(85.5f), u" 85.5");
    // 85.3f widened to a double is about 85.300003; the text must keep the digits of the single.
    EXPECT_EQ(sondrel::SignedSingleText(85.3f), u" 85.3") << "a single's own digits";
    EXPECT_EQ(sondrel::SignedSingleText(-2), u"-2");
}

} // namespace
