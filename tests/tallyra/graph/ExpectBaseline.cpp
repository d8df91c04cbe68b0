/*
 * Turns what the windows drew into test failures, or into a new baseline file when the environment
 * variable is set. Sections are paired by heading and looked up from both sides, so a section that
 * is only drawn and one that is only stored are both reported. The differences are gathered into
 * one failure.
 */
#include "ExpectBaseline.h"

#include <QDir>

#include <TestSupport.h>
#include <algorithm>
#include <gtest/gtest.h>

void expectBaseline(const QString& caseName, const DrawnAtEverySize& drawn)
{
    // Faults are reported ahead of the choice below, so a cut or overlapping text fails the test
    // even while baselines are being written.
    for (const QString& fault : drawn.faults)
        ADD_FAILURE() << fault.toStdString();
    const QString path
        = QDir(QStringLiteral(DRAWN_TEXT_BASELINES_DIR)).filePath(caseName + QStringLiteral(".txt"));
    if (!qEnvironmentVariableIsEmpty("TALLYRA_WRITE_BASELINES")) {
        EXPECT_TRUE(testsupport::writeFileBytes(path, textbaseline::write(drawn.sections).toUtf8()))
            << path.toStdString();
        return;
    }
    const textbaseline::ReadResult baseline = textbaseline::readFile(path);
    // An unreadable baseline stops here, as otherwise each drawn section would be listed as
    // unknown.
    ASSERT_TRUE(baseline.error.isEmpty()) << baseline.error.toStdString();
    const auto sectionOf
        = [](const QList<BaselineSection>& sections, const QString& heading) -> const BaselineSection* {
        const auto found = std::find_if(sections.cbegin(), sections.cend(),
            [&heading](const BaselineSection& section) { return section.heading == heading; });
        // The pointer leads into the caller's list and holds only while that list is unchanged.
        return found == sections.cend() ? nullptr : &*found;
    };
    QStringList differences;
    for (const BaselineSection& section : drawn.sections) {
        const BaselineSection* expected = sectionOf(baseline.sections, section.heading);
        if (!expected)
            differences
                << QStringLiteral("[%1] is drawn, the baseline has no such section").arg(section.heading);
        // A section without a counterpart has been reported above and adds nothing here.
        for (const QString& difference :
            expected ? textbaseline::differences(*expected, section) : QStringList())
            differences << QStringLiteral("[%1] %2").arg(section.heading, difference);
    }
    for (const BaselineSection& section : baseline.sections) {
        if (!sectionOf(drawn.sections, section.heading))
            differences << QStringLiteral("[%1] is no longer drawn").arg(section.heading);
    }
    EXPECT_TRUE(differences.isEmpty()) << path.toStdString() << " differs from what the windows draw ("
                                       << textbaseline::RewriteHint.toStdString() << "):\n"
                                       << differences.join(u'\n').toStdString();
}
