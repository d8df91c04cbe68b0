/*
 * Sets up the main window for graph tests, opens graph windows and answers the save-changes box
 * from a timer. A test fills element 0 of the public store, openGraph adds mode, domain and count,
 * and the new window is made from that store. stateOf leads from a window's Tag to its pool slot.
 */
#include "GraphWindowFixture.h"

#include <GraphCloseQuestion.h>
#include <GraphWindowFactory.h>
#include <Msgboxfrm.h>
#include <ProgramSettings.h>
#include <SettingKeys.h>
#include <SettingValues.h>

void GraphWindowTest::SetUp()
{
    ShellTest::SetUp();
    // The file-version warning before a save is not what these tests look at.
    programsettings::saveSettingInt(keys::UseLatestver, 1);
    App_Main::RegisterGraphWindow();
    setGraphSaveRoutine({});
    startMain();
}

void GraphWindowTest::TearDown()
{
    setGraphSaveRoutine({});
    ShellTest::TearDown();
}

frmNewPEGraph* GraphWindowTest::openGraph(qint16 mode, qint16 domain)
{
    Public_Trace_Header[0].MeasMode = mode;
    Public_Trace_Header[0].MeasDomain = domain;
    Public_Trace_Header[0].TraceCount = 1;
    return App_Main::ShowNewGraphWindow(1);
}

DocState& GraphWindowTest::stateOf(const frmNewPEGraph* window)
{
    return *App_Main::Pool(WindowKind::NewPEGraph).States(window->Tag.toInt());
}

SaveBoxAnswers::SaveBoxAnswers()
{
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, [this] { answerIfShown(); });
    poll_.start();
}

// Runs on a zero-interval timer, so it fires whenever events are processed, also while the box is
// open. An empty queue counts as Cancel, which keeps an unexpected box from blocking the test.
void SaveBoxAnswers::answerIfShown()
{
    Msgboxfrm& box = App_Main::SaveChangesBox();
    if (!box.isVisible())
        return;
    ++shown_;
    if (look_)
        look_(box);
    const Press press = answers_.empty() ? Press::Cancel : answers_.front();
    if (!answers_.empty())
        answers_.pop_front();
    switch (press) {
    case Press::Yes:
        box.CmdVbYes->click();
        break;
    case Press::No:
        box.CmdVbNo->click();
        break;
    case Press::NoToAll:
        box.CmdNoToAll->click();
        break;
    case Press::Cancel:
        box.cmdCancel->click();
        break;
    case Press::CloseBox:
        box.close();
        break;
    }
}
