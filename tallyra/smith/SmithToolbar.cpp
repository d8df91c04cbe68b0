/*
 * Sets the main window's toolbars to suit this Smith window. The marker buttons follow the header
 * of slot 0, the limit controls, DTF and Smith are disabled, and the plot, save, copy and print
 * buttons are enabled. Pictures are chosen as offsets from a button's base image, 1 for disabled
 * and 2 for a marker that is on. Form_Activate calls it each time it refreshes the window.
 */
#include "frmNewPESmith.h"

#include <App_Main.h>
#include <MainToolbars.h>
#include <MarkerFields.h>
#include <Numbers.h>
#include <ToolbarImages.h>
#include <frmMain.h>

bool frmNewPESmith::Update_Toolbar()
{
    frmMain* main = App_Main::MainWindow();
    // Without a main window there are no toolbars to set, and the caller gets false.
    if (!main)
        return false;
    MainToolbars& bars = main->toolbars();
    TraceHeader& own = store_->Local_Trace_Header[0];
    for (int n = 1; n <= MarkerCount; ++n)
        bars.Toolbar2Button(QStringLiteral("M%1").arg(n))->setEnabled(true);
    bars.Toolbar2Button(QStringLiteral("Undo Zoom"))->setEnabled(true);
    // The box shows the trace's limit value, though a Smith chart draws no limit line.
    bars.txtLimit->setText(text::formatLocalePicture(own.LimitValue, u"#0.0#"));
    QAction* limit = bars.Toolbar2Button(QStringLiteral("Limit"));
    limit->setEnabled(false);
    limit->setChecked(false);
    bars.setImage(limit, Limit_Button_Image + 1);
    bars.txtLimit->setEnabled(false);
    for (int n = 1; n <= MarkerCount; ++n) {
        QAction* button = bars.Toolbar2Button(QStringLiteral("M%1").arg(n));
        const bool on = markerFields(own, n).on == MARKER_ON;
        button->setChecked(on);
        // A base image of 10 would give 12 for a marker that is on and 10 otherwise.
        bars.setImage(button, Marker_Button_Images[static_cast<std::size_t>(n)] + (on ? 2 : 0));
    }
    const std::pair<const char*, int> offered[]
        = {{"PlotProp", PlotProp_Button_Image}, {"PlotInfo", PlotInfo_Button_Image},
            {"Save", Save_Button_Image}, {"Copy", Copy_Button_Image}, {"Print", Print_Button_Image}};
    for (const auto& [key, picture] : offered) {
        QAction* button = bars.Toolbar1Button(QString::fromLatin1(key));
        button->setEnabled(true);
        bars.setImage(button, picture);
    }
    const std::pair<const char*, int> refused[] = {{"DTF", DTF_Button_Image}, {"Smith", Smith_Button_Image}};
    for (const auto& [key, picture] : refused) {
        QAction* button = bars.Toolbar1Button(QString::fromLatin1(key));
        button->setEnabled(false);
        bars.setImage(button, picture + 1);
    }
    return true;
}
