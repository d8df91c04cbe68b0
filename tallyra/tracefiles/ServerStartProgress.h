#pragma once

#include <QPointer>
#include <QProgressDialog>

#include <HarnelClient.h>
#include <WaitCursor.h>
#include <memory>

namespace Database {

// The wait for the database server the program started: the hourglass at once and, should the
// start take longer than a moment, a modal progress with Cancel over the main window. The other
// windows go on drawing and their timers run; the user's input reaches only the progress.
class ServerStartProgress : public harnel::client::StartWait
{
public:
    ServerStartProgress() = default;
    ServerStartProgress(const ServerStartProgress&) = delete;
    ServerStartProgress& operator=(const ServerStartProgress&) = delete;

    void begin() override;
    void end() override;
    bool takesInput() const override;
    bool givenUp() const override { return givenUp_; }

private:
    std::unique_ptr<WaitCursor> hourglass_;
    QPointer<QProgressDialog> progress_;
    bool givenUp_ = false;
};

} // namespace Database
