#pragma once

#include <RecentFileList.h>

#include <QLatin1StringView>
#include <QString>

// Every application, section and key name of the main program's settings store, spelled once.
// The last character of many keys marks the kind of value ("%" integer, "$" text, "!" number);
// it is part of the name.
namespace keys {

// Applications.
inline constexpr QLatin1StringView AppTitle("Tallyra");
inline constexpr QLatin1StringView RecentFilesApp("KVTL32");
// "Show Tips at Startup" lives under the program's file name without extension.
inline constexpr QLatin1StringView ProgramFileApp("tallyra");

// Sections. "settings" is the spelling two places use; the store treats it as "Settings".
inline constexpr QLatin1StringView Settings("Settings");
inline constexpr QLatin1StringView SettingsLowerCase("settings");
inline constexpr QLatin1StringView RecentFiles("Recent Files");
inline constexpr QLatin1StringView Options("Options");

// Start-up settings (section "Settings").
inline constexpr QLatin1StringView SplashScreen("SplashScreen%");
inline constexpr QLatin1StringView CommPort("CommPort%");
inline constexpr QLatin1StringView CommTransferBaud("Comm_transfer_baud%");
inline constexpr QLatin1StringView DateFormat("Dateformat%");
inline constexpr QLatin1StringView LineWidth("LineWidth%");
inline constexpr QLatin1StringView DefaultScaling("DefaultScaling");
inline constexpr QLatin1StringView ClipboardFormat("ClipboardFormat%");
inline constexpr QLatin1StringView UnsavedPrompt("UnsavedPrompt");
inline constexpr QLatin1StringView DtfDistanceUnit("DTF_Distance_Unit$");
inline constexpr QLatin1StringView DtfWinMethod("DTF_Win_Method%");
inline constexpr QLatin1StringView RightMouseFunc("RightMouseFunc%");
inline constexpr QLatin1StringView FooterCalStatus("Footer_CalStatus%");
inline constexpr QLatin1StringView FooterBiasTeeStatus("Footer_BiasTeeStatus%");
inline constexpr QLatin1StringView FooterModelStatus("Footer_ModelStatus%");
inline constexpr QLatin1StringView FooterTimeDateStatus("Footer_TimeDateStatus%");
inline constexpr QLatin1StringView FooterPropVelStatus("Footer_PropVelStatus%");
inline constexpr QLatin1StringView FooterAcprStatus("Footer_ACPRStatus");
inline constexpr QLatin1StringView FooterSubtitle("Footer_Subtitle");
inline constexpr QLatin1StringView FooterOverlayIndicatorStatus("Footer_OverlayIndicatorStatus");
inline constexpr QLatin1StringView FooterImpedanceStatus("Footer_ImpedanceStatus");

// Preferences dialog.
inline constexpr int OperatorNameCount = 10;
// "OperatorName0" .. "OperatorName9".
inline QString operatorNameKey(int slot)
{
    return QLatin1StringView("OperatorName") + QString::number(slot);
}

// File-version warning and saving.
inline constexpr QLatin1StringView UseLatestver("UseLatestver");
inline constexpr QLatin1StringView ShowTipsAtStartup("Show Tips at Startup");

// Main window.
inline constexpr QLatin1StringView MainLeft("MainLeft");
inline constexpr QLatin1StringView MainTop("MainTop");
inline constexpr QLatin1StringView MainWidth("MainWidth");
inline constexpr QLatin1StringView MainHeight("MainHeight");
inline constexpr QLatin1StringView ToolSetting("ToolSetting");
inline constexpr QLatin1StringView ToolSetting1("ToolSetting1");

// Printing.
inline constexpr QLatin1StringView PrintOrientation("PrintOrientation%");

// Last-used folders.
inline constexpr QLatin1StringView LastOpenFileDir("Last_Open_File_Dir$");
inline constexpr QLatin1StringView LastOpenDbDir("Last_open-DB_Dir$");

// Distance-to-fault dialog.
inline constexpr QLatin1StringView StartDistance("Start_Distance!");
inline constexpr QLatin1StringView StopDistance("Stop_Distance!");
inline constexpr QLatin1StringView MediaType("Media_Type$");
inline constexpr QLatin1StringView MediaOption("Media_Option");
inline constexpr QLatin1StringView MediaOption2("Media_Option2");
inline constexpr QLatin1StringView MediaOption25("Media_Option25");
inline constexpr QLatin1StringView MediaOption60("Media_Option60");
inline constexpr QLatin1StringView DtfCable("DTF_Cable$");
inline constexpr QLatin1StringView DtfWaveguide("DTF_Waveguide$");
inline constexpr QLatin1StringView PropagationVelocity("PropagationVelocity!");
inline constexpr QLatin1StringView InsertionLoss("InsertionLoss!");
inline constexpr QLatin1StringView DtfWgCutoffFreq("DtfWgCutoffFreq!");
inline constexpr QLatin1StringView DtfWgInsertionLoss("DtfWgInsertionLoss!");
inline constexpr QLatin1StringView DtfDataType("DTF_Data_Type%");

// Recent-file list (application "KVTL32", section "Recent Files").
inline constexpr int RecentFileCount = recentfiles::EntryCount;

} // namespace keys
