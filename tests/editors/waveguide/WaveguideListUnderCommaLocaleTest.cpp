/*
 * Opens a copy of a shipped list in the editor under a comma locale, saves it through the menu and
 * compares the bytes, so the user's decimal sign must show in the cells but not reach the file.
 */
#include "WaveguideFixture.h"

#include <QDir>
#include <QFile>

#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

// The waveguide lists the suite ships, each opened and saved by the editor under a locale that
// writes "," for the decimal point.
class ShippedWaveguideList : public WaveguideFrame, public testing::WithParamInterface<QString>
{
protected:
    regionalnumbers::LocaleScope german_ {"de_DE"};
};

TEST_P(ShippedWaveguideList, OpensAndSavesByteForByte)
{
    const QString copied = path(QFileInfo(GetParam()).fileName());
    ASSERT_TRUE(QFile::copy(GetParam(), copied));
    start();
    frame->Open_List_File(copied);
    // Without this the test could pass with the locale never applied.
    EXPECT_EQ(cells().textMatrix(1, 2), "2,078") << "shown in the user's form";
    // No cell was edited, so the change flag is set by hand to give Save something to write.
    frame->documentSlots().state(1).Modified = true;
    triggerMenu("mnuFileSave");
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
    EXPECT_EQ(testsupport::fileBytes(copied).toStdString(), testsupport::fileBytes(GetParam()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(FilesUnderCommaLocale, ShippedWaveguideList,
    testing::Values(QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst"),
        QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QStringLiteral("wvguides.lst"))),
    [](const testing::TestParamInfo<QString>& info) {
        return QFileInfo(info.param).completeBaseName().replace(u'-', u'_').toStdString();
    });

} // namespace
