/*
 * Sets the editor's global settings before each test, builds its frame and drives it through
 * menus, files and modal windows. start() has to run before the helpers that use the frame, since
 * the pointer is empty until then. An answer to a modal question is armed before the action that
 * raises it, because the modal's own event loop holds up the caller.
 */
#include "BrevikFixture.h"

#include "LeaveAnsweringNo.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <BrevikProfile.h>
#include <EditorInstrument.h>
#include <algorithm>
#include <frmDisplay.h>
#include <frmUploadDialog.h>
#include <gtest/gtest.h>

void BrevikFrame::SetUp()
{
    // These globals outlive a frame, so each test sets them again before start() builds one.
    brevik::Cable_Platform = 2;
    brevik::Skip_Platform_Prompt = 1;
    brevik::Instrument_Family = 0;
    brevik::Convert_Mode = 0;
}

void BrevikFrame::TearDown()
{
    // The frame is left while the platform prompt is still skipped; only then is the flag cleared.
    editortests::leaveAnsweringNo(frame, user);
    brevik::Skip_Platform_Prompt = 0;
}

void BrevikFrame::start()
{
    frame = std::make_unique<editorframe::EditorFrame>(brevik::brevikProfile());
    frame->start();
    ASSERT_TRUE(testsupport::waitFor([this] { return frame->isVisible(); }));
}

brevik::frmDocument* BrevikFrame::document(int slot) const
{
    // Null when the slot's document is of another class, so callers can test the result.
    return qobject_cast<brevik::frmDocument*>(frame->documentSlots().document(slot));
}

brevik::frmDocument* BrevikFrame::active() const
{
    return qobject_cast<brevik::frmDocument*>(frame->activeDocument());
}

QString BrevikFrame::writeList(const QString& name, const QStringList& cables) const
{
    QByteArray list = "[File Information]\r\nFileType=COAX\r\n";
    // "RG58" becomes a section [RG58] with velocity .8 and one frequency, 1000; with no cables
    // only the file header is written.
    for (const QString& cable : cables)
        list += "[" + cable.toLatin1() + "]\r\nPropagationVelocity= .8\r\nFreq 1 (MHz)= 1000\r\n";
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(list);
    return path(name);
}

QString BrevikFrame::writeOldList() const
{
    const QString list = path(QStringLiteral("old-layout.lst"));
    QFile file(list);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[File Information]\r\nFileType=COAX\r\n"
               "[RG58]\r\nPropagationVelocity= .66\r\nInsertionLoss= .5\r\n");
    return list;
}

void BrevikFrame::startPtyInstrument(testsupport::PtySimulator& simulator)
{
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", "R917H"}, {"firmware", "2.10"}, {"pacing", true},
            {"transcript", path(QStringLiteral("transcript.txt"))}}))
        << simulator.error().toStdString();
}

bool BrevikFrame::cableListSentOverPty() const
{
    const QStringList sent = editortests::sentCommands(path(QStringLiteral("transcript.txt")));
    // An empty transcript would also give false below, so it is reported as a failure and not
    // taken for "no list sent".
    EXPECT_FALSE(sent.isEmpty()) << "the instrument was asked who it is";
    return std::any_of(
        sent.cbegin(), sent.cend(), [](const QString& command) { return command.startsWith(u"50"); });
}

void BrevikFrame::triggerMenu(const char* objectName)
{
    QAction* action = frame->findChild<QAction*>(QString::fromLatin1(objectName));
    ASSERT_NE(action, nullptr) << objectName;
    action->trigger();
}

void BrevikFrame::chooseUpload(const char* button)
{
    clickInModal(brevik::frmUploadDialog::staticMetaObject.className(), button);
}

void BrevikFrame::choosePlatform(const char* button)
{
    clickInModal(brevik::frmDisplay::staticMetaObject.className(), button);
}

void BrevikFrame::clickInModal(const char* className, const char* button)
{
    // Owned by the frame, so a watch whose modal never appears goes away with it.
    auto* watch = new QTimer(frame.get());
    // The lambda keeps the bare pointers, so both strings must outlive the call, as literals and
    // meta-object class names do.
    QObject::connect(watch, &QTimer::timeout, watch, [watch, className, button] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->inherits(className)) {
            modal->findChild<QPushButton*>(QString::fromLatin1(button))->click();
            watch->deleteLater();
        }
    });
    // With interval 0 the timer fires on every pass of the event loop, the modal's nested one
    // included.
    watch->start(0);
}

brevik::WinSeek* BrevikFrame::convertTheOneFile()
{
    triggerMenu("mnuconvert");
    auto* browser = frame->findChild<brevik::WinSeek*>();
    if (!browser) {
        // ASSERT macros need a void function, so the failure is added by hand and the caller gets
        // null.
        ADD_FAILURE() << "no conversion window";
        return nullptr;
    }
    browser->setFolder(files.path());
    auto* names = browser->findChild<QListWidget*>("filList");
    // The folder must hold exactly one file the browser lists, as row 0 is chosen without looking
    // at its name.
    EXPECT_EQ(names->count(), 1);
    names->setCurrentRow(0);
    browser->findChild<QPushButton*>("cmdSearch")->click();
    return browser;
}
