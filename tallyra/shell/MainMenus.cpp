/*
 * Builds the main window's whole menu tree in one pass and returns a struct of plain pointers to
 * its parts. The order of the calls is the order on screen, both along the bar and inside each
 * menu. Nothing is connected here: other code, such as connectChartCommands, attaches the commands
 * through the returned pointers. The menus belong to the owner widget and the items to their
 * menus, so the pointers hold only as long as the owner lives and its menus stay in place.
 */
#include "MainMenus.h"

namespace {

// Makes a top-level menu, or a free-standing one when bar is null. The owner is given as parent
// because QMenuBar::addMenu does not take ownership of a menu handed to it.
QMenu* addMenu(QMenuBar* bar, QWidget* owner, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, owner);
    menu->setObjectName(QLatin1StringView(name));
    // The menu and the action that stands for it on the bar are separate objects, so both get the
    // name and a search by object name finds either.
    menu->menuAction()->setObjectName(QLatin1StringView(name));
    if (bar)
        bar->addMenu(menu);
    return menu;
}

// Differs from addMenu in ownership: the parent menu creates the submenu and deletes it with
// itself.
QMenu* addSubmenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1StringView(name));
    menu->menuAction()->setObjectName(QLatin1StringView(name));
    return menu;
}

// An empty shortcut, the default, leaves the item without a key. The name is the object name only;
// the user sees the caption, where & marks the letter that picks the item from the keyboard.
QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// Takes the fixed names written as plain literals; names put together at run time go straight to
// the QString form above, so both kinds are built in one place.
QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    return addItem(menu, QString::fromLatin1(name), caption, shortcut);
}

// The tick is set before anybody can connect to the new action, so it reaches no slot. Code that
// shows or hides the matching bar has to start from the ticked state itself.
QAction* addChecked(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = addItem(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(true);
    return action;
}

// mnuM1peak .. mnuM6peak or mnuM1Valley .. mnuM6Valley, captioned "M&1" .. "M&6".
void addMarkerItems(QMenu* menu, const QString& suffix, std::array<QAction*, 7>& items)
{
    // The index is the marker number, so slot 0 is left alone. For n = 3 and the suffix "peak" the
    // item is named mnuM3peak and captioned "M&3". The items are not made checkable here;
    // connectChartCommands does that.
    for (int n = 1; n <= 6; ++n)
        items[n]
            = addItem(menu, QStringLiteral("mnuM%1%2").arg(n).arg(suffix), QStringLiteral("M&%1").arg(n));
}

} // namespace

QList<QMenu*> MainMenus::pulldownMenus() const
{
    // Includes the chart popup, though it is not on the menu bar, and leaves out mnuHelp. A menu
    // added to buildMainMenus is not covered until it is listed here too.
    return {mnuCapture, mnuEdit, mnuFile, mnuPopup1, mnuSettings, mnuTools, mnuView, mnuWindow};
}

MainMenus buildMainMenus(QMenuBar* bar, QWidget* owner)
{
    MainMenus m;

    m.mnuFile = addMenu(bar, owner, "mnuFile", QStringLiteral("&File"));
    m.mnuFileOpen
        = addItem(m.mnuFile, "mnuFileOpen", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    m.mnuFileClose = addItem(m.mnuFile, "mnuFileClose", QStringLiteral("&Close"));
    m.mnuFile->addSeparator();
    m.mnuFileSave
        = addItem(m.mnuFile, "mnuFileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m.mnuFileSaveAs = addItem(m.mnuFile, "mnuFileSaveAs", QStringLiteral("Save &As"));
    m.mnuFile->addSeparator();
    m.mnuFileExport = addSubmenu(m.mnuFile, "mnuFileExport", QStringLiteral("&Export"));
    // The name speaks of a metafile, but the item offers an SVG picture; code finds it by the
    // name, the user by the caption.
    m.mnuFileExportMetafile
        = addItem(m.mnuFileExport, "mnuFileExportMetafile", QStringLiteral("to &SVG Picture"));
    m.mnuFileExportSpreadsheet = addItem(
        m.mnuFileExport, "mnuFileExportSpreadsheet", QStringLiteral("to &text file for Spread Sheet"));
    m.mnuFile->addSeparator();
    m.mnuDatabase = addItem(m.mnuFile, "mnuDatabase", QStringLiteral("&Database"));
    m.mnuSaveToDB = addItem(m.mnuFile, "mnuSaveToDB", QStringLiteral("Sa&ve Plot to Database"));
    m.mnuFile->addSeparator();
    m.mnuFilePrint
        = addItem(m.mnuFile, "mnuFilePrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Slot 0 holds the separator above the file entries, so a loop over the array treats it along
    // with them. The entries themselves are in slots 1 to 5.
    m.mnuRecentFile[0] = m.mnuFile->addSeparator();
    m.mnuRecentFile[0]->setObjectName(QStringLiteral("mnuRecentFile(0)"));
    // Created without captions, since the stored list is not known yet; StartUp calls
    // Show_Recent_Files once the main window exists. The parentheses are part of the object name,
    // so entry 2 is "mnuRecentFile(2)".
    for (int n = 1; n <= 5; ++n)
        m.mnuRecentFile[n] = addItem(m.mnuFile, QStringLiteral("mnuRecentFile(%1)").arg(n), QString());
    // Separator and entries start hidden, so an empty list leaves neither blank lines nor a stray
    // divider in the File menu.
    for (QAction* recent : m.mnuRecentFile)
        recent->setVisible(false);
    m.mnuFile->addSeparator();
    m.mnuFileExit = addItem(m.mnuFile, "mnuFileExit", QStringLiteral("E&xit"));

    m.mnuEdit = addMenu(bar, owner, "mnuEdit", QStringLiteral("&Edit"));
    m.mnuEditUndoPlotOverlay = addItem(m.mnuEdit, "mnuEditUndoPlotOverlay",
        QStringLiteral("&Undo Plot Overlay"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // A line edit with the focus gets Ctrl+C before this item does, so copying text from a toolbar
    // box still works.
    m.mnuEditCopy
        = addItem(m.mnuEdit, "mnuEditCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));

    m.mnuView = addMenu(bar, owner, "mnuView", QStringLiteral("&View"));
    m.mnuViewPlotProperties = addItem(m.mnuView, "mnuViewPlotProperties", QStringLiteral("&Plot Properties"));
    // The popup's mnuPopUp1PlotInfo emits this action's triggered signal, so whatever is connected
    // here serves both.
    m.mnuViewPlotInfo = addItem(m.mnuView, "mnuViewPlotInfo", QStringLiteral("Plot I&nformation"));
    m.mnuView->addSeparator();
    m.mnuViewToolbar = addSubmenu(m.mnuView, "mnuViewToolbar", QStringLiteral("&Toolbar"));
    m.mnuViewToolbarMain = addChecked(m.mnuViewToolbar, "mnuViewToolbarMain", QStringLiteral("&Main"));
    m.mnuViewToolbarLimitMarkers
        = addChecked(m.mnuViewToolbar, "mnuViewToolbarLimitMarkers", QStringLiteral("&Limit and Markers"));
    m.mnuViewStatusBar = addChecked(m.mnuView, "mnuViewStatusBar", QStringLiteral("Status &Bar"));

    m.mnuCapture = addMenu(bar, owner, "mnuCapture", QStringLiteral("&Capture"));
    m.mnuCaptureMultiple
        = addItem(m.mnuCapture, "mnuCaptureMultiple", QStringLiteral("Capture &Plots to Screen"));
    m.mnuCapturedatfiles
        = addItem(m.mnuCapture, "mnuCapturedatfiles", QStringLiteral("Capture Plots to .dat files"));
    m.mnuCaptureMultiToDBase
        = addItem(m.mnuCapture, "mnuCaptureMultiToDBase", QStringLiteral("Capture Plots to &Database"));
    m.mnuCaptureCurrentPlottoScreen = addItem(m.mnuCapture, "mnuCaptureCurrentPlottoScreen",
        QStringLiteral("Capture Current Plot to &Screen"), QKeySequence(Qt::Key_F2));
    m.mnuCapture->addSeparator();
    m.mnuCaptureUploadPlot
        = addItem(m.mnuCapture, "mnuCaptureUploadPlot", QStringLiteral("&Upload Current Plot"));

    m.mnuTools = addMenu(bar, owner, "mnuTools", QStringLiteral("&Tools"));
    m.mnuToolsDTF = addItem(m.mnuTools, "mnuToolsDTF", QStringLiteral("&Distance-to-fault"));
    m.mnuToolsSmith = addItem(m.mnuTools, "mnuToolsSmith", QStringLiteral("&Convert to Smith Chart"));
    m.mnuTools->addSeparator();
    m.mnuMarkerPeak = addSubmenu(m.mnuTools, "mnuMarkerPeak", QStringLiteral("Marker to &Peak"));
    // The pairs share their index: mnuMpeak[n] and mnuMValley[n] belong to the same marker, and
    // markerSearch_Click unticks one when it ticks the other.
    addMarkerItems(m.mnuMarkerPeak, QStringLiteral("peak"), m.mnuMpeak);
    m.mnuMarkerValley = addSubmenu(m.mnuTools, "mnuMarkerValley", QStringLiteral("Marker to &Valley"));
    addMarkerItems(m.mnuMarkerValley, QStringLiteral("Valley"), m.mnuMValley);
    m.mnuTools->addSeparator();
    m.mnuToolsMCalc = addItem(m.mnuTools, "mnuToolsMCalc", QStringLiteral("Measurement &Calculator"));
    // Name and caption differ here as well: the user sees the cable editor under this name.
    m.mnuToolsBrevik = addItem(m.mnuTools, "mnuToolsBrevik", QStringLiteral("Cable &Editor"));
    m.mnuToolsAntenna = addItem(m.mnuTools, "mnuToolsAntenna", QStringLiteral("&Antenna Editor"));
    m.mnuToolsWaveguide = addItem(m.mnuTools, "mnuToolsWaveguide", QStringLiteral("&Wave Guide Editor"));
    m.mnuSignalStd = addItem(m.mnuTools, "mnuSignalStd", QStringLiteral("&Pellaro"));

    m.mnuSettings = addMenu(bar, owner, "mnuSettings", QStringLiteral("&Settings"));
    m.mnuSettingsComm = addItem(m.mnuSettings, "mnuSettingsComm", QStringLiteral("&Communication"));
    m.mnuSettingsDefaultPlot
        = addItem(m.mnuSettings, "mnuSettingsDefaultPlot", QStringLiteral("&Default Plot Settings"));
    m.mnuSettingsClipboard
        = addItem(m.mnuSettings, "mnuSettingsClipboard", QStringLiteral("Clipboard Forma&t"));
    m.mnuprop = addItem(m.mnuSettings, "mnuprop", QStringLiteral("Properties"));
    m.mnumisc = addItem(m.mnuSettings, "mnumisc", QStringLiteral("Misc."));
    m.mnuSettings->addSeparator();
    m.mnuSettingsPref = addItem(m.mnuSettings, "mnuSettingsPref", QStringLiteral("&Preferences"));

    m.mnuWindow = addMenu(bar, owner, "mnuWindow", QStringLiteral("&Window"));
    // Built enabled like the rest; CreateMainWindow disables it together with the GoDatabase
    // toolbar button.
    m.mnuGoDatabase = addItem(m.mnuWindow, "mnuGoDatabase", QStringLiteral("Go &Database"));
    m.mnuWindow->addSeparator();
    m.mnuWindowCascade = addItem(m.mnuWindow, "mnuWindowCascade", QStringLiteral("&Cascade"));
    m.mnuWindowTileHorizontal
        = addItem(m.mnuWindow, "mnuWindowTileHorizontal", QStringLiteral("Tile &Horizontal"));
    m.mnuWindowTileVertical = addItem(m.mnuWindow, "mnuWindowTileVertical", QStringLiteral("Tile &Vertical"));
    m.mnuWindowArrangeIcons = addItem(m.mnuWindow, "mnuWindowArrangeIcons", QStringLiteral("&Arrange Icons"));

    m.mnuHelp = addMenu(bar, owner, "mnuHelp", QStringLiteral("&Help"));
    m.mnuHelpContents = addItem(m.mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"));
    m.mnuHelpSearch = addItem(m.mnuHelp, "mnuHelpSearch", QStringLiteral("&Search For Help On"));
    m.mnuHelp->addSeparator();
    m.mnuHelpInternet = addSubmenu(m.mnuHelp, "mnuHelpInternet", QStringLiteral("Velmora on the &Web"));
    m.mnuService = addItem(m.mnuHelpInternet, "mnuService", QStringLiteral("Service/Support Network"));
    m.mnuHelpInternetHome
        = addItem(m.mnuHelpInternet, "mnuHelpInternetHome", QStringLiteral("Velmora &Home Page (Global)"));
    m.mnuHelpInternetSWUpdate
        = addItem(m.mnuHelpInternet, "mnuHelpInternetSWUpdate", QStringLiteral("Software &Update"));
    m.mnuHelpAbout = addItem(m.mnuHelp, "mnuHelpAbout", QStringLiteral("&About"));

    // A null bar keeps this menu off the menu bar. It still belongs to the owner, and
    // connectChartCommands sets its entries when it is about to show.
    m.mnuPopup1 = addMenu(nullptr, owner, "mnuPopup1", QStringLiteral("Popup1"));
    // A second action beside mnuEditUndoPlotOverlay, with its own name and its own state, so
    // enabling one does not enable the other. Ctrl+Z stays with the Edit item.
    m.mnuUndoPlotOverlay1
        = addItem(m.mnuPopup1, "mnuUndoPlotOverlay(1)", QStringLiteral("&Undo Plot Overlay"));
    m.mnuPopUp1UnZoom = addItem(m.mnuPopup1, "mnuPopUp1UnZoom", QStringLiteral("&Undo Zoom"));
    m.mnuPopup1->addSeparator();
    m.mnuPopUp1PlotInfo = addItem(m.mnuPopup1, "mnuPopUp1PlotInfo", QStringLiteral("View Plot &Information"));
    m.mnuPopup1->addSeparator();
    m.mnuPopUp1Title = addItem(m.mnuPopup1, "mnuPopUp1Title", QStringLiteral("&Graph Titles"));
    m.mnuPopUp1Display = addItem(m.mnuPopup1, "mnuPopUp1Display", QStringLiteral("&Display Mode"));
    m.mnuPopUp1ScaleLimit = addItem(m.mnuPopup1, "mnuPopUp1ScaleLimit", QStringLiteral("&Scale / Limit "));
    m.mnuPopup1->addSeparator();
    m.mnuPopUp1Marker = addItem(m.mnuPopup1, "mnuPopUp1Marker", QStringLiteral("Mar&kers"));
    m.mnuPopup1->addSeparator();
    m.mnuPopup1Misc = addItem(m.mnuPopup1, "mnuPopup1Misc", QStringLiteral("&Misc"));

    // Only the pointers are copied out, so every copy of the struct refers to the same menus and
    // items.
    return m;
}
