#pragma once

#include "EditorInstrument.h"
#include "SimulatorOnLine.h"

#include <QAction>
#include <QDir>
#include <QString>
#include <QWidget>

#include <EditorFrame.h>
#include <StopDoors.h>
#include <UiService.h>
#include <frmInProgress.h>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace editortests {

// One cell of a list editor's table of stop doors: the command, the moment its door comes and
// what the instrument and the user are left with.
struct DoorCell
{
    const char* name;
    const char* command;
    // The progress prompt at which the door comes, at the next event the transfer lets through.
    const char* label;
    // Yes to the Abort button at that prompt first; the door follows at once.
    bool confirmFirst;
    // The progress window's doors ask there: records remain, or a query reads.
    bool dialogAsks;
    int stored;
    const char* ending;
    Line line = Line::PseudoTerminal;
    // How often the door is pressed after the Yes of a confirmFirst cell.
    int pressesAfterYes = 1;

    friend void PrintTo(const DoorCell& c, std::ostream* os) { *os << c.name; }
};

using DoorParam = std::tuple<testsupport::StopDoorKind, DoorCell>;

inline std::string doorCellName(const ::testing::TestParamInfo<DoorParam>& info)
{
    return std::string(testsupport::stopDoorName(std::get<0>(info.param))) + "_"
        + std::get<1>(info.param).name;
}

inline const auto EditorDoors = ::testing::Values(testsupport::StopDoorKind::AbortButton,
    testsupport::StopDoorKind::Esc, testsupport::StopDoorKind::CloseBox,
    testsupport::StopDoorKind::WindowClose, testsupport::StopDoorKind::FileExit);

// What the user is asked besides the stop question in a cell.
struct OtherBoxes
{
    // A warning answered OK before the records go out.
    bool warningFirst = false;
    // The document asks to be saved when the frame closes: answered No.
    bool saveOnClose = false;
    // The ending is told in a box, before the save question.
    bool endingInABox = true;
};

// Runs the cell's command in the main window with the door pressed at its moment, answering Yes to
// the question after reading it for readingMs; then reads what came of it: the question at most once (once
// more for each press of a door of the progress window after a Yes), the
// ending, the records the instrument stored, no record cut on the line, and the main window closed once the
// transfer returned where its own door was used.
inline void expectDoorCell(QWidget& window, frmInProgress& progress, ui::ScriptedUi& user,
    const DoorParam& param, const QString& transcript, const std::function<int()>& stored,
    const std::function<bool(const QString&)>& endedWith, OtherBoxes boxes = {}, int readingMs = 600)
{
    const auto& [door, c] = param;
    // Longer than the instrument's quiet gap: a question asked inside a record cuts it.
    const testsupport::ReadingUser reading(
        {QStringLiteral("Interrupting the current process?")}, transcript, readingMs);
    const bool windowsDoor
        = door == testsupport::StopDoorKind::WindowClose || door == testsupport::StopDoorKind::FileExit;
    const bool asks = c.confirmFirst || (!windowsDoor && c.dialogAsks);
    // After Yes, every door of the progress window asks again; the windows' doors do not.
    const int asksAgain = c.confirmFirst && !windowsDoor ? c.pressesAfterYes : 0;
    if (boxes.warningFirst && !c.confirmFirst)
        user.queueAnswer(ui::vbOK);
    if (asks)
        user.queueAnswer(ui::vbYes);
    for (int n = 0; n < asksAgain; ++n)
        user.queueAnswer(ui::vbYes);
    if (windowsDoor && boxes.saveOnClose) {
        // The ending's box, then the save question.
        if (boxes.endingInABox)
            user.queueAnswer(ui::vbOK);
        user.queueAnswer(ui::vbNo);
    }
    const testsupport::WhenPrompt moment(
        progress, QString::fromLatin1(c.label), [&window, &progress, door = door, &c] {
            if (c.confirmFirst)
                testsupport::pressProgressDoor(progress, testsupport::StopDoorKind::AbortButton);
            for (int n = 0; n < (c.confirmFirst ? c.pressesAfterYes : 1); ++n) {
                if (testsupport::pressProgressDoor(progress, door))
                    continue;
                if (door == testsupport::StopDoorKind::FileExit)
                    window.findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
                else
                    window.close();
            }
        });
    window.findChild<QAction*>(QString::fromLatin1(c.command))->trigger();

    EXPECT_EQ(testsupport::timesShown(user, QStringLiteral("Interrupting the current process?")),
        (asks ? 1 : 0) + asksAgain)
        << allMessages(user);
    EXPECT_TRUE(endedWith(QLatin1String(c.ending))) << allMessages(user);
    EXPECT_EQ(stored(), c.stored);
    EXPECT_EQ(testsupport::cutRecords(transcript), QString());
    EXPECT_EQ(window.isVisible(), !windowsDoor);
}

// A list editor's cell, its ending told in a box.
inline void expectDoorCell(editorframe::EditorFrame& frame, ui::ScriptedUi& user, const DoorParam& param,
    const QString& transcript, const std::function<int()>& stored, OtherBoxes boxes = {})
{
    expectDoorCell(
        frame, frame.progress(), user, param, transcript, stored,
        [&user](const QString& ending) { return shown(user, ending); }, boxes);
}

// The records an instrument stored in its upload folder.
inline int filesIn(const QString& folder)
{
    return int(QDir(folder).entryList(QDir::Files).size());
}

} // namespace editortests
