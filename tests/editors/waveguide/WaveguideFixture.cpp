/*
 * Builds waveguide list files in memory and drives one editor frame for the tests that derive from
 * the fixture. The frame exists once start() has run; document(), active() and triggerMenu() work
 * on that same frame and need it to be there.
 */
#include "WaveguideFixture.h"

#include "LeaveAnsweringNo.h"

#include <QAction>

#include <WaveguideGlobals.h>
#include <WaveguideProfile.h>

QByteArray waveguideListOf(int count)
{
    QByteArray list = "[File Information]\r\nFileType=Waveguide\r\n";
    for (int i = 1; i <= count; ++i)
        list += "[W" + QByteArray::number(i) + "]\r\nDtfWgCutoffFreq= 6.5\r\ndtfWgInsertionLoss= .1\r\n";
    return list;
}

void WaveguideFrame::SetUp()
{
    // These globals outlive a test: a header word kept by one test's block query would otherwise
    // open the next test's block upload.
    waveguide::Unit_Model.clear();
    waveguide::Kept_List_Count = 0;
    waveguide::Kept_List_Header = 0;
}

void WaveguideFrame::TearDown()
{
    editortests::leaveAnsweringNo(frame, user);
}

void WaveguideFrame::start()
{
    frame = std::make_unique<editorframe::EditorFrame>(waveguide::waveguideProfile());
    frame->start();
    ASSERT_TRUE(testsupport::waitFor([this] { return frame->isVisible(); }));
}

waveguide::frmDocument* WaveguideFrame::document(int slot) const
{
    return qobject_cast<waveguide::frmDocument*>(frame->documentSlots().document(slot));
}

waveguide::frmDocument* WaveguideFrame::active() const
{
    return qobject_cast<waveguide::frmDocument*>(frame->activeDocument());
}

void WaveguideFrame::triggerMenu(const char* objectName)
{
    QAction* action = frame->findChild<QAction*>(QString::fromLatin1(objectName));
    ASSERT_NE(action, nullptr) << objectName;
    action->trigger();
}
