/*
 * Splits a style sum into buttons, icon, default button and foreground bit, and hands them to the
 * UI service as one message. A style of 292 gives buttons 4, icon 32 and default 256.
 */
#include "MessageBox.h"

#include "UiService.h"

#include <QGuiApplication>

namespace ui {

namespace {

constexpr int ButtonsMask = 0x7;
constexpr int IconMask = 0x70;
constexpr int DefaultMask = 0x300;

// The mask lets through 6 and 7, which name no button set; they become OK only.
int buttonsOf(int style)
{
    const int buttons = style & ButtonsMask;
    return buttons <= vbRetryCancel ? buttons : vbOKOnly;
}

// The mask leaves multiples of 16 up to 112; those above 64 name no icon and give none.
int iconOf(int style)
{
    const int icon = style & IconMask;
    return icon <= vbInformation ? icon : vbNoIcon;
}

} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return MsgBox(prompt, {}, style, title);
}

int MsgBox(const QString& prompt, const QStringList& list, int style, const QString& title)
{
    ShownMessage message;
    message.text = prompt;
    message.list = list;
    message.buttons = buttonsOf(style);
    message.icon = iconOf(style);
    message.defaultButton = style & DefaultMask;
    message.title = title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    message.foreground = (style & vbMsgBoxSetForeground) != 0;
    return uiService().messageBox(message);
}

} // namespace ui
