/*
 * Checks that the test process runs in the C locale whatever the machine is set to. The first test
 * looks at Qt, the environment, the C library and the number parser. The second starts this same
 * program again under German and French settings and lets it run only the first test.
 */
#include <QCoreApplication>
#include <QLocale>
#include <QProcess>

#include <Numbers.h>
#include <TestSupport.h>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The locale the test main gives every test process, whatever the machine's LANG and LC_* say.
TEST(TestsIgnoreMachineLocale, TheTestProcessRunsInTheCLocale)
{
    EXPECT_EQ(QLocale().name(), QStringLiteral("C"));
    EXPECT_EQ(QLocale::system().name(), QStringLiteral("C"));
    EXPECT_EQ(qgetenv("LC_ALL"), "C.UTF-8") << "the environment that started programs inherit";
    char printed[8];
    // The C library keeps a locale apart from Qt's; with a comma locale this would print "0,5".
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    EXPECT_STREQ(printed, "0.5") << std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(text::parseUserNumber(u"0,5"), std::nullopt);
}

// The same test run again as a machine set to a comma locale would run it.
TEST(TestsIgnoreMachineLocale, ACommaLocaleOnTheMachineChangesNoResult)
{
    for (const char* machine : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces the values that the child would otherwise inherit, among them LC_ALL, which
        // outranks the other LC_ variables.
        for (const char* variable : {"LANG", "LC_ALL", "LC_NUMERIC", "LANGUAGE"})
            environment.insert(QString::fromLatin1(variable), QString::fromLatin1(machine));
        QProcess again;
        again.setProcessEnvironment(environment);
        again.setProcessChannelMode(QProcess::MergedChannels);
        // The filter must not match this test, or each child would start another.
        again.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=TestsIgnoreMachineLocale.TheTestProcessRunsInTheCLocale")});
        ASSERT_TRUE(again.waitForFinished(testsupport::ServerStartMs)) << machine;
        const QByteArray output = again.readAll();
        EXPECT_EQ(again.exitCode(), 0) << machine << "\n" << output.toStdString();
        // A filter that matches no test also exits with 0, so the output must show that one test
        // really ran.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << machine << "\n" << output.toStdString();
    }
}

} // namespace
