#include "ToolWindow.h"

#include <QObject>
#include <QWidget>

namespace ui {

void GiveToolWindowTo(QWidget& window, QObject* owner)
{
    if (owner)
        QObject::connect(owner, &QObject::destroyed, &window, [&window] { delete &window; });
}

} // namespace ui
