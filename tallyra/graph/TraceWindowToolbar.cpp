#include "KorvMath.h"

#include <App_Main.h>
#include <MainMenus.h>
#include <MainToolbars.h>
#include <ToolbarImages.h>
#include <frmMain.h>

namespace KorvMath {

namespace {

// Limit, its box, the markers, Undo Zoom, Overlay, the mouse-function label and the separators
// between them: the first fourteen places of the limit-and-markers toolbar.
constexpr int LimitAndMarkerPlaces = 14;

} // namespace

void SetTraceWindowToolbar()
{
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return;
    MainToolbars& bars = main->toolbars();
    for (const char* key : {"DTF", "Smith", "PlotProp"})
        bars.Toolbar1Button(QString::fromLatin1(key))->setEnabled(false);
    const QList<QAction*> places = bars.Toolbar2->actions();
    for (int i = 0; i < std::min<int>(LimitAndMarkerPlaces, places.size()); ++i)
        places[i]->setEnabled(false);
    // A control window has no limit line and shows no marker on the toolbar: a button left pressed
    // by the window active before would claim a marker this one does not have.
    for (int n = 0; n <= 6; ++n) {
        QAction* button
            = bars.Toolbar2Button(n == 0 ? QStringLiteral("Limit") : QStringLiteral("M%1").arg(n));
        button->setChecked(false);
        bars.setImage(button, MainToolbars::designImage(button) + 1);
    }
    // The hint of a window shown before (the spectrogram's) does not belong to this one.
    bars.resetHint();
    bars.setText1Visible(true);
    bars.Text1->setEnabled(true);
    bars.lblMouseFunc->setEnabled(false);
    main->menus().mnuSaveToDB->setEnabled(false);
    const std::pair<const char*, int> shown[] = {{"PlotInfo", PlotInfo_Button_Image},
        {"Save", Save_Button_Image}, {"Copy", Copy_Button_Image}, {"Print", Print_Button_Image}};
    for (const auto& [key, picture] : shown) {
        QAction* button = bars.Toolbar1Button(QString::fromLatin1(key));
        button->setEnabled(true);
        bars.setImage(button, picture);
    }
}

} // namespace KorvMath
