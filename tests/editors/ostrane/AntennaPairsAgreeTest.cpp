/*
 * Opens the sample antenna list in the editor, saves it untouched or after two edits, and compares
 * the saved file with the sample line by line. Each test runs under a locale with a point and one
 * with a comma: the dialog takes and shows the locale's separator, while the file must keep the
 * point. SetUp works on a copy, so the sample itself is never saved over. File names are queued
 * before the menu command that asks for them.
 */
#include "OstraneFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <GridTyping.h>
#include <GridView.h>
#include <RegionalNumbers.h>
#include <frmAntennaFactor.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleCase;
using regionalnumbers::LocaleScope;

// The lines of a file that differ from another's of the same length, as "before -> after".
QStringList differingLines(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> was = before.split('\n');
    const QList<QByteArray> now = after.split('\n');
    // One added or lost line would shift the rest and report nearly all of them, so a change in
    // length is told as a single entry.
    if (was.size() != now.size())
        return {QStringLiteral("%1 lines became %2").arg(was.size()).arg(now.size())};
    QStringList changed;
    for (qsizetype i = 0; i < was.size(); ++i) {
        // Lines are compared whole but shown trimmed, so a changed line end counts as a difference
        // too.
        if (was[i] != now[i])
            changed << QString::fromLatin1(was[i].trimmed() + " -> " + now[i].trimmed());
    }
    return changed;
}

// The sample antenna list opened through File > Open under the locale of the case.
class AntennaPairsAgree : public OstraneFrame, public testing::WithParamInterface<LocaleCase>
{
protected:
    void SetUp() override
    {
        sample = testsupport::fileBytes(QStringLiteral(ANTENNA_SAMPLE));
        const QString copied = path(QStringLiteral("antennas.ant"));
        ASSERT_TRUE(testsupport::writeFileBytes(copied, sample));
        start();
        user.queueFiles({copied}, 2);
        triggerMenu("mnuFileOpen");
        // Confirms that the queued file really was opened; without this the later comparisons
        // could run on another document.
        ASSERT_EQ(active()->path(), copied);
    }

    QByteArray savedAs(const char* name)
    {
        const QString saved = path(QString::fromLatin1(name));
        user.queueFiles({saved}, 2);
        triggerMenu("mnuFileSaveAs");
        EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
        return testsupport::fileBytes(saved);
    }

    static void click(QWidget& window, const char* button)
    {
        auto* pushButton = window.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(pushButton, nullptr) << button;
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }

    QString decimal(const char* number) const
    {
        // Turns "18.5" into "18,5" where the locale writes a comma. It is for text entering or
        // read from the dialog, not for lines of the file.
        return QString::fromLatin1(number).replace(u'.', GetParam().separator);
    }

    // A member, so the locale is in force before SetUp runs and until the fixture is destroyed.
    LocaleScope locale {GetParam().name};
    QByteArray sample;
};

// Points nobody edited are written as they were read, gains included.
TEST_P(AntennaPairsAgree, AListSavedUntouchedIsTheListRead)
{
    EXPECT_EQ(differingLines(sample, savedAs("same.ant")), QStringList());
}

// A factor pasted alone takes its gain along, a typed gain its factor; each pair agrees by
// AF = 20 log10 f - 29.78 - G, and nothing else in the file changes.
TEST_P(AntennaPairsAgree, TheEditedSideIsKeptAndTheOtherFollows)
{
    // Set up before the button is clicked, because the dialog is modal and the click does not
    // return until it closes. The function must therefore end with OK.
    whenModal<ostrane::frmAntennaFactor>([this](ostrane::frmAntennaFactor& dialog) {
        grid::GridModel& cells = dialog.grid().cells();
        cells.select(1, 3, 1, 3);
        QApplication::clipboard()->setText(decimal("18.5") + QStringLiteral("\t\r"));
        click(dialog, "CmdPaste");
        editortests::typeIntoCell(dialog.grid(), 2, 2, decimal("11.5"));
        // Factor and gain of a point add up to a fixed sum at its frequency. Point 2 has 18.05 +
        // 10.4 = 28.45, so a gain of 11.5 leaves 16.95.
        EXPECT_EQ(cells.textMatrix(2, 3), decimal("16.95"));
        click(dialog, "CmdOK");
    });
    // The button edits the antenna of the current row, so row 1 is chosen first.
    active()->grid().cells().setRow(1);
    click(*active(), "CmdEditAntenna");

    const QByteArray edited = savedAs("edited.ant");
    // A copy is kept for each locale, with the locale in its name so that one case does not
    // overwrite the other's.
    ASSERT_TRUE(testsupport::writeFileBytes(
        QDir(testsupport::artifactsDir())
            .filePath(QStringLiteral("antennas-edited-%1.ant").arg(QLatin1String(GetParam().name))),
        edited));
    // Point 1 keeps its sum of 28.35: 18.5 leaves a gain of 9.85. The four entries follow the
    // file's order, factor before gain, and an extra entry would mean that an unedited line had
    // changed.
    EXPECT_EQ(differingLines(sample, edited),
        (QStringList {"Factor_1= 18.15 -> Factor_1= 18.5", "Gain_1= 10.2 -> Gain_1= 9.85",
            "Factor_2= 18.05 -> Factor_2= 16.95", "Gain_2= 10.4 -> Gain_2= 11.5"}));
}

INSTANTIATE_TEST_SUITE_P(Locales, AntennaPairsAgree,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
