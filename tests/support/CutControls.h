#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The controls the window shows that a user sees cut: partly outside the widget that holds them,
// or a label or button whose one-line text is wider than the control. Each is named by its object
// name (its class where it has none) and what is wrong; none for a window laid out whole.
QStringList cutControls(const QWidget& window);

} // namespace testsupport
