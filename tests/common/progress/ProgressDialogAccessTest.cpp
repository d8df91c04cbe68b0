/*
 * Checks that the registered progress dialog is returned while it lives, and that the lookup gives
 * nullptr again once the dialog is destroyed.
 */
#include "ProgressDialogAccess.h"

#include "frmInProgress.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(ProgressDialogAccess, HoldsTheProgramsDialogUntilItIsDestroyed)
{
    EXPECT_EQ(App_Main::InProgress(), nullptr);
    qint16 runState = 0;
    auto dialog = std::make_unique<frmInProgress>(runState, nullptr, AbortStyle::library());
    App_Main::setInProgress(dialog.get());
    EXPECT_EQ(App_Main::InProgress(), dialog.get());
    dialog.reset();
    EXPECT_EQ(App_Main::InProgress(), nullptr);
}

} // namespace
