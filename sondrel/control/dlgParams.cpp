#include "dlgParams.h"

#include "TabStopDelegate.h"
#include "ToolWindow.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace sondrel {
namespace paramswindow {

constexpr double DesignWidthTwips = 5610;
constexpr double DesignHeightTwips = 3735;

} // namespace paramswindow

dlgParams& dlgParams::shared()
{
    static QPointer<dlgParams> window;
    if (!window) {
        window = new dlgParams;
        // Gone before the application, which owns the platform's windows.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.data(), &QObject::deleteLater);
    }
    return *window;
}

dlgParams::dlgParams()
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgParams"));
    setWindowTitle(QStringLiteral("Trace Parameters"));
    setSizeGripEnabled(true);
    resize(ui::twipsToPixels(paramswindow::DesignWidthTwips),
        ui::twipsToPixels(paramswindow::DesignHeightTwips));
    lstParameters_.setObjectName(QStringLiteral("lstParameters"));
    lstParameters_.setItemDelegate(new ui::TabStopDelegate({125, 160, 195}, &lstParameters_));
    lstParameters_.setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&lstParameters_);
}

void dlgParams::showLines(const QStringList& lines, QWidget& plot)
{
    // The window goes with the plot's window: it is gone with it and made again for the next.
    if (parentWidget() != plot.window())
        setParent(plot.window(), windowFlags());
    lstParameters_.clear();
    lstParameters_.addItems(lines);
    dockScreen_ = plot.screen() ? plot.screen() : QGuiApplication::primaryScreen();
    ui::ExecBesideToolWindows(*this);
}

void dlgParams::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The frame is known once the window is on the screen.
    dockRight(dockScreen_ ? dockScreen_ : QGuiApplication::primaryScreen());
}

void dlgParams::dockRight(QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    resize(width(), area.height() - (frame.height() - height()));
    // A window's position is that of its frame.
    move(area.x() + area.width() - frame.width(), area.y());
}

} // namespace sondrel
