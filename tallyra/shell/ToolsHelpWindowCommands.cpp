/*
 * Connects the Tools, Settings, Help and Window menu items to their commands. The two conversions
 * check the active window first and then hand over to function hooks that other code fills in, so
 * the menu code needs no knowledge of the conversion itself. The other commands start an editor
 * program, open the preferences on a chosen tab, show help or a web page, or arrange the child
 * windows; the editor, help and web commands report in a message box when their target is
 * unavailable.
 */
#include "ToolsHelpWindowCommands.h"

#include "App_Main.h"
#include "ChildWindowLayout.h"
#include "HelpFile.h"
#include "TraceWindow.h"
#include "WindowPools.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmSettings.h"

#include <QDir>

#include <Launcher.h>
#include <MakerAddresses.h>
#include <MessageBox.h>
#include <ProgramInfo.h>
#include <RequestValues.h>
#include <ShellState.h>
#include <ToolWindow.h>

namespace toolscommands {
namespace {

constexpr qint16 MeasurementMode_ReturnLoss = 0;
constexpr qint16 MeasurementMode_VSWR = 1;

// Both conversions take a frequency-domain return-loss or VSWR trace only.
bool convertible(TraceWindow* active)
{
    // With no child window active there is nothing to convert, and the mode must not be read
    // through a null pointer.
    if (!active)
        return false;
    const qint16 mode = active->Measurement_Mode();
    // Both tests must pass: a return-loss trace already in the distance domain is refused, as is a
    // frequency trace in another mode.
    return active->domain() != DOMAIN_DISTANCE
        && (mode == MeasurementMode_ReturnLoss || mode == MeasurementMode_VSWR);
}

// The program is looked up in the application's own folder, not on the search path; a failed start
// is reported to the user.
void startEditor(const QString& program)
{
    const QString path = QDir(App_Main::ProgramFolder()).filePath(program);
    if (launcher::current().startProgram(path))
        return;
    ui::MsgBox(QStringLiteral("Unable to locate ") + program + QStringLiteral(".\r\nPlease re-install ")
            + App_Main::ProgramTitle,
        ui::vbCritical + ui::vbMsgBoxSetForeground, App_Main::ProgramTitle);
}

// Without a browser to open it, the address is shown for the user to copy.
void openWebPage(const char* address)
{
    const QString page = QString::fromLatin1(address);
    if (!launcher::current().openUrl(page))
        ui::MsgBox(QStringLiteral("No web browser could be started. The page's address is:\r\n") + page,
            ui::vbInformation, App_Main::ProgramTitle);
}

} // namespace

// Both hooks start empty and are tested before each call, because calling an empty std::function
// throws.
std::function<void(frmMain&)> mnuToolsDTF_ShowDialog;
std::function<void(TraceWindow&)> mnuToolsSmith_Convert;

void mnuToolsDTF_Click(frmMain& main)
{
    // The flag is 1 only while this command runs: it is set before the checks and the dialog, and
    // cleared after whichever branch was taken.
    DTF_Dialog_From_Menu = 1;
    if (!convertible(main.ActiveForm())) {
        ui::MsgBox(QStringLiteral("This plot cannot be converted to\ra distance-to-fault plot."),
            ui::vbExclamation, MsgBox_Title);
    } else if ((App_Main::AnyGraphWindowOpen() == -1 || App_Main::AnySmithWindowOpen() == -1)
        && mnuToolsDTF_ShowDialog) {
        // Reached only with a convertible active window, a graph or Smith pool that reports -1 for
        // open, and the hook set; otherwise the command ends silently.
        mnuToolsDTF_ShowDialog(main);
    }
    DTF_Dialog_From_Menu = 0;
}

void mnuToolsSmith_Click(frmMain& main)
{
    // Set before the check and the hook, so it is already 1 when the conversion code runs.
    Smith_From_Conversion = 1;
    TraceWindow* active = main.ActiveForm();
    if (!convertible(active)) {
        ui::MsgBox(QStringLiteral("This plot cannot be converted to a\rSmith Chart."), ui::vbExclamation,
            MsgBox_Title);
        return;
    }
    if (mnuToolsSmith_Convert)
        mnuToolsSmith_Convert(*active);
}

void showPreferences(frmMain& main, int tab)
{
    // The tab is stored statically before the dialog is constructed. Tab 0 leaves the stored
    // choice alone, so the plain Preferences command reopens the last tab, while the clipboard
    // item passes 3.
    if (tab != 0)
        frmSettings::set_selected_tab(tab);
    frmSettings dialog(&main);
    ui::ExecBesideToolWindows(dialog);
}

namespace {

// Contents, or the index at the empty partial key for Search For Help On.
void showHelp(frmMain& main, bool search)
{
    // An empty path means that no help file is available, so both help commands stop here with the
    // message.
    if (HelpFile::path().isEmpty()) {
        ui::MsgBox(
            QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
            ui::vbInformation, main.windowTitle());
        return;
    }
    if (search)
        HelpFile::search(QString());
    else
        HelpFile::show();
}

} // namespace

void mnuHelpContents_Click(frmMain& main)
{
    showHelp(main, false);
}

} // namespace toolscommands

void connectToolsHelpWindowCommands(frmMain& main)
{
    using namespace toolscommands;
    MainMenus& m = main.menus();
    frmMain* owner = &main;
    // The main window is the context object of each connection, so Qt drops the connections when
    // it is destroyed and the captured pointer is not used after that.
    const auto on = [owner](QAction* item, auto command) {
        QObject::connect(item, &QAction::triggered, owner, command);
    };

    on(m.mnuToolsDTF, [owner] { mnuToolsDTF_Click(*owner); });
    on(m.mnuToolsSmith, [owner] { mnuToolsSmith_Click(*owner); });
    on(m.mnuToolsBrevik, [] { startEditor(QStringLiteral("brevik")); });
    on(m.mnuToolsAntenna, [] { startEditor(QStringLiteral("ostrane")); });
    on(m.mnuToolsWaveguide, [] { startEditor(QStringLiteral("waveguide")); });
    on(m.mnuSignalStd, [] { startEditor(QStringLiteral("pellaro")); });

    on(m.mnuSettingsComm, [owner] { showPreferences(*owner, 1); });
    on(m.mnuSettingsDefaultPlot, [owner] { showPreferences(*owner, 2); });
    on(m.mnuSettingsClipboard, [owner] { showPreferences(*owner, 3); });
    on(m.mnumisc, [owner] { showPreferences(*owner, 4); });
    on(m.mnuprop, [owner] { showPreferences(*owner, 5); });
    on(m.mnuSettingsPref, [owner] { showPreferences(*owner); });

    on(m.mnuHelpContents, [owner] { mnuHelpContents_Click(*owner); });
    on(m.mnuHelpSearch, [owner] { showHelp(*owner, true); });
    on(m.mnuService, [] { openWebPage(maker::ServiceSupportPage); });
    on(m.mnuHelpInternetHome, [] { openWebPage(maker::HomePage); });
    on(m.mnuHelpInternetSWUpdate, [] { openWebPage(maker::DownloadPage); });
    on(m.mnuHelpAbout, [owner] { App_Main::ShowAbout(owner); });

    on(m.mnuWindowCascade, [owner] { childlayout::cascade(owner->mdiArea()); });
    on(m.mnuWindowTileHorizontal, [owner] { childlayout::tileHorizontally(owner->mdiArea()); });
    on(m.mnuWindowTileVertical, [owner] { childlayout::tileVertically(owner->mdiArea()); });
    on(m.mnuWindowArrangeIcons, [owner] { childlayout::arrangeIcons(owner->mdiArea()); });
}
