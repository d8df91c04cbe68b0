/*
 * Finds or loads a database's browser, puts it in static mode and brings it up inside the frame.
 * Windows and frame are reached through ServerWindows::current(), and a browser is recognised by
 * its title, which is compared with the database's Key.
 */
#include "KVDBMain.h"

#include "KVDatabase.h"
#include "MDIForm1.h"
#include "ServerWindows.h"
#include "frmPlotData.h"

#include <QMdiArea>
#include <QPushButton>

#include <ChildWindowLayout.h>
#include <Twips.h>

namespace harnel::windows::KVDBMain {

void ShowForm(const std::shared_ptr<KVDatabase>& database, bool bKVtoolsRunning, const QVariant& vPlotType)
{
    ServerWindows& windows = ServerWindows::current();
    frmPlotData* browser = nullptr;
    for (frmPlotData* loaded : windows.browsers()) {
        if (loaded->windowTitle() == database->Key)
            browser = loaded;
    }
    bool lastSession = false;
    if (!browser) {
        browser = windows.loadBrowser(database, database->Key);
        browser->setFixedSize(browser->width(), ui::twipsToPixels(6000));
        lastSession = true;
    }
    browser->cmdDisplay->setEnabled(bKVtoolsRunning);
    browser->cmdDisplayAll->setEnabled(bKVtoolsRunning);
    if (vPlotType.typeId() == QMetaType::QString && vPlotType.toString() == QStringLiteral("Last"))
        lastSession = true;
    // A browser left in edit or query mode goes back to static mode first; one already static
    // keeps its list and record.
    if (browser->Mode() != MODE_STATIC)
        browser->ModeStatic();
    // ShowLastSession leaves savedPosition_ alone and so may stop on an earlier record; LastRecord
    // then moves to the end.
    if (lastSession) {
        browser->ShowLastSession();
        browser->LastRecord();
    }
    windows.frame().showNormalAndRaise();
    childlayout::showChild(windows.frame().mdiArea(), browser);
}

void ShowMDI()
{
    ServerWindows::current().frame().showNormalAndRaise();
}

void byebye()
{
    ServerWindows::current().frame().close();
}

} // namespace harnel::windows::KVDBMain
