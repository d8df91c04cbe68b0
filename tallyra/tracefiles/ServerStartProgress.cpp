#include "ServerStartProgress.h"

#include <QTimer>

#include <App_Main.h>
#include <ProgramInfo.h>
#include <frmMain.h>
#include <limits>

namespace Database {

namespace server_start_progress {

// A server that is there within this time needs no window of its own.
constexpr int ShowAfterMs = 500;

} // namespace server_start_progress

void ServerStartProgress::begin()
{
    givenUp_ = false;
    hourglass_ = std::make_unique<WaitCursor>();
    progress_ = new QProgressDialog(QStringLiteral("Starting the Database Application, please wait."),
        QStringLiteral("Cancel"), 0, 0, App_Main::MainWindow());
    progress_->setObjectName(QStringLiteral("ServerStartProgress"));
    progress_->setWindowTitle(App_Main::ProgramTitle + QStringLiteral(" - ") + QStringLiteral("Database"));
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    // Shown by the timer below, not by the dialog's own estimate.
    progress_->setMinimumDuration(std::numeric_limits<int>::max());
    QObject::connect(progress_, &QProgressDialog::canceled, progress_, [this] { givenUp_ = true; });
    // Goes with the dialog, whenever the wait ends.
    auto* showLater = new QTimer(progress_);
    showLater->setSingleShot(true);
    QObject::connect(showLater, &QTimer::timeout, progress_, &QWidget::show);
    showLater->start(server_start_progress::ShowAfterMs);
}

void ServerStartProgress::end()
{
    delete progress_;
    hourglass_.reset();
}

bool ServerStartProgress::takesInput() const
{
    return progress_ && progress_->isVisible();
}

} // namespace Database
