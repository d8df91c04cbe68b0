#pragma once

#include "../shell/ShellFixture.h"

#include <QTimer>

#include <GraphTraceStore.h>
#include <Msgboxfrm.h>
#include <deque>
#include <frmNewPEGraph.h>
#include <functional>

// The main window with graph windows opened the way every creator opens them.
class GraphWindowTest : public ShellTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A graph window for element 0 of the public store, with the header's mode and domain.
    frmNewPEGraph* openGraph(qint16 mode = 0, qint16 domain = 0);
    DocState& stateOf(const frmNewPEGraph* window);
    // Element 0 of the window's own store, and its chart.
    static TraceHeader& own(frmNewPEGraph* window) { return window->traces().Local_Trace_Header[0]; }
    static chart::ChartModel& chartOf(frmNewPEGraph* window) { return window->Pegraph->model(); }
};

// Answers the save-changes box as a user would, one queued answer per showing, and counts
// the showings.
class SaveBoxAnswers
{
public:
    enum class Press
    {
        Yes,
        No,
        NoToAll,
        Cancel,
        CloseBox
    };

    SaveBoxAnswers();
    void queue(Press press) { answers_.push_back(press); }
    // Runs before each answer, on the box as it is shown.
    void lookFirst(std::function<void(Msgboxfrm&)> look) { look_ = std::move(look); }
    int shown() const { return shown_; }

private:
    void answerIfShown();

    QTimer poll_;
    std::deque<Press> answers_;
    std::function<void(Msgboxfrm&)> look_;
    int shown_ = 0;
};
