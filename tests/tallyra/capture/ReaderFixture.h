#pragma once

#include "ScriptedReplyPort.h"

#include <QProgressBar>

#include <CaptureState.h>
#include <Clock.h>
#include <PortTransport.h>
#include <ProgressDialogAccess.h>
#include <TestSupport.h>
#include <UiService.h>
#include <frmInProgress.h>
#include <gtest/gtest.h>
#include <memory>

// The capture's readers on virtual time against a line whose replies the test schedules, with
// the progress dialog up and its bar's values recorded.
class ReaderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Capture_State = CAPTURE_BUSY;
        progress = std::make_unique<frmInProgress>(
            Capture_State, nullptr, AbortStyle::interruptProcess(CAPTURE_ABORT));
        App_Main::setInProgress(progress.get());
        auto* bar = progress->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        QObject::connect(bar, &QProgressBar::valueChanged, [this](int value) { barValues.push_back(value); });
        ASSERT_TRUE(Comm_Control.open());
        Comm_Handle = Comm_Control.handle();
    }

    void TearDown() override
    {
        Comm_Control.close();
        Comm_Handle = nullptr;
        App_Main::setInProgress(nullptr);
        Capture_State = CAPTURE_IDLE;
    }

    // A frame of the given size (length word included) whose bytes after the length word count up.
    static QByteArray frame(int size)
    {
        QByteArray bytes(size, '\0');
        bytes[0] = char(((size - 2) >> 8) & 0xFF);
        bytes[1] = char((size - 2) & 0xFF);
        for (int i = 2; i < size; ++i) {
            bytes[i] = char(i & 0xFF);
        }
        return bytes;
    }

    void abortAfter(qint64 ms)
    {
        virtualClock.schedule(virtualClock.nowMs() + ms, [] { Capture_State = CAPTURE_ABORT; });
    }

    testsupport::ScopedConfigHome configHome;
    timing::VirtualClock virtualClock;
    timing::ScopedClock scopedClock {virtualClock};
    ui::ScriptedUi user;
    ScriptedReplyPort line {virtualClock};
    std::unique_ptr<frmInProgress> progress;
    std::vector<int> barValues;
};
