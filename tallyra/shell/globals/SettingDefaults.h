#pragma once

#include <QLatin1StringView>
#include <QtGlobal>

// The value each reader names for a missing key of the main program's settings store.
// The last-used folders default to the program's folder, known only at run time.
namespace defaults {

inline constexpr qint16 SplashScreen = 1;
inline constexpr qint16 CommPort = 1;
inline constexpr qint16 CommTransferBaud = 0;
inline constexpr qint16 DateFormat = 1;
inline constexpr qint16 LineWidth = 0;
inline constexpr qint16 DefaultScaling = 1;
inline constexpr qint16 ClipboardFormat = 0;
inline constexpr qint16 UnsavedPrompt = 1;
inline constexpr qint16 DtfDistanceUnit = 1;
inline constexpr qint16 DtfWinMethod = 0;
inline constexpr qint16 RightMouseFunc = 1;
// Every footer item ("Footer_...Status") is on unless stored otherwise.
inline constexpr qint16 FooterStatus = 1;

inline constexpr qint16 UseLatestver = 0;
inline constexpr qint16 ShowTipsAtStartup = 1;

inline constexpr float MainLeft = 1000;
inline constexpr float MainTop = 1000;
inline constexpr float MainWidth = 6500;
inline constexpr float MainHeight = 6500;
inline constexpr bool ToolSetting = false;

inline constexpr qint16 PrintOrientation = 1;

inline constexpr double StartDistance = 0;
inline constexpr double StopDistance = 100;
inline constexpr QLatin1StringView MediaType("COAX");
inline constexpr QLatin1StringView DtfCable("Custom");
inline constexpr QLatin1StringView DtfWaveguide("Custom");
inline constexpr double PropagationVelocity = 0;
inline constexpr double InsertionLoss = 0;
inline constexpr double DtfWgCutoffFreq = 0;
inline constexpr double DtfWgInsertionLoss = 0;

} // namespace defaults
