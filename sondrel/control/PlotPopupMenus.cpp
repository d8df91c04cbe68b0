/*
 * Builds two popup menus once and adapts the first of them to the trace at each opening. The
 * constructor creates and names the actions in display order and hides the view items; prepare
 * then sets visibility, enabling and check marks from the plot state, so it has to run before the
 * menu opens. Check marks are also stored as a property of the action, which lets a click handler
 * learn what the mark was before the click.
 */
#include "PlotPopupMenus.h"

namespace sondrel {
namespace plotpopupmenus {

// The first is a bit of the CDMA record's StatusByte3, the other two are bits of EvDO_Flags, so
// the equal values do not clash.
constexpr quint8 CdmaRfSpectrumAvailable = 2;
constexpr quint8 EvdoDataDisplay = 2;
constexpr quint8 EvdoActiveSlots = 4;

} // namespace plotpopupmenus

// The menus are members and also Qt children of parent. This object must therefore be destroyed
// before parent deletes its children, or parent would delete objects it did not allocate.
PlotPopupMenus::PlotPopupMenus(QWidget* parent)
    : menuPopUpHeader(QStringLiteral("PopUpHeader"), parent)
    , menuMarkerHead(QStringLiteral("Markers"), parent)
    , menuPMPopupHeader(QStringLiteral("PMPopupHeader"), parent)
{
    menuPopUpHeader.setObjectName(QStringLiteral("menuPopUpHeader"));
    QMenu& m = menuPopUpHeader;
    menuAutoScale = addItem(m, "menuAutoScale", QStringLiteral("AutoScale"));
    menuUndoZoom = addItem(m, "menuUndoZoom", QStringLiteral("Undo Zoom"));
    menuGSMSepbar = addSeparator(m, "menuGSMSepbar");
    menuGSMSpec = addItem(m, "menuGSMSpec", QStringLiteral("Spectrum Mode"));
    menuGSMFrame = addItem(m, "menuGSMFrame", QStringLiteral("Frame Mode"));
    menuGSMSlot = addItem(m, "menuGSMSlot", QStringLiteral("Slot Mode"));
    menuCDAMSepbar = addSeparator(m, "menuCDAMSepbar");
    menuCDMAHistogram = addItem(m, "menuCDMAHistogram", QStringLiteral("CDP Histogram"));
    menuCDMARFSpec = addItem(m, "menuCDMARFSpec", QStringLiteral("RF Spectrum Graph"));
    menuCDMABitReverse = addItem(m, "menuCDMABitReverse", QStringLiteral("Bit Reverse"));
    menuEvDOeSepbar = addSeparator(m, "menuEvDOeSepbar");
    menuEvDOCDPMAC = addItem(m, "menuEvDOCDPMAC", QStringLiteral("CDP - MAC"));
    menuEvDOCDPData = addItem(m, "menuEvDOCDPData", QStringLiteral("CDP - Data"));
    menuEvDOOTA = addItem(m, "menuEvDOOTA", QStringLiteral("Over the Air"));
    menuEvDORFSpecIdle = addItem(m, "menuEvDORFSpecIdle", QStringLiteral("RF Spectrum - Idle"));
    menuEvDORFSpecActive = addItem(m, "menuEvDORFSpecActive", QStringLiteral("RF Spectrum - Active"));
    menuSubTitleSepbar = addSeparator(m, "menuSubTitleSepbar");
    menuSubTitle = addItem(m, "menuSubTitle", QStringLiteral("Plot Subtitle"));
    menuTraceInfoSepbar = addSeparator(m, "menuTraceInfoSepbar");
    menuTraceInfo = addItem(m, "menuTraceInfo", QStringLiteral("Trace Information"));
    menuSaveSepbar = addSeparator(m, "menuSaveSepbar");
    menuSave2File = addItem(m, "menuSave2File", QStringLiteral("Save to File"));
    menuCopySepbar = addSeparator(m, "menuCopySepbar");
    menuClipboardCopy = addItem(m, "menuClipboardCopy", QStringLiteral("Copy to Clipboard"));
    menuGPSSepbar = addSeparator(m, "menuGPSSepbar");
    menuGPSCoords = addItem(m, "menuGPSCoords", QStringLiteral("GPS Coordinates"));
    menuMarkerSepbar = addSeparator(m, "menuMarkerSepbar");
    menuMarkerHead.setObjectName(QStringLiteral("menuMarkerHead"));
    // The action that stands for the submenu in the header menu is an object of its own, so it is
    // named too; prepare shows and enables the submenu through it.
    menuMarkerHead.menuAction()->setObjectName(QStringLiteral("menuMarkerHead"));
    m.addMenu(&menuMarkerHead);
    // The position in the array is also the command number that ApplyMarkerCommand takes: 0 to 5
    // are markers, 7 clears all, 9 toggles the values, and 6 and 8 are separators. Moving an entry
    // would change what a click does. Captions count from one, so position 0 reads Marker 1.
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = "menuMarkers(" + QByteArray::number(i) + ')';
        if (i == 6 || i == 8)
            menuMarkers[i] = addSeparator(menuMarkerHead, name.constData());
        else if (i < 6)
            menuMarkers[i]
                = addItem(menuMarkerHead, name.constData(), QStringLiteral("Marker %1").arg(i + 1));
        else
            menuMarkers[i] = addItem(menuMarkerHead, name.constData(),
                i == 7 ? QStringLiteral("Clear All markers") : QStringLiteral("Show Marker Values"));
    }
    // The form's design: the view items appear only for their kind.
    for (QAction* item : {menuGSMSepbar, menuGSMSpec, menuGSMFrame, menuGSMSlot, menuCDAMSepbar,
             menuCDMAHistogram, menuCDMARFSpec, menuCDMABitReverse, menuEvDOeSepbar, menuEvDOCDPMAC,
             menuEvDOCDPData, menuEvDOOTA, menuEvDORFSpecIdle, menuEvDORFSpecActive, menuAutoScale})
        item->setVisible(false);

    // prepare does not touch this second menu, so its items stay as they are built here.
    menuPMPopupHeader.setObjectName(QStringLiteral("menuPMPopupHeader"));
    QMenu& pm = menuPMPopupHeader;
    menuPMTraceInfo = addItem(pm, "menuPMTraceInfo", QStringLiteral("Trace Information"));
    menuPMSaveSepbar = addSeparator(pm, "menuPMSaveSepbar");
    menuPMSaveTrace = addItem(pm, "menuPMSaveTrace", QStringLiteral("Save Trace to File"));
    menuPMSepbar = addSeparator(pm, "menuPMSepbar");
    menuPMClipboardCopy = addItem(pm, "menuPMClipboardCopy", QStringLiteral("Copy to Clipboard"));
}

QAction* PlotPopupMenus::addItem(QMenu& menu, const char* name, const QString& caption)
{
    QAction* item = menu.addAction(caption);
    // The action keeps its own copy of the name, so the buffer built in the constructor's loop
    // need only last for the call.
    item->setObjectName(QLatin1StringView(name));
    return item;
}

QAction* PlotPopupMenus::addSeparator(QMenu& menu, const char* name)
{
    QAction* item = menu.addSeparator();
    item->setObjectName(QLatin1StringView(name));
    return item;
}

// Qt toggles a checkable action before it reports the click, so isChecked would already give the
// new state to a handler. The property holds the mark as it was last set here. An item without a
// mark is made not checkable, so a click does not toggle it.
void PlotPopupMenus::setCheckMark(QAction* Item, bool Checked)
{
    Item->setCheckable(Checked);
    Item->setChecked(Checked);
    Item->setProperty("checkMark", Checked);
}

bool PlotPopupMenus::checkMark(const QAction* Item)
{
    // An action that was never given a mark has no such property, and the invalid variant reads as
    // false.
    return Item->property("checkMark").toBool();
}

void PlotPopupMenus::setGsmChecks(const PlotState& State)
{
    setCheckMark(menuGSMSpec, State.GSM_View == GsmFrequencyView);
    setCheckMark(menuGSMFrame, State.GSM_View == GsmFrameView);
    setCheckMark(menuGSMSlot, State.GSM_View == GsmSlotView);
}

void PlotPopupMenus::setCdmaChecks(const PlotState& State)
{
    using namespace plotpopupmenus;
    // Every view below CdmaRfView counts as the histogram. Bit Reverse is enabled only there,
    // though its mark follows the flag in the other views as well.
    const bool rfSpectrum = State.CDMA_View == CdmaRfView;
    setCheckMark(menuCDMABitReverse, State.CDMA_Bit_Reverse);
    menuCDMABitReverse->setEnabled(State.CDMA_View < CdmaRfView);
    setCheckMark(menuCDMAHistogram, State.CDMA_View < CdmaRfView);
    setCheckMark(menuCDMARFSpec, rfSpectrum);
    // The item can be chosen only when the record has the bit: a StatusByte3 of 6 enables it, 5
    // does not.
    menuCDMARFSpec->setEnabled((State.CDMA_Record.StatusByte3 & CdmaRfSpectrumAvailable) != 0);
}

void PlotPopupMenus::setEvdoChecks(const PlotState& State)
{
    using namespace plotpopupmenus;
    // The view picks the group and a flag bit picks the item within it. Flags of 2 mark CDP - Data
    // in a view below EvdoOverTheAirView, but RF Spectrum - Idle in EvdoRfView, where only the bit
    // 4 counts.
    const quint8 flags = State.EvDO_Record.EvDO_Flags;
    const qint16 view = State.EvDO_View;
    setCheckMark(menuEvDOCDPMAC, view < EvdoOverTheAirView && (flags & EvdoDataDisplay) == 0);
    setCheckMark(menuEvDOCDPData, view < EvdoOverTheAirView && (flags & EvdoDataDisplay) != 0);
    setCheckMark(menuEvDOOTA, view == EvdoOverTheAirView);
    setCheckMark(menuEvDORFSpecIdle, view == EvdoRfView && (flags & EvdoActiveSlots) == 0);
    setCheckMark(menuEvDORFSpecActive, view == EvdoRfView && (flags & EvdoActiveSlots) != 0);
}

// Actions keep their state between openings, so this has to run before each one. With Visible
// false the markers, Undo Zoom and the view items are hidden, while entries such as Trace
// Information and Save to File remain. Markers may be null and then no marker is checked.
void PlotPopupMenus::prepare(const PlotState& State, const MarkerSet* Markers, bool Visible)
{
    const qint16 kind = State.Trace_Mode;
    // The view items' check marks follow the view on screen, whichever place opened the popup.
    if (kind == 145)
        setGsmChecks(State);
    if (kind == 144)
        setCdmaChecks(State);
    // These kinds get no marker submenu, although MarkersOfKind has a set for each of them.
    const bool withoutMarkers = kind == 96 || kind == 112 || kind == 145;
    menuMarkerSepbar->setVisible(!withoutMarkers && Visible);
    menuMarkerHead.menuAction()->setVisible(!withoutMarkers && Visible);

    // Read after setCdmaChecks has renewed the mark for kind 144; read earlier, it would still
    // tell of the previous opening.
    const bool rfSpectrumChecked = checkMark(menuCDMARFSpec);
    menuMarkerHead.menuAction()->setEnabled(!rfSpectrumChecked);
    if (Visible) {
        for (int i = 0; i < 6; ++i) {
            menuMarkers[i]->setVisible(!rfSpectrumChecked);
            // The mark decides what the next click does: menuMarkers_Click sends its opposite to
            // SetMarkerState, so it has to match the marker's real state.
            setCheckMark(menuMarkers[i], !rfSpectrumChecked && Markers && Markers->State[i]);
        }
    }
    setCheckMark(menuMarkers[9], State.Marker_Values_On);

    // AutoScale stays hidden for every kind, while its mark still follows Auto_Scale_Y.
    menuAutoScale->setVisible(false);
    setCheckMark(menuAutoScale, State.Auto_Scale_Y);
    menuUndoZoom->setEnabled(State.Zoom_Mode);
    menuUndoZoom->setVisible(Visible);
    menuTraceInfoSepbar->setVisible(Visible);

    // Each separator is switched together with its group, so a hidden group leaves no line behind.
    for (QAction* item : {menuGSMSepbar, menuGSMSpec, menuGSMFrame, menuGSMSlot})
        item->setVisible(Visible && kind == 145);
    for (QAction* item : {menuCDAMSepbar, menuCDMAHistogram, menuCDMARFSpec, menuCDMABitReverse})
        item->setVisible(Visible && kind == 144);
    for (QAction* item : {menuEvDOeSepbar, menuEvDOCDPMAC, menuEvDOCDPData, menuEvDOOTA, menuEvDORFSpecIdle,
             menuEvDORFSpecActive})
        item->setVisible(Visible && kind == 146);
    if (kind == 146)
        setEvdoChecks(State);
    // A spectrogram is offered no subtitle entry.
    menuSubTitle->setVisible(kind != 87);
}

} // namespace sondrel
