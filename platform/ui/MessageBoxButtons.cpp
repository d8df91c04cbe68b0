/*
 * Holds the one table of buttons for each button set; the default answer and the Esc answer are
 * both worked out from it, so they agree with the buttons shown.
 */
#include "MessageBoxButtons.h"

#include "MessageBox.h"

namespace ui {

QList<MessageButton> messageButtons(int buttons)
{
    const MessageButton ok {"OK", vbOK};
    const MessageButton cancel {"Cancel", vbCancel};
    const MessageButton yes {"&Yes", vbYes};
    const MessageButton no {"&No", vbNo};
    const MessageButton retry {"&Retry", vbRetry};
    switch (buttons) {
    case vbOKCancel:
        return {ok, cancel};
    case vbAbortRetryIgnore:
        return {{"&Abort", vbAbort}, retry, {"&Ignore", vbIgnore}};
    case vbYesNoCancel:
        return {yes, no, cancel};
    case vbYesNo:
        return {yes, no};
    case vbRetryCancel:
        return {retry, cancel};
    default:
        return {ok};
    }
}

int defaultAnswer(int buttons, int defaultButton)
{
    const QList<MessageButton> shown = messageButtons(buttons);
    // The default codes are steps of 256, so 0, 256 and 512 give the positions 0, 1 and 2. With
    // Yes and No, 512 points past the end and the answer is Yes.
    const qsizetype index = defaultButton / vbDefaultButton2;
    return shown.value(index, shown.first()).answer;
}

std::optional<int> escapeAnswer(int buttons)
{
    const QList<MessageButton> shown = messageButtons(buttons);
    // Must come before the search for Cancel, as a lone OK button is not a Cancel.
    if (shown.size() == 1)
        return shown.first().answer;
    for (const MessageButton& button : shown) {
        if (button.answer == vbCancel)
            return vbCancel;
    }
    return std::nullopt;
}

} // namespace ui
