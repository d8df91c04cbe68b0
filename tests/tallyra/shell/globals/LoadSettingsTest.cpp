/*
 * Checks how App_Main::LoadSettings turns stored texts into the program's globals. The tests start
 * from scrambled globals and a scoped configuration home, store the keys they need, call
 * LoadSettings and compare the globals. An empty store shows the defaults, a table takes one key
 * at a time with its corrections, and the last tests cover the two spellings of the section and a
 * full set of saved values. The globals outlive each test, so without the scrambling a value
 * loaded by an earlier test could pass as loaded by the current one.
 */
#include "ProgramSettings.h"
#include "SettingKeys.h"
#include "SettingValues.h"
#include "SettingsStore.h"
#include "TestSupport.h"
#include "TraceStore.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Every global LoadSettings fills, set to a value no read can give, so a global the loader
// forgets shows.
void scrambleGlobals()
{
    // No test expects -99, so a global the loader leaves alone fails its comparison. A new qint16
    // setting belongs in this list too, or a value left by an earlier test could hide that it is
    // not loaded.
    for (qint16* global : {&Splash_Screen, &Comm_Port, &Date_Format, &Line_Width, &Default_Scaling,
             &Clipboard_Format, &Unsaved_Prompt, &DTF_Win_Method, &DTF_Distance_Unit, &DTF_Use_Prop_Velocity,
             &Right_Mouse_Func, &Footer_Cal_Status, &Footer_BiasTee_Status, &Footer_Model_Status,
             &Footer_TimeDate_Status, &Footer_PropVel_Status, &Footer_ACPR_Status, &Footer_Subtitle_Status,
             &Footer_Overlay_Status, &Footer_Impedance_Status})
        *global = -99;
    // Set apart from the list, which holds pointers to qint16: speeds such as 56000 and 115200 do
    // not fit in that type.
    Transfer_Baud = -99;
    // Here 0 is enough as the scrambled value, since the tests expect the loader to set this flag
    // to 1.
    Public_Trace_Header[0].ShowSubtitle = 0;
}

class SettingsLoad : public testing::Test
{
protected:
    // Scrambles before the test body runs, so it also covers every row of the parameterised table,
    // whose fixture derives from this one.
    void SetUp() override { scrambleGlobals(); }

    // GoogleTest builds a new fixture object for each test, so this scope is entered afresh each
    // time. EmptyStoreGivesTheDefaults depends on finding nothing stored.
    testsupport::ScopedConfigHome home;
};

TEST_F(SettingsLoad, EmptyStoreGivesTheDefaults)
{
    App_Main::LoadSettings();
    EXPECT_EQ(Splash_Screen, 1);
    EXPECT_EQ(Comm_Port, 1);
    EXPECT_EQ(Date_Format, 1);
    EXPECT_EQ(Line_Width, 0);
    EXPECT_EQ(Default_Scaling, 1);
    EXPECT_EQ(Clipboard_Format, 0);
    EXPECT_EQ(Unsaved_Prompt, 1);
    EXPECT_EQ(DTF_Win_Method, 0);
    EXPECT_EQ(DTF_Distance_Unit, 1);
    EXPECT_EQ(Transfer_Baud, 9600);
    EXPECT_EQ(DTF_Use_Prop_Velocity, 1);
    EXPECT_EQ(Right_Mouse_Func, 1);
    for (qint16 footer : {Footer_Cal_Status, Footer_BiasTee_Status, Footer_Model_Status,
             Footer_TimeDate_Status, Footer_PropVel_Status, Footer_ACPR_Status, Footer_Subtitle_Status,
             Footer_Overlay_Status, Footer_Impedance_Status})
        EXPECT_EQ(footer, 1);
    EXPECT_EQ(Public_Trace_Header[0].ShowSubtitle, 1);
}

// One row of the table: the text stored under a key and the value one global must hold after
// loading. The global is reached through a function because the globals differ in type; returning
// qint32 lets one row type serve both the qint16 ones and the wider Transfer_Baud.
struct StoredCase
{
    // Becomes part of the test's name, so it must be unique within the table and consist of
    // letters, digits or underscores.
    const char* name;
    QLatin1StringView key;
    // An empty text is a stored value in its own right, as in CommPortBlank, and is not the same
    // as a missing key.
    std::optional<QString> stored; // nullopt: the key is missing
    qint32 (*global)();
    qint32 expected;
};

class SettingsLoadValues : public SettingsLoad, public testing::WithParamInterface<StoredCase>
{
};

TEST_P(SettingsLoadValues, ReadsTheStoredValueWithItsCorrection)
{
    const StoredCase& c = GetParam();
    // Without a stored text nothing is written, so the comparison would then be with the loader's
    // default.
    if (c.stored)
        settings::SaveSetting(keys::AppTitle, keys::Settings, c.key, *c.stored);
    App_Main::LoadSettings();
    EXPECT_EQ(c.global(), c.expected);
}

// This function and those after it each give the table access to one global. They are called after
// LoadSettings, so they return the value as loaded and not the one at the time the table was
// built.
qint32 commPort()
{
    return Comm_Port;
}
qint32 dtfWinMethod()
{
    return DTF_Win_Method;
}
// The store holds an index but the global holds the speed itself: a stored "3" is expected to come
// back as 56000.
qint32 transferBaud()
{
    return Transfer_Baud;
}
qint32 splashScreen()
{
    return Splash_Screen;
}
qint32 dateFormat()
{
    return Date_Format;
}
qint32 lineWidth()
{
    return Line_Width;
}
qint32 defaultScaling()
{
    return Default_Scaling;
}
qint32 clipboardFormat()
{
    return Clipboard_Format;
}
qint32 unsavedPrompt()
{
    return Unsaved_Prompt;
}
qint32 dtfDistanceUnit()
{
    return DTF_Distance_Unit;
}
qint32 rightMouseFunc()
{
    return Right_Mouse_Func;
}
qint32 footerCal()
{
    return Footer_Cal_Status;
}
qint32 footerBiasTee()
{
    return Footer_BiasTee_Status;
}
qint32 footerModel()
{
    return Footer_Model_Status;
}
qint32 footerTimeDate()
{
    return Footer_TimeDate_Status;
}
qint32 footerPropVel()
{
    return Footer_PropVel_Status;
}
qint32 footerAcpr()
{
    return Footer_ACPR_Status;
}
qint32 footerSubtitle()
{
    return Footer_Subtitle_Status;
}
// Lets the sub-title key be checked in a second place: the header of trace 0 as well as the footer
// global.
qint32 showSubtitle()
{
    return Public_Trace_Header[0].ShowSubtitle;
}
qint32 footerOverlay()
{
    return Footer_Overlay_Status;
}
qint32 footerImpedance()
{
    return Footer_Impedance_Status;
}

// Each row runs ReadsTheStoredValueWithItsCorrection once. The port "2.5" gives 2 because halves
// go to the even neighbour. The port "65539" is 65536 + 3: cut to 16 bits it would become 3, a
// valid port, so the expected 1 shows that it is refused and not wrapped. Texts that are no number
// give the key's own default, such as 1 for the splash screen and 0 for the line width.
INSTANTIATE_TEST_SUITE_P(Keys, SettingsLoadValues,
    testing::Values(
        // Port: COM1 to COM6, anything else COM1.
        StoredCase {"CommPort3", keys::CommPort, "3", commPort, 3},
        StoredCase {"CommPort6", keys::CommPort, "6", commPort, 6},
        StoredCase {"CommPort7", keys::CommPort, "7", commPort, 1},
        StoredCase {"CommPort0", keys::CommPort, "0", commPort, 1},
        StoredCase {"CommPortHalfToEven", keys::CommPort, "2.5", commPort, 2},
        StoredCase {"CommPortBlank", keys::CommPort, "", commPort, 1},
        StoredCase {"CommPortJunk", keys::CommPort, "COM3", commPort, 1},
        StoredCase {"CommPortBeyond16Bits", keys::CommPort, "65539", commPort, 1},
        // Window of the distance-to-fault transform: 0 to 3, anything else 0.
        StoredCase {"DtfWindow3", keys::DtfWinMethod, "3", dtfWinMethod, 3},
        StoredCase {"DtfWindow4", keys::DtfWinMethod, "4", dtfWinMethod, 0},
        StoredCase {"DtfWindowMinus1", keys::DtfWinMethod, "-1", dtfWinMethod, 0},
        StoredCase {"DtfWindowJunk", keys::DtfWinMethod, "Low-Side-Lobe", dtfWinMethod, 0},
        // Transfer speed by index.
        StoredCase {"Baud0", keys::CommTransferBaud, "0", transferBaud, 9600},
        StoredCase {"Baud1", keys::CommTransferBaud, "1", transferBaud, 19200},
        StoredCase {"Baud2", keys::CommTransferBaud, "2", transferBaud, 38400},
        StoredCase {"Baud3", keys::CommTransferBaud, "3", transferBaud, 56000},
        StoredCase {"Baud4", keys::CommTransferBaud, "4", transferBaud, 115200},
        StoredCase {"Baud5", keys::CommTransferBaud, "5", transferBaud, 9600},
        StoredCase {"BaudJunk", keys::CommTransferBaud, "fast", transferBaud, 9600},
        // Read as stored, junk gives the default.
        StoredCase {"NoSplash", keys::SplashScreen, "0", splashScreen, 0},
        StoredCase {"SplashJunk", keys::SplashScreen, "yes", splashScreen, 1},
        StoredCase {"DateFormat2", keys::DateFormat, "2", dateFormat, 2},
        StoredCase {"DateFormatJunk", keys::DateFormat, "dd/mm/yy", dateFormat, 1},
        StoredCase {"ThickLines", keys::LineWidth, "1", lineWidth, 1},
        StoredCase {"LineWidthJunk", keys::LineWidth, "thick", lineWidth, 0},
        StoredCase {"AutoScale", keys::DefaultScaling, "0", defaultScaling, 0},
        StoredCase {"ClipboardTable", keys::ClipboardFormat, "1", clipboardFormat, 1},
        StoredCase {"NoSavePrompt", keys::UnsavedPrompt, "0", unsavedPrompt, 0},
        StoredCase {"SavePromptJunk", keys::UnsavedPrompt, "\x01", unsavedPrompt, 1},
        StoredCase {"Feet", keys::DtfDistanceUnit, "0", dtfDistanceUnit, 0},
        StoredCase {"PlotOverlaying", keys::RightMouseFunc, "2", rightMouseFunc, 2},
        StoredCase {"MouseJunk", keys::RightMouseFunc, "overlay", rightMouseFunc, 1},
        StoredCase {"CalOff", keys::FooterCalStatus, "0", footerCal, 0},
        StoredCase {"BiasTeeOff", keys::FooterBiasTeeStatus, "0", footerBiasTee, 0},
        StoredCase {"ModelOff", keys::FooterModelStatus, "0", footerModel, 0},
        StoredCase {"TimeDateOff", keys::FooterTimeDateStatus, "0", footerTimeDate, 0},
        StoredCase {"PropVelOff", keys::FooterPropVelStatus, "0", footerPropVel, 0},
        StoredCase {"AcprOff", keys::FooterAcprStatus, "0", footerAcpr, 0},
        StoredCase {"AcprJunk", keys::FooterAcprStatus, "off", footerAcpr, 1},
        StoredCase {"OverlayOff", keys::FooterOverlayIndicatorStatus, "0", footerOverlay, 0},
        StoredCase {"ImpedanceOff", keys::FooterImpedanceStatus, "0", footerImpedance, 0},
        // The sub-title item is on at every start.
        StoredCase {"SubtitleStoredOff", keys::FooterSubtitle, "0", footerSubtitle, 1},
        StoredCase {"SubtitleOfTrace0", keys::FooterSubtitle, "0", showSubtitle, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Both stored values, 0 and 2, differ from the default 1, so neither result can come from a key
// that was not found. The second load also shows that the later write wins over the earlier one,
// although the two name the section differently.
TEST_F(SettingsLoad, DateFormatIsReadFromEitherSpellingOfTheSection)
{
    settings::SaveSetting(keys::AppTitle, keys::SettingsLowerCase, keys::DateFormat, "0");
    App_Main::LoadSettings();
    EXPECT_EQ(Date_Format, 0);
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::DateFormat, "2");
    App_Main::LoadSettings();
    EXPECT_EQ(Date_Format, 2);
}

// What the preferences dialog and the main window's unload write, the next start reads.
TEST_F(SettingsLoad, ReadsBackWhatWasSaved)
{
    using programsettings::saveSettingInt;
    // Each saved value differs from what an empty store gives, so a key that is not read back
    // shows up as its default below. Port 4, for instance, would come back as 1.
    saveSettingInt(keys::SplashScreen, 0);
    saveSettingInt(keys::CommPort, 4);
    saveSettingInt(keys::CommTransferBaud, 3);
    // Goes to the lower-case spelling of the section, and Date_Format must still be 2 after
    // loading.
    saveSettingInt(keys::DateFormat, 2, keys::SettingsLowerCase);
    saveSettingInt(keys::LineWidth, 1);
    saveSettingInt(keys::DefaultScaling, 0);
    saveSettingInt(keys::ClipboardFormat, 1);
    saveSettingInt(keys::UnsavedPrompt, 0);
    saveSettingInt(keys::DtfDistanceUnit, 0);
    saveSettingInt(keys::DtfWinMethod, 2);
    saveSettingInt(keys::RightMouseFunc, 2);
    saveSettingInt(keys::FooterCalStatus, 0);
    saveSettingInt(keys::FooterBiasTeeStatus, 0);
    saveSettingInt(keys::FooterModelStatus, 0);
    saveSettingInt(keys::FooterTimeDateStatus, 0);
    // The same key is written under both spellings. That makes 21 writes but 20 distinct keys,
    // which is the count expected at the end; a store that kept the spellings apart would not give
    // 20.
    saveSettingInt(keys::FooterPropVelStatus, 0, keys::SettingsLowerCase);
    saveSettingInt(keys::FooterPropVelStatus, 0);
    saveSettingInt(keys::FooterAcprStatus, 0);
    saveSettingInt(keys::FooterSubtitle, 0);
    saveSettingInt(keys::FooterOverlayIndicatorStatus, 0);
    saveSettingInt(keys::FooterImpedanceStatus, 0);

    App_Main::LoadSettings();

    EXPECT_EQ(Splash_Screen, 0);
    EXPECT_EQ(Comm_Port, 4);
    // Index 3, saved above, stands for this speed.
    EXPECT_EQ(Transfer_Baud, 56000);
    EXPECT_EQ(Date_Format, 2);
    EXPECT_EQ(Line_Width, 1);
    EXPECT_EQ(Default_Scaling, 0);
    EXPECT_EQ(Clipboard_Format, 1);
    EXPECT_EQ(Unsaved_Prompt, 0);
    EXPECT_EQ(DTF_Distance_Unit, 0);
    EXPECT_EQ(DTF_Win_Method, 2);
    EXPECT_EQ(Right_Mouse_Func, 2);
    for (qint16 footer :
        {Footer_Cal_Status, Footer_BiasTee_Status, Footer_Model_Status, Footer_TimeDate_Status,
            Footer_PropVel_Status, Footer_ACPR_Status, Footer_Overlay_Status, Footer_Impedance_Status})
        EXPECT_EQ(footer, 0);
    // Saved as 0 but 1 after loading, which is why the sub-title is not in the loop above.
    EXPECT_EQ(Footer_Subtitle_Status, 1);
    // The write under "settings" and the one under "Settings" are one key.
    EXPECT_EQ(settings::GetAllSettings(keys::AppTitle, keys::Settings).size(), 20);
}

} // namespace
