#pragma once

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace testsupport {

// Appends each test's name, wall seconds and CPU seconds (the process's and its ended children's,
// user and system) to the file that TALLYRA_TEST_TIMES names, one test a line: scripts/build-cost
// tells from it what the tests labelled as waiting in fact compute.
class TestTimes : public testing::EmptyTestEventListener
{
public:
    // Null when the variable is not set.
    static TestTimes* fromEnvironment();

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    explicit TestTimes(QString path);

    QString path_;
    QElapsedTimer wall_;
    double cpuAtStart_ = 0;
};

} // namespace testsupport
