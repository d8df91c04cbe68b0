/*
 * Opens the plot information dialog by its menu command, copies its text while it is up and
 * returns the frequency and distance range lines in their order.
 */
#include "PlotInformationLines.h"

#include "../shell/ShellFixture.h"

#include <QRegularExpression>

#include <MainMenus.h>
#include <frmPlotInfo.h>

QStringList plotInformationRanges(frmMain& main)
{
    QString information;
    whileModalShown<frmPlotInfo>([&main] { main.menus().mnuViewPlotInfo->trigger(); },
        [&information](frmPlotInfo& dialog) { information = dialog.infoText(); });
    static const QRegularExpression range(QStringLiteral("^(Freq\\.|Distance|Frequency) Range\\s*:"));
    QStringList ranges;
    for (const QString& line : information.split(QStringLiteral("\r\n"))) {
        // Matched before trimming, so an indented line does not count.
        if (range.match(line).hasMatch())
            ranges << line.trimmed();
    }
    return ranges;
}
