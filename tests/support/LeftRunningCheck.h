#pragma once

#include "RunningObjects.h"

#include <gtest/gtest.h>

namespace testsupport {

// Fails a test that leaves a window open or a timer running once its fixture is gone, naming
// each, and then stops them: a script left waiting for a dialog would act in a later test, on
// objects that test owns, through references to the ended test's locals.
class LeftRunningCheck : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    RunningObjects atStart_;
};

} // namespace testsupport
