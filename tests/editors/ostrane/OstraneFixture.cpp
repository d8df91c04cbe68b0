/*
 * Starts the antenna editor for a test, hands out its documents, triggers its menu actions and
 * reaches its modal dialogs. Call start() before document(), active() or triggerMenu(), because
 * all three go through the frame it creates.
 */
#include "OstraneFixture.h"

#include "LeaveAnsweringNo.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <MessageBox.h>
#include <OstraneProfile.h>

void OstraneFrame::TearDown()
{
    editortests::leaveAnsweringNo(frame, user);
}

void OstraneFrame::start()
{
    frame = std::make_unique<editorframe::EditorFrame>(ostrane::ostraneProfile());
    frame->start();
    ASSERT_TRUE(testsupport::waitFor([this] { return frame->isVisible(); }));
}

ostrane::frmDocument* OstraneFrame::document(int slot) const
{
    return qobject_cast<ostrane::frmDocument*>(frame->documentSlots().document(slot));
}

ostrane::frmDocument* OstraneFrame::active() const
{
    return qobject_cast<ostrane::frmDocument*>(frame->activeDocument());
}

void OstraneFrame::triggerMenu(const char* objectName)
{
    QAction* action = frame->findChild<QAction*>(QString::fromLatin1(objectName));
    ASSERT_NE(action, nullptr) << objectName;
    action->trigger();
}

// Call this before the step that opens the dialog: that step blocks in the dialog's event loop,
// and the timer fires there.
void OstraneFrame::whenModalWidget(std::function<void(QWidget*)> action)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped first, so that an action running an event loop of its own is not entered
            // twice; deleteLater() because the timer is still emitting.
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start(1);
}
