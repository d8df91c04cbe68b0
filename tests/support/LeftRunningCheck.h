#pragma once

#include "RunningObjects.h"
#include "StackConnections.h"

#include <gtest/gtest.h>
#include <optional>

namespace testsupport {

// Fails a test that leaves a window open or a timer running once its fixture is gone, naming
// each, and then stops them: a script left waiting for a dialog would act in a later test, on
// objects that test owns, through references to the ended test's locals. A connection from an
// object that outlived the test to a slot that refers to the test's stack fails it too, named by
// its signal, and is ended before anything left to run can call it.
class LeftRunningCheck : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    RunningObjects atStart_;
    std::optional<StackConnections> connections_;
};

} // namespace testsupport
