/*
 * Measures what a test costs by taking the clock and the CPU total as it starts and the
 * differences as it ends. The start values live in the one listener, so tests of one process must
 * not overlap.
 */
#include "TestTimes.h"

#include <QFile>

#include <sys/resource.h>

namespace testsupport {

namespace {

double seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

double cpuSeconds()
{
    double sum = 0;
    // A child enters the sum once it was waited for, with all it used: one started in an earlier
    // test but waited for in this one counts here.
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage {};
        if (getrusage(who, &usage) == 0)
            sum += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    return sum;
}

} // namespace

TestTimes* TestTimes::fromEnvironment()
{
    const QString path = qEnvironmentVariable("TALLYRA_TEST_TIMES");
    return path.isEmpty() ? nullptr : new TestTimes(path);
}

TestTimes::TestTimes(QString path)
    : path_(std::move(path))
{
}

void TestTimes::OnTestStart(const testing::TestInfo&)
{
    wall_.start();
    cpuAtStart_ = cpuSeconds();
}

void TestTimes::OnTestEnd(const testing::TestInfo& test)
{
    const QByteArray line = QByteArray(test.test_suite_name()) + '.' + test.name() + '\t'
        + QByteArray::number(double(wall_.elapsed()) / 1000, 'f', 3) + '\t'
        + QByteArray::number(cpuSeconds() - cpuAtStart_, 'f', 3) + '\n';
    // Tests side by side append to one file: each line goes in one write.
    QFile file(path_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        file.write(line);
}

} // namespace testsupport
