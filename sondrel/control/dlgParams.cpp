#include "dlgParams.h"

#include "FramedWindows.h"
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
    // Lines wider than the window scroll across.
    lstParameters_.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    // Docked before it shows, so that the window manager puts the frame where it is asked to.
    dockRight(plot.screen() ? plot.screen() : QGuiApplication::primaryScreen());
    ui::ExecBesideToolWindows(*this);
}

void dlgParams::dockRight(QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    const int width = frameGeometry().width();
    ui::placeFrame(*this, QRect(area.x() + area.width() - width, area.y(), width, area.height()));
}

} // namespace sondrel
