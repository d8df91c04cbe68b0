/*
 * Checks the typed functions that save and read single settings. The fixture's stored and store go
 * straight to the settings store, so the written text and the reading of a given text are each
 * tested alone; a mistake made alike in saving and reading would cancel out in a round trip.
 * Further tests make that round trip and read keys that were never stored, and two tables feed in
 * truth values and numbers, including texts that must fall back to the default.
 */
#include "SettingValues.h"

#include "SettingDefaults.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace programsettings;

class SettingsValues : public testing::Test
{
protected:
    QString stored(const QString& key) const
    {
        return settings::GetSetting(keys::AppTitle, keys::Settings, key);
    }
    void store(const QString& key, const QString& text) const
    {
        settings::SaveSetting(keys::AppTitle, keys::Settings, key, text);
    }

    // Scopes the configuration to one test, so MissingKeysGiveTheDefault does not meet keys saved
    // by another.
    testsupport::ScopedConfigHome home;
};

TEST_F(SettingsValues, WritesThePlainTextForms)
{
    saveSettingBool(keys::ToolSetting, true);
    saveSettingBool(keys::ToolSetting1, false);
    saveSettingInt(keys::RightMouseFunc, -1);
    saveSettingSingle(keys::MainLeft, 1234.5f);
    // The single nearest to 0.1 is about 0.100000001 when widened to a double. The expected text
    // "0.1" shows that it is written with a single's digits and not a double's.
    saveSettingSingle(keys::MainTop, 0.1f);
    saveSettingDouble(keys::StopDistance, 100);
    saveSettingDouble(keys::PropagationVelocity, 0.66);
    saveSettingText(keys::MediaType, "WAVEGUIDE");

    EXPECT_EQ(stored(keys::ToolSetting), "True");
    EXPECT_EQ(stored(keys::ToolSetting1), "False");
    EXPECT_EQ(stored(keys::RightMouseFunc), "-1");
    EXPECT_EQ(stored(keys::MainLeft), "1234.5");
    EXPECT_EQ(stored(keys::MainTop), "0.1");
    EXPECT_EQ(stored(keys::StopDistance), "100");
    EXPECT_EQ(stored(keys::PropagationVelocity), "0.66");
    EXPECT_EQ(stored(keys::MediaType), "WAVEGUIDE");
}

TEST_F(SettingsValues, ReadsBackWhatWasWritten)
{
    saveSettingBool(keys::ToolSetting, true);
    saveSettingInt(keys::PrintOrientation, 2);
    saveSettingSingle(keys::MainWidth, 6400.25f);
    // Has 14 significant digits, more than a single can hold, so the exact comparison below fails
    // if the value passes through one.
    saveSettingDouble(keys::InsertionLoss, 12.345678901234);
    saveSettingText(keys::DtfCable, "RG-58");

    EXPECT_TRUE(getSettingBool(keys::ToolSetting, false));
    EXPECT_EQ(getSettingInt16(keys::PrintOrientation, defaults::PrintOrientation), 2);
    EXPECT_EQ(getSettingSingle(keys::MainWidth, defaults::MainWidth), 6400.25f);
    EXPECT_EQ(getSettingDouble(keys::InsertionLoss, defaults::InsertionLoss), 12.345678901234);
    EXPECT_EQ(getSettingText(keys::DtfCable, defaults::DtfCable), "RG-58");
}

TEST_F(SettingsValues, MissingKeysGiveTheDefault)
{
    EXPECT_EQ(getSettingInt16(keys::UseLatestver, defaults::UseLatestver), 0);
    EXPECT_FALSE(getSettingBool(keys::ToolSetting, defaults::ToolSetting));
    EXPECT_EQ(getSettingSingle(keys::MainHeight, defaults::MainHeight), 6500.0f);
    EXPECT_EQ(getSettingDouble(keys::StopDistance, defaults::StopDistance), 100.0);
    EXPECT_EQ(getSettingText(keys::MediaType, defaults::MediaType), "COAX");
}

// The default is part of the row because unreadable text returns it: "hidden" gives false with one
// default and true with the other. Rows with readable text use the opposite of the expected result
// as default, so a fallback cannot pass for a correct reading.
struct TruthCase
{
    const char* name;
    const char* stored;
    bool defaultValue;
    bool expected;
};

class SettingsValuesTruth : public SettingsValues, public testing::WithParamInterface<TruthCase>
{
};

TEST_P(SettingsValuesTruth, ReadsTruthValues)
{
    store(keys::ToolSetting, GetParam().stored);
    EXPECT_EQ(getSettingBool(keys::ToolSetting, GetParam().defaultValue), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, SettingsValuesTruth,
    testing::Values(TruthCase {"TrueText", "True", false, true},
        TruthCase {"LowerCase", "false", true, false}, TruthCase {"Number", "-1", false, true},
        TruthCase {"Zero", "0", true, false}, TruthCase {"JunkKeepsFalse", "hidden", false, false},
        TruthCase {"JunkKeepsTrue", "hidden", true, true}, TruthCase {"BlankKeepsDefault", "", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase
{
    const char* name;
    const char* stored;
    double expected; // as read into a single and into a double, default 7
};

class SettingsValuesNumbers : public SettingsValues, public testing::WithParamInterface<NumberCase>
{
};

TEST_P(SettingsValuesNumbers, ReadsNumbersOrTheDefault)
{
    store(keys::MainLeft, GetParam().stored);
    // The expected value is narrowed first: 0.0025 has no exact binary form, so its single and
    // double versions differ and would not compare equal.
    EXPECT_EQ(getSettingSingle(keys::MainLeft, 7), static_cast<float>(GetParam().expected));
    EXPECT_EQ(getSettingDouble(keys::MainLeft, 7), GetParam().expected);
}

// No readable row expects 7, so a 7 means that the text was refused as a whole: "12abc" is not
// read as 12, nor "1,5" as 1. Blanks around a number are accepted.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsValuesNumbers,
    testing::Values(NumberCase {"Integer", "1000", 1000}, NumberCase {"Fraction", "-12.5", -12.5},
        NumberCase {"Exponent", "2.5E-03", 0.0025}, NumberCase {"Blanks", " 640 ", 640},
        NumberCase {"TrailingJunk", "12abc", 7}, NumberCase {"Junk", "left", 7}, NumberCase {"Blank", "", 7},
        NumberCase {"CommaDecimal", "1,5", 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsValues, ANumberBeyondASingleGivesTheDefaultSingle)
{
    // The largest single is about 3.4E+38, while a double reaches about 1.8E+308. One text
    // therefore gives the default through one reader and the number through the other, and the
    // single must not become infinity.
    store(keys::MainLeft, "1E+40");
    EXPECT_EQ(getSettingSingle(keys::MainLeft, defaults::MainLeft), defaults::MainLeft);
    EXPECT_EQ(getSettingDouble(keys::MainLeft, 0), 1e40);
}

} // namespace
