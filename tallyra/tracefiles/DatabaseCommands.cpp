/*
 * Connects four main window menu actions to the trace database and gives the capture code a client
 * that stores through Store_Plot. The open, save and capture commands set their global flags or
 * show the version warning first and call Show_Database_Select last, so all of that is in place
 * when the selection appears. The mode passed there is what tells the three uses apart.
 */
#include "DatabaseCommands.h"

#include "DatabaseOpen.h"
#include "DatabaseStore.h"
#include "frmDbSelect.h"

#include <CaptureDatabase.h>
#include <RequestValues.h>
#include <frmMain.h>
#include <frmTip.h>

namespace Database {

namespace database_commands {

// The capture's stores go to Store_Plot; it reports its own failures.
class ServerCaptureDatabase : public CaptureDatabaseClient
{
public:
    void Store_Plot(const QString& db_key, const QString& plot_name) override
    {
        Database::Store_Plot(db_key, plot_name);
    }
    void Report_Not_Written(const QString& db_key) override { Database::Report_Not_Written(db_key); }
};

void openDatabase()
{
    Limit_Value_Source = 1.0;
    Capture_To_Store = 1.0;
    Show_Database_Select(ModeOpen);
}

void saveToDatabase(frmMain& main)
{
    App_Main::ShowFileVersionWarning(&main);
    Show_Database_Select(ModeSaveDisplayedPlot);
}

void captureToDatabase(frmMain& main)
{
    Capture_To_Store = 1.0;
    Capture_To_Dat_Files = 0;
    Save_Selected_As_Dat = 0;
    App_Main::ShowFileVersionWarning(&main);
    Show_Database_Select(ModeCaptureMultiple);
}

} // namespace database_commands

void Connect_Database_Commands(frmMain& main)
{
    MainMenus& menus = main.menus();
    QObject::connect(
        menus.mnuDatabase, &QAction::triggered, &main, [] { database_commands::openDatabase(); });
    // With main as context object, Qt drops the connection when main is destroyed, so the captured
    // reference is not used after that.
    QObject::connect(
        menus.mnuSaveToDB, &QAction::triggered, &main, [&main] { database_commands::saveToDatabase(main); });
    QObject::connect(menus.mnuCaptureMultiToDBase, &QAction::triggered, &main,
        [&main] { database_commands::captureToDatabase(main); });
    QObject::connect(menus.mnuGoDatabase, &QAction::triggered, &main, [] { Show_Database_Window(); });
}

void Install_Capture_Database()
{
    // KorvCapture receives only the address, so static storage keeps the client alive after this
    // function returns.
    static database_commands::ServerCaptureDatabase client;
    KorvCapture::Set_Capture_Database(&client);
}

} // namespace Database
