/*
 * Connects the signals of the picture boxes and popup menu actions to the code that answers them.
 * Presses on a holder open the popup menu, while pointer and key events on the graphs go to the
 * core together with the marker set of that graph. The handlers keep references to boxes and
 * marker sets inside the core, so these must stay in place as long as the connections do.
 */
#include "PictureBox.h"
#include "Plot.h"
#include "PlotPopupMenus.h"
#include "WaterfallScreens.h"

namespace sondrel {
namespace plotevents {

constexpr int RightButton = 2;

} // namespace plotevents

// Allow_Popup is read at each press, so a change takes effect without connecting again. Markers is
// kept as a pointer into the control's state, and is null for the parameter panel, which has no
// set.
void Plot::connectHolderPopup(picturebox::PictureBoxModel& Holder, MarkerSet* Markers, bool Visible)
{
    connect(window(Holder), &picturebox::PictureBox::MouseDown, this, [this, Markers, Visible](int button) {
        if (button == plotevents::RightButton && core_.state().Allow_Popup)
            ShowPopupMenu(Markers, Visible);
    });
}

void Plot::connectGraphBox(picturebox::PictureBoxModel& Box, MarkerSet& Markers, const QString& CoordsLabel,
    const QString& XFormat, bool ZoomsOnDoubleClick)
{
    picturebox::PictureBox* box = window(Box);
    // The label is dereferenced here and kept by reference, so the box must already own a label of
    // this name and keep it while the connections last.
    picturebox::PictureBoxLabel& label = *Box.label(CoordsLabel);
    // The pointer's shape and readout follow it also while no button is held.
    box->setMouseTracking(true);
    connect(box, &picturebox::PictureBox::MouseDown, this,
        [this, &Box, &Markers, &label](
            int b, int s, float x, float y) { core_.GraphBox_MouseDown(b, s, x, y, Box, Markers, label); });
    // XFormat is copied into the handler, because the caller's string may be a temporary that is
    // gone by the first move.
    connect(box, &picturebox::PictureBox::MouseMove, this,
        [this, &Box, &Markers, &label, XFormat](int b, int s, float x, float y) {
            core_.GraphBox_MouseMove(b, s, x, y, Box, Markers, label, XFormat, QStringLiteral("#0.000"));
        });
    connect(box, &picturebox::PictureBox::MouseUp, this,
        [this, &Box, &Markers, &label](
            int b, int s, float x, float y) { core_.GraphBox_MouseUp(b, s, x, y, Box, Markers, label); });
    if (ZoomsOnDoubleClick)
        connect(box, &picturebox::PictureBox::DblClick, this, [this, &Box] { core_.ToggleZoomMode(Box); });
}

// Run this once, after the boxes have their windows: Qt does not merge repeated lambda
// connections, so after a second run those handlers would answer each event twice.
void Plot::connectBoxEvents()
{
    PlotBoxes& b = core_.boxes();
    PlotState& s = core_.state();
    connectHolderPopup(b.VNAHolder, &s.VNA_Markers, true);
    connectHolderPopup(b.SPAHolder, &s.SPA_Markers, true);
    connectHolderPopup(b.E1T1Holder, &s.E1T1_Markers, true);
    connectHolderPopup(b.GSMHolder, &s.GSM_Markers, true);
    connectHolderPopup(b.CDMAHolder, &s.CDMA_Markers, true);
    connectHolderPopup(b.EvDOHolder, &s.EvDO_Markers, true);
    connectHolderPopup(b.SpectroHolder, &s.Spectro_Markers, true);
    connectHolderPopup(b.ParamBox, nullptr, false);
    // The power bar and the reading label lie on the power-meter holder.
    for (picturebox::PictureBoxModel* powerMeter : {&b.PMHolder, &b.PowerBar}) {
        connect(window(*powerMeter), &picturebox::PictureBox::MouseDown, this, [this](int button) {
            if (button == plotevents::RightButton && core_.state().Allow_Popup)
                popupMenus_->menuPMPopupHeader.exec(QCursor::pos());
        });
    }

    // The GSM views' check marks follow any press on the GSM graph, the CDMA ones a right
    // press on the CDMA graph, the EV-DO ones a right press on either EV-DO graph.
    connect(window(b.GSMBox), &picturebox::PictureBox::MouseDown, this,
        [this] { popupMenus_->setGsmChecks(core_.state()); });
    connect(window(b.CDMABox), &picturebox::PictureBox::MouseDown, this, [this](int button) {
        if (button == plotevents::RightButton)
            popupMenus_->setCdmaChecks(core_.state());
    });
    for (picturebox::PictureBoxModel* evdo : {&b.EvDOTopBox, &b.EvDOSubBox})
        connect(window(*evdo), &picturebox::PictureBox::MouseDown, this, &Plot::SetEvDOMenuChecks);

    // Qt runs handlers in the order they were connected, so on the GSM, CDMA and EV-DO graphs the
    // check-mark handlers above run before GraphBox_MouseDown hears the same press.
    connectGraphBox(b.VNABox, s.VNA_Markers, QStringLiteral("VNACoords"), QStringLiteral("#0.000"), true);
    connectGraphBox(b.SPABox, s.SPA_Markers, QStringLiteral("SPACoords"), QStringLiteral("#0.000"), true);
    connectGraphBox(b.E1T1Box, s.E1T1_Markers, QStringLiteral("E1T1Coords"), QStringLiteral("#0.000"), true);
    connectGraphBox(b.GSMBox, s.GSM_Markers, QStringLiteral("GSMCoords"), QStringLiteral("#0.000"), true);
    connectGraphBox(b.CDMABox, s.CDMA_Markers, QStringLiteral("CDMACoords"), QStringLiteral("#0.000"), true);
    // Both EV-DO graphs work on one marker set, so a marker changed on either counts for both.
    // Their X readout uses a format without decimals, and they have no double-click zoom.
    connectGraphBox(b.EvDOTopBox, s.EvDO_Markers, QStringLiteral("EvDOCoords"), QStringLiteral("#0"), false);
    connectGraphBox(
        b.EvDOSubBox, s.EvDO_Markers, QStringLiteral("EvDOSubCoords"), QStringLiteral("#0"), false);

    connect(window(b.CDMABox), &picturebox::PictureBox::KeyDown, this,
        [this](int key) { core_.StepCodeMarker(core_.state().CDMA_Markers, key); });
    // Key presses go to the box that has the focus, so both graphs forward them to the shared set.
    for (picturebox::PictureBoxModel* evdo : {&b.EvDOTopBox, &b.EvDOSubBox}) {
        connect(window(*evdo), &picturebox::PictureBox::KeyDown, this,
            [this](int key) { core_.StepCodeMarker(core_.state().EvDO_Markers, key); });
    }

    picturebox::PictureBox* spectro = window(b.SpectroBox);
    // The readout follows the pointer whether a button is held or not, as if the left one were.
    spectro->setMouseTracking(true);
    connect(spectro, &picturebox::PictureBox::MouseMove, this, [this](int, int, float x, float y) {
        SpectroBox_MouseMoveReadout(core_, 1, x, y, core_.boxes().SpectroBox, core_.state().Spectro_Markers);
    });
    connect(spectro, &picturebox::PictureBox::MouseDown, this, [this](int button) {
        if (button == plotevents::RightButton && core_.state().Allow_Popup)
            ShowPopupMenu(&core_.state().Spectro_Markers, true);
    });
    // Releasing a button ends a marker drag; -1 stands for no marker.
    connect(spectro, &picturebox::PictureBox::MouseUp, this,
        [this] { core_.state().Spectro_Markers.Dragged = -1; });
    // Click and double click write the same flag, so the signal that arrives last decides its
    // value.
    connect(
        spectro, &picturebox::PictureBox::Click, this, [this] { core_.state().Spectro_Sweep_Deselect = 0; });
    connect(spectro, &picturebox::PictureBox::DblClick, this,
        [this] { core_.state().Spectro_Sweep_Deselect = 1; });
}

void Plot::connectMenuItems()
{
    // The menus must exist before this runs, because their actions are the senders.
    PlotPopupMenus& m = *popupMenus_;
    // Each action is paired with the member that answers it, and a new item is connected by adding
    // a row. The power-meter menu shares the trace info and clipboard handlers but has its own for
    // saving.
    const std::pair<QAction*, void (Plot::*)()> items[] = {
        {m.menuAutoScale, &Plot::menuAutoScale_Click},
        {m.menuUndoZoom, &Plot::menuUndoZoom_Click},
        {m.menuGSMSpec, &Plot::menuGSMSpec_Click},
        {m.menuGSMFrame, &Plot::menuGSMFrame_Click},
        {m.menuGSMSlot, &Plot::menuGSMSlot_Click},
        {m.menuCDMAHistogram, &Plot::menuCDMAHistogram_Click},
        {m.menuCDMARFSpec, &Plot::menuCDMARFSpec_Click},
        {m.menuCDMABitReverse, &Plot::menuCDMABitReverse_Click},
        {m.menuEvDOCDPMAC, &Plot::menuEvDOCDPMAC_Click},
        {m.menuEvDOCDPData, &Plot::menuEvDOCDPData_Click},
        {m.menuEvDOOTA, &Plot::menuEvDOOTA_Click},
        {m.menuEvDORFSpecIdle, &Plot::menuEvDORFSpecIdle_Click},
        {m.menuEvDORFSpecActive, &Plot::menuEvDORFSpecActive_Click},
        {m.menuSubTitle, &Plot::menuSubTitle_Click},
        {m.menuTraceInfo, &Plot::menuTraceInfo_Click},
        {m.menuSave2File, &Plot::menuSave2File_Click},
        {m.menuClipboardCopy, &Plot::menuClipboardCopy_Click},
        {m.menuGPSCoords, &Plot::menuGPSCoords_Click},
        {m.menuPMTraceInfo, &Plot::menuTraceInfo_Click},
        {m.menuPMSaveTrace, &Plot::menuPMSaveTrace_Click},
        {m.menuPMClipboardCopy, &Plot::menuClipboardCopy_Click},
    };
    for (const auto& [item, click] : items)
        connect(item, &QAction::triggered, this, click);
    // The index is captured by value, since i changes with each pass; menuMarkers_Click needs it
    // to tell the ten items apart.
    for (int i = 0; i < 10; ++i)
        connect(m.menuMarkers[i], &QAction::triggered, this, [this, i] { menuMarkers_Click(i); });
}

} // namespace sondrel
