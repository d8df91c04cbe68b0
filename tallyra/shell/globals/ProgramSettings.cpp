/*
 * Holds the start-up settings as plain globals and fills them from the settings store. The
 * initialisers give usable values before anything is read; LoadSettings then overwrites them key
 * by key, passing the same defaults for missing keys. Two settings get a range check and the
 * transfer speed is translated from an index, while the other values are taken as stored.
 */
#include "ProgramSettings.h"

#include "SettingDefaults.h"
#include "SettingKeys.h"
#include "SettingValues.h"
#include "TraceStore.h"

qint16 Splash_Screen = defaults::SplashScreen;
qint16 Comm_Port = defaults::CommPort;
qint16 Date_Format = defaults::DateFormat;
qint16 Line_Width = defaults::LineWidth;
qint16 Default_Scaling = defaults::DefaultScaling;
qint16 Clipboard_Format = defaults::ClipboardFormat;
qint16 Unsaved_Prompt = defaults::UnsavedPrompt;
qint16 DTF_Win_Method = defaults::DtfWinMethod;
qint16 DTF_Distance_Unit = defaults::DtfDistanceUnit;
// The default is an index as well, so it goes through the same translation as a stored one: index
// 0 gives 9600.
qint32 Transfer_Baud = App_Main::transferBaudForIndex(defaults::CommTransferBaud);
qint16 DTF_Use_Prop_Velocity = 1;
qint16 Right_Mouse_Func = defaults::RightMouseFunc;
qint16 Footer_Cal_Status = defaults::FooterStatus;
qint16 Footer_BiasTee_Status = defaults::FooterStatus;
qint16 Footer_Model_Status = defaults::FooterStatus;
qint16 Footer_TimeDate_Status = defaults::FooterStatus;
qint16 Footer_PropVel_Status = defaults::FooterStatus;
qint16 Footer_ACPR_Status = defaults::FooterStatus;
qint16 Footer_Subtitle_Status = 1;
qint16 Footer_Overlay_Status = defaults::FooterStatus;
qint16 Footer_Impedance_Status = defaults::FooterStatus;

namespace App_Main {

namespace {

// Both limits are allowed values. A value outside them is replaced by the fallback and not moved
// to the nearer limit: a stored port of 9 gives 1, not 6.
qint16 withinOr(qint16 value, qint16 lowest, qint16 highest, qint16 fallback)
{
    return value < lowest || value > highest ? fallback : value;
}

} // namespace

qint32 transferBaudForIndex(qint16 index)
{
    switch (index) {
    case 1:
        return 19200;
    case 2:
        return 38400;
    case 3:
        return 56000;
    case 4:
        return 115200;
    default:
        return 9600;
    }
}

void LoadSettings()
{
    using programsettings::getSettingInt16;

    Splash_Screen = getSettingInt16(keys::SplashScreen, defaults::SplashScreen);
    Comm_Port = withinOr(getSettingInt16(keys::CommPort, defaults::CommPort), 1, 6, 1);
    // This key is read under the lower-case section name, which the store treats as the same
    // section.
    Date_Format = getSettingInt16(keys::DateFormat, defaults::DateFormat, keys::SettingsLowerCase);
    Line_Width = getSettingInt16(keys::LineWidth, defaults::LineWidth);
    Default_Scaling = getSettingInt16(keys::DefaultScaling, defaults::DefaultScaling);
    Clipboard_Format = getSettingInt16(keys::ClipboardFormat, defaults::ClipboardFormat);
    Unsaved_Prompt = getSettingInt16(keys::UnsavedPrompt, defaults::UnsavedPrompt);
    DTF_Win_Method = withinOr(getSettingInt16(keys::DtfWinMethod, defaults::DtfWinMethod), 0, 3, 0);
    DTF_Distance_Unit = getSettingInt16(keys::DtfDistanceUnit, defaults::DtfDistanceUnit);
    // The stored number is an index, not a speed: 3 gives 56000, while a stored 19200 matches no
    // case and gives 9600.
    Transfer_Baud = transferBaudForIndex(getSettingInt16(keys::CommTransferBaud, defaults::CommTransferBaud));
    // The distance-to-fault dialog always asks for a propagation velocity.
    DTF_Use_Prop_Velocity = 1;
    Right_Mouse_Func = getSettingInt16(keys::RightMouseFunc, defaults::RightMouseFunc);
    Footer_Cal_Status = getSettingInt16(keys::FooterCalStatus, defaults::FooterStatus);
    Footer_BiasTee_Status = getSettingInt16(keys::FooterBiasTeeStatus, defaults::FooterStatus);
    Footer_Model_Status = getSettingInt16(keys::FooterModelStatus, defaults::FooterStatus);
    Footer_TimeDate_Status = getSettingInt16(keys::FooterTimeDateStatus, defaults::FooterStatus);
    Footer_PropVel_Status = getSettingInt16(keys::FooterPropVelStatus, defaults::FooterStatus);
    Footer_ACPR_Status = getSettingInt16(keys::FooterAcprStatus, defaults::FooterStatus);
    // The sub-title footer item is on at every start, whatever "Footer_Subtitle" holds.
    Footer_Subtitle_Status = 1;
    // The footer flag and the trace header's own flag are set together, so that both say the
    // sub-title is shown.
    Public_Trace_Header[0].ShowSubtitle = 1;
    Footer_Overlay_Status = getSettingInt16(keys::FooterOverlayIndicatorStatus, defaults::FooterStatus);
    Footer_Impedance_Status = getSettingInt16(keys::FooterImpedanceStatus, defaults::FooterStatus);
}

} // namespace App_Main
