/*
 * Keeps track of the one command that talks to the instrument and the documents it works on. run
 * sets the flag for the length of the command; refuse and refuseClosing read it when window events
 * arrive meanwhile. A close request waits in closeAfter_ until run returns it.
 */
#include "TransferGuard.h"

#include <MessageBox.h>
#include <algorithm>
#include <utility>

namespace editorframe {

TransferGuard::TransferGuard(QString programTitle)
    : programTitle_(std::move(programTitle))
{
}

bool TransferGuard::refuse() const
{
    if (!running_)
        return false;
    ui::MsgBox(QStringLiteral("A transfer with the instrument is running. Wait until it has ended."),
        ui::vbOKOnly | ui::vbExclamation, programTitle_);
    return true;
}

bool TransferGuard::involves(const QWidget* document) const
{
    // The null check matters because a held pointer whose widget was destroyed reads null and
    // would match.
    return running_ && document
        && std::any_of(documents_.begin(), documents_.end(),
            [document](const QPointer<QWidget>& held) { return held.data() == document; });
}

bool TransferGuard::refuseClosing(const QWidget* document) const
{
    return involves(document) && refuse();
}

void TransferGuard::involve(QWidget& document)
{
    documents_.append(&document);
}

void TransferGuard::release(const QWidget& document)
{
    documents_.removeIf([&document](const QPointer<QWidget>& held) { return held.data() == &document; });
}

bool TransferGuard::run(const std::function<void()>& command)
{
    running_ = true;
    command();
    running_ = false;
    documents_.clear();
    // Reading the request also resets it, so the next run does not close the frame again.
    return std::exchange(closeAfter_, false);
}

} // namespace editorframe
