#pragma once

class QWidget;

namespace capturehelp {

// The help topic of the capture dialogs: choosing the traces to capture.
constexpr int Topic = 19;

// F1 in the dialog opens that topic.
void connectHelpKey(QWidget* dialog);

} // namespace capturehelp
