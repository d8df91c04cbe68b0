/*
 * Fills the status bar with four sunken panels and keeps the date and time in two of them current.
 * CreateStatusPanels stores the panels in globals, through which a one-second timer and other code
 * reach them. The bar owns panels and timer; the QPointers turn null when the labels are deleted.
 */
#include "StatusPanels.h"

#include <QDateTime>
#include <QLocale>
#include <QTimer>

#include <Twips.h>

QPointer<QLabel> Status_Message_Panel;
QPointer<QLabel> Status_Readout_Panel;
QPointer<QLabel> Status_Date_Panel;
QPointer<QLabel> Status_Time_Panel;

namespace {

QLabel* addPanel(QStatusBar* bar, const QString& name, int stretch)
{
    auto* panel = new QLabel(bar);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // Permanent widgets stay visible while the bar shows a temporary message.
    bar->addPermanentWidget(panel, stretch);
    return panel;
}

// The null checks cover the time when no status bar has its panels.
void showDateAndTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    if (Status_Date_Panel)
        Status_Date_Panel->setText(locale.toString(now.date(), QLocale::ShortFormat));
    if (Status_Time_Panel)
        Status_Time_Panel->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

} // namespace

namespace App_Main {

void CreateStatusPanels(QStatusBar* bar)
{
    Status_Message_Panel = addPanel(bar, QStringLiteral("Status_Message_Panel"), 1);
    Status_Message_Panel->setMinimumWidth(ui::twipsToPixels(3000));
    Status_Readout_Panel = addPanel(bar, QStringLiteral("Status_Readout_Panel"), 0);
    Status_Readout_Panel->setFixedWidth(ui::twipsToPixels(4000));
    Status_Date_Panel = addPanel(bar, QStringLiteral("Status_Date_Panel"), 0);
    Status_Time_Panel = addPanel(bar, QStringLiteral("Status_Time_Panel"), 0);
    // Fills the panels at once; the timer's first tick comes a second later.
    showDateAndTime();
    // As a child of the bar, the timer stops when the bar is deleted.
    auto* clock = new QTimer(bar);
    QObject::connect(clock, &QTimer::timeout, bar, &showDateAndTime);
    clock->start(1000);
}

} // namespace App_Main
