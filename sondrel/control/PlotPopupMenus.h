#pragma once

#include "PlotState.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace sondrel {

// The control's two popup menus with their items as the control's form defines them, and the
// rules that show, check and enable the items for the shown kind. Each item's action carries
// the item's name.
class PlotPopupMenus
{
public:
    explicit PlotPopupMenus(QWidget* parent);

    // "PopUpHeader".
    QMenu menuPopUpHeader;
    QAction* menuAutoScale;
    QAction* menuUndoZoom;
    QAction* menuGSMSepbar;
    QAction* menuGSMSpec;
    QAction* menuGSMFrame;
    QAction* menuGSMSlot;
    QAction* menuCDAMSepbar;
    QAction* menuCDMAHistogram;
    QAction* menuCDMARFSpec;
    QAction* menuCDMABitReverse;
    QAction* menuEvDOeSepbar;
    QAction* menuEvDOCDPMAC;
    QAction* menuEvDOCDPData;
    QAction* menuEvDOOTA;
    QAction* menuEvDORFSpecIdle;
    QAction* menuEvDORFSpecActive;
    QAction* menuSubTitleSepbar;
    QAction* menuSubTitle;
    QAction* menuTraceInfoSepbar;
    QAction* menuTraceInfo;
    QAction* menuSaveSepbar;
    QAction* menuSave2File;
    QAction* menuCopySepbar;
    QAction* menuClipboardCopy;
    QAction* menuGPSSepbar;
    QAction* menuGPSCoords;
    QAction* menuMarkerSepbar;
    QMenu menuMarkerHead;
    // "Marker 1" .. "Marker 6", a separator, "Clear All markers", a separator, "Show Marker Values".
    std::array<QAction*, 10> menuMarkers {};

    // "PMPopupHeader".
    QMenu menuPMPopupHeader;
    QAction* menuPMTraceInfo;
    QAction* menuPMSaveSepbar;
    QAction* menuPMSaveTrace;
    QAction* menuPMSepbar;
    QAction* menuPMClipboardCopy;

    // The check marks and enabled states of the view items from the kind's view.
    void setGsmChecks(const PlotState& State);
    void setCdmaChecks(const PlotState& State);
    void setEvdoChecks(const PlotState& State);
    // Shows, checks and enables the items of "PopUpHeader" for the shown kind, with the marker
    // set of the box (nullptr for none) and whether the view items are visible.
    void prepare(const PlotState& State, const MarkerSet* Markers, bool Visible);

    // A check mark as the platform's menus show it: only on an item that carries one.
    static void setCheckMark(QAction* Item, bool Checked);
    static bool checkMark(const QAction* Item);

private:
    QAction* addItem(QMenu& menu, const char* name, const QString& caption);
    QAction* addSeparator(QMenu& menu, const char* name);
};

} // namespace sondrel
