#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>

#include <array>

// The menu tree of the main window. Every item keeps its name as its object name.
struct MainMenus
{
    QMenu* mnuFile = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QMenu* mnuFileExport = nullptr;
    QAction* mnuFileExportMetafile = nullptr;
    QAction* mnuFileExportSpreadsheet = nullptr;
    QAction* mnuDatabase = nullptr;
    QAction* mnuSaveToDB = nullptr;
    QAction* mnuFilePrint = nullptr;
    // Entry 0 is a separator; 1..5 hold the recent files. All hidden until filled.
    std::array<QAction*, 6> mnuRecentFile {};
    QAction* mnuFileExit = nullptr;

    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndoPlotOverlay = nullptr;
    QAction* mnuEditCopy = nullptr;

    QMenu* mnuView = nullptr;
    QAction* mnuViewPlotProperties = nullptr;
    QAction* mnuViewPlotInfo = nullptr;
    QMenu* mnuViewToolbar = nullptr;
    QAction* mnuViewToolbarMain = nullptr;
    QAction* mnuViewToolbarLimitMarkers = nullptr;
    QAction* mnuViewStatusBar = nullptr;

    QMenu* mnuCapture = nullptr;
    QAction* mnuCaptureMultiple = nullptr;
    QAction* mnuCapturedatfiles = nullptr;
    QAction* mnuCaptureMultiToDBase = nullptr;
    QAction* mnuCaptureCurrentPlottoScreen = nullptr;
    QAction* mnuCaptureUploadPlot = nullptr;

    QMenu* mnuTools = nullptr;
    QAction* mnuToolsDTF = nullptr;
    QAction* mnuToolsSmith = nullptr;
    QMenu* mnuMarkerPeak = nullptr;
    std::array<QAction*, 7> mnuMpeak {}; // mnuM1peak .. mnuM6peak at 1..6
    QMenu* mnuMarkerValley = nullptr;
    std::array<QAction*, 7> mnuMValley {}; // mnuM1Valley .. mnuM6Valley at 1..6
    QAction* mnuToolsMCalc = nullptr;
    QAction* mnuToolsBrevik = nullptr;
    QAction* mnuToolsAntenna = nullptr;
    QAction* mnuToolsWaveguide = nullptr;
    QAction* mnuSignalStd = nullptr;

    QMenu* mnuSettings = nullptr;
    QAction* mnuSettingsComm = nullptr;
    QAction* mnuSettingsDefaultPlot = nullptr;
    QAction* mnuSettingsClipboard = nullptr;
    QAction* mnuprop = nullptr;
    QAction* mnumisc = nullptr;
    QAction* mnuSettingsPref = nullptr;

    QMenu* mnuWindow = nullptr;
    QAction* mnuGoDatabase = nullptr;
    QAction* mnuWindowCascade = nullptr;
    QAction* mnuWindowTileHorizontal = nullptr;
    QAction* mnuWindowTileVertical = nullptr;
    QAction* mnuWindowArrangeIcons = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearch = nullptr;
    QMenu* mnuHelpInternet = nullptr;
    QAction* mnuService = nullptr;
    QAction* mnuHelpInternetHome = nullptr;
    QAction* mnuHelpInternetSWUpdate = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Never on the menu bar: the chart windows show it on a right click.
    QMenu* mnuPopup1 = nullptr;
    QAction* mnuUndoPlotOverlay1 = nullptr;
    QAction* mnuPopUp1UnZoom = nullptr;
    QAction* mnuPopUp1PlotInfo = nullptr;
    QAction* mnuPopUp1Title = nullptr;
    QAction* mnuPopUp1Display = nullptr;
    QAction* mnuPopUp1ScaleLimit = nullptr;
    QAction* mnuPopUp1Marker = nullptr;
    QAction* mnuPopup1Misc = nullptr;

    // The menus that transfers switch off and on as a whole, in that order (Help stays).
    QList<QMenu*> pulldownMenus() const;
};

// Builds the tree onto the menu bar; the menus and actions are children of owner.
MainMenus buildMainMenus(QMenuBar* bar, QWidget* owner);
