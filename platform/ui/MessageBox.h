#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The platform's message-box style bits and answer codes, as the programs pass and test them.
// A style is the sum of one button set, one icon, one default button and the foreground bit;
// plain int constants, so that the programs can add them up.

// Button sets.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;

// Icons.
constexpr int vbNoIcon = 0;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;

// Default buttons.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Brings the box to the front of other windows.
constexpr int vbMsgBoxSetForeground = 0x10000;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// Shows a modal message box and returns the answer code of the button chosen. An empty title
// shows the application's display name.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
// The same with lines too many for a box of their own, shown below the prompt in a scrolled list.
int MsgBox(const QString& prompt, const QStringList& list, int style, const QString& title);

} // namespace ui
