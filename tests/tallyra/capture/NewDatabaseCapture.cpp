/*
 * Drives the capture from menu to download as a user would, with the database server on a private
 * bus. Answers to modal dialogs are armed before the click that opens them, because that click
 * does not return until they close.
 */
#include "NewDatabaseCapture.h"

#include "EveryDayCapture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <BusNames.h>
#include <DatabaseCommands.h>
#include <DatabaseServer.h>
#include <MainMenus.h>
#include <UiService.h>
#include <frmDbSelect.h>
#include <frmTip.h>

bool Capture_Every_Day_Into_New_Database(frmMain& main, ui::ScriptedUi& user,
    std::optional<testsupport::PrivateSessionBus>& bus, const QString& path)
{
    bus.emplace();
    EXPECT_TRUE(bus->isConnected());
    bus->endOwnerAtEnd(harnel::bus::ServiceName);
    Database::SetServer(bus->connection(), QStringLiteral(HARNEL_PROGRAM));
    Database::Connect_Database_Commands(main);
    Database::Install_Capture_Database();
    // Must be armed before the trigger, which brings up the warning.
    storedui::whenShown<frmTip>([](frmTip& tip) { tip.accept(); });
    main.menus().mnuCaptureMultiToDBase->trigger();
    frmDbSelect* dialog = Database::Database_Select();
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr)
        return false;
    QListWidget* list = dialog->lstDatabases;
    // Row 1 is the second entry of the list; the first OK then takes the queued path.
    storedui::mouseClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
    user.queueFiles({path});
    storedui::click(dialog->cmdOK);
    storedui::typeText(dialog->cboOperator->lineEdit(), QStringLiteral("ann"));
    Tick_Every_Day_Then(&FrmDownloadDialogKV6::CmdOK);
    storedui::click(dialog->cmdOK);
    return true;
}
