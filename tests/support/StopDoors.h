#pragma once

#include "TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <UiService.h>
#include <UiServiceOverlay.h>
#include <algorithm>
#include <functional>

namespace testsupport {

// The ways a user asks a running transfer to stop: the progress window's Abort, Esc and close
// box, and the main window's close box and File > Exit.
enum class StopDoorKind
{
    AbortButton,
    Esc,
    CloseBox,
    WindowClose,
    FileExit,
};

inline const char* stopDoorName(StopDoorKind door)
{
    switch (door) {
    case StopDoorKind::AbortButton:
        return "Abort";
    case StopDoorKind::Esc:
        return "Esc";
    case StopDoorKind::CloseBox:
        return "CloseBox";
    case StopDoorKind::WindowClose:
        return "WindowClose";
    case StopDoorKind::FileExit:
        return "FileExit";
    }
    return "";
}

// Presses one of the progress window's own doors as the user does; false for a main window's.
inline bool pressProgressDoor(QWidget& progress, StopDoorKind door)
{
    switch (door) {
    case StopDoorKind::AbortButton:
        progress.findChild<QPushButton*>(QStringLiteral("CmdAbort"))->click();
        return true;
    case StopDoorKind::Esc:
        QTest::keyClick(&progress, Qt::Key_Escape);
        return true;
    case StopDoorKind::CloseBox:
        progress.close();
        return true;
    case StopDoorKind::WindowClose:
    case StopDoorKind::FileExit:
        return false;
    }
    return false;
}

// Once the progress window's prompt reads the label, the action runs at the next event the
// transfer lets through; stopped with the object.
class WhenPrompt
{
public:
    WhenPrompt(QWidget& progress, const QString& label, std::function<void()> action, int afterMs = 0)
    {
        QObject::connect(&watch_, &QTimer::timeout, &watch_, [this, &progress, label, action, afterMs] {
            if (progress.findChild<QLabel*>(QStringLiteral("LblPrompt"))->text() != label)
                return;
            watch_.stop();
            QTimer::singleShot(afterMs, &watch_, action);
        });
        watch_.start(0);
    }

private:
    QTimer watch_;
};

inline int timesShown(const ui::ScriptedUi& user, const QString& text)
{
    return int(std::count_if(user.messages().begin(), user.messages().end(),
        [&text](const ui::ShownMessage& shown) { return shown.text == text; }));
}

// The simulator's transcript file: empty when it holds no command cut on the line or bytes taken
// for none, else its lines.
inline QString cutRecords(const QString& transcriptPath)
{
    QFile file(transcriptPath);
    const QString lines = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    return lines.contains(QStringLiteral("ignored")) || lines.contains(QStringLiteral("dropped")) ? lines
                                                                                                  : QString();
}

// A user who reads a stop question before answering, as the service beneath answers: for readMs,
// or until the simulator's transcript shows a record cut on the line by the pause.
class ReadingUser : public ui::UiServiceOverlay
{
public:
    ReadingUser(QStringList questions, QString transcriptPath, int readMs)
        : questions_(std::move(questions))
        , transcriptPath_(std::move(transcriptPath))
        , readMs_(readMs)
    {
    }

    int messageBox(const ui::ShownMessage& message) override
    {
        if (questions_.contains(message.text))
            waitFor([this] { return !cutRecords(transcriptPath_).isEmpty(); }, readMs_);
        return previous().messageBox(message);
    }

private:
    QStringList questions_;
    QString transcriptPath_;
    int readMs_;
};

} // namespace testsupport
