/*
 * Checks how the antenna table is saved to and loaded from its sectioned text file, byte for byte
 * on the way out and value by value on the way in. Each test works in a temporary folder of its
 * own. The two calls report in opposite senses: SaveAntennaList gives a failure holding a reason,
 * or nothing on success, while LoadAntennaList gives true on success. Sections belong to positions
 * by their order in the file, and a position without a name is written as "Empty_" and its number.
 * Refused or failed saves must leave the earlier file as it was.
 */
#include <QTemporaryDir>

#include <AntennaListFile.h>
#include <FullDisk.h>
#include <TestSupport.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using ostrane::AntennaTable;

// An antenna section as the writer lays it out: its description, then for every point its
// three keys; the points given first, zero points after them.
QByteArray section(const QByteArray& name, const QByteArray& description, const QList<QByteArray>& points)
{
    QByteArray text = "[" + name + "]\r\nDescription=" + description + "\r\n";
    for (int i = 1; i <= 60; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Points count from 1 in the keys but from 0 in the list. A given point is copied as it
        // stands, so the caller must write its three keys with the right number and line ends.
        text += i <= points.size() ? points[i - 1]
                                   : "Frequency_" + n + "= 0\r\nFactor_" + n + "= 0\r\nGain_" + n + "= 0\r\n";
    }
    return text;
}

class AntennaFile : public ::testing::Test
{
protected:
    QString path(const char* name) const { return files.filePath(QString::fromLatin1(name)); }

    QTemporaryDir files;
    AntennaTable table;
};

// The 181 keys are one description and 60 points of three keys each. Saving twice shows that the
// first save changed nothing in the table that the second would write.
TEST_F(AntennaFile, WritesTheHeaderAndTenSectionsOf181KeysTheSameEachTime)
{
    table[2].Name = QStringLiteral("Biconical");
    table[2].Description = ostrane::fittedDescription(QStringLiteral("Broadband"));
    table[2].Frequency[1] = 30;
    table[2].Factor[1] = 12;
    table[2].Frequency[2] = 300;
    table[2].Factor[2] = 18.5;
    ASSERT_FALSE(ostrane::SaveAntennaList(table, path("first.ant")));
    ASSERT_FALSE(ostrane::SaveAntennaList(table, path("second.ant")));

    const QByteArray blanks(70, ' ');
    QByteArray expected = "[File Information]\r\nModel=VK5093E\r\n" + section("Empty_1", blanks, {});
    // The gains are 0 although factors are set: saving writes the gain held in the table and does
    // not work it out. The description is padded to 70 characters, 9 of text and 61 blanks.
    expected += section("Biconical", "Broadband" + QByteArray(61, ' '),
        {"Frequency_1= 30\r\nFactor_1= 12\r\nGain_1= 0\r\n",
            "Frequency_2= 300\r\nFactor_2= 18.5\r\nGain_2= 0\r\n"});
    for (int n = 3; n <= 10; ++n)
        expected += section("Empty_" + QByteArray::number(n), blanks, {});
    EXPECT_EQ(testsupport::fileBytes(path("first.ant")), expected);
    EXPECT_EQ(testsupport::fileBytes(path("second.ant")), expected);
}

TEST_F(AntennaFile, ReadsSectionsByPositionAndEmptiesThePositionsTheFileLacks)
{
    // Old values go into each position first, so anything the load fails to replace or empty shows
    // up in the checks below.
    for (int n = 1; n <= 10; ++n) {
        table[size_t(n)].Name = QStringLiteral("Old");
        table[size_t(n)].Frequency[1] = 5;
        table[size_t(n)].Gain[1] = 7;
    }
    // Numbers are read as far as they make sense with a point for the decimal: ".5" gives 0.5,
    // "1,5" stops at the comma and gives 1, and "2E3 MHz" gives 2000. The missing Factor_2 reads
    // as 0.
    ASSERT_TRUE(testsupport::writeFileBytes(path("hand.ant"),
        "[File Information]\r\nModel=VK5093E\r\n[ Biconical ]\r\nDescription=" + QByteArray(90, 'd')
            + "\r\nFrequency_1= .5\r\nFactor_1=1,5\r\nFrequency_2=2E3 MHz\r\n"
              "[Empty_2]\r\nDescription=kept\r\nFrequency_1= 30\r\n[Empty_4]\r\n"));
    ASSERT_TRUE(ostrane::LoadAntennaList(table, path("hand.ant")));
    EXPECT_EQ(table[1].Name, "Biconical");
    EXPECT_EQ(table[1].Description, QString(70, u'd'));
    EXPECT_EQ(table[1].Frequency[1], 0.5);
    EXPECT_EQ(table[1].Factor[1], 1);
    EXPECT_EQ(table[1].Frequency[2], 2000);
    EXPECT_EQ(table[1].Factor[2], 0);
    // "Empty_2" in position 2 is the writer's mark for no name, so it reads back as empty.
    // "Empty_4" is the third section, does not match position 3, and is kept as a real name.
    EXPECT_EQ(table[2].Name, "");
    EXPECT_EQ(table[2].Description, testsupport::blanks(70).replace(0, 4, QStringLiteral("kept")));
    EXPECT_EQ(table[2].Frequency[1], 30);
    EXPECT_EQ(table[3].Name, "Empty_4");
    for (int n = 4; n <= 10; ++n) {
        EXPECT_EQ(table[size_t(n)].Name, "") << n;
        EXPECT_EQ(table[size_t(n)].Frequency[1], 0) << n;
    }
    // Gains follow the factors read: 20 log10(0.5) - 29.78 - 1.
    EXPECT_NEAR(table[1].Gain[1], 20 * std::log10(0.5) - 29.78 - 1, 1e-9);
    EXPECT_EQ(table[4].Gain[1], 0) << "an emptied position keeps no gain";
}

TEST_F(AntennaFile, KeepsPointsAfterAZeroFrequencyButCountsOnlyThoseBefore)
{
    // Point 9 is left at 0. The points after it survive the save and load, but counting stops at
    // the first zero frequency and gives 8.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12})
        table[1].Frequency[size_t(i)] = 100 * i;
    table[1].Name = QStringLiteral("Horn [A] = 1");
    ASSERT_FALSE(ostrane::SaveAntennaList(table, path("gap.ant")));
    AntennaTable read;
    ASSERT_TRUE(ostrane::LoadAntennaList(read, path("gap.ant")));
    EXPECT_EQ(read[1].Name, "Horn [A] = 1");
    EXPECT_EQ(read[1].Frequency, table[1].Frequency);
    EXPECT_EQ(ostrane::Count_Points(read, 1), 8);
    EXPECT_EQ(ostrane::Count_Points(read, 2), 0);
    // Position 11 lies past the ten antennas and counts as having no points.
    EXPECT_EQ(ostrane::Count_Points(read, 11), 0);
}

// A missing file must not be taken for one without sections, which would empty the positions it
// lacks.
TEST_F(AntennaFile, AFileThatCannotBeReadLeavesTheTable)
{
    table[1].Name = QStringLiteral("Kept");
    EXPECT_FALSE(ostrane::LoadAntennaList(table, path("missing.ant")));
    EXPECT_EQ(table[1].Name, "Kept");
}

struct RefusedNames
{
    const char* name;
    // Positions and the names to give them. Positions not listed stay unnamed and still take part
    // in the check under their "Empty_" names.
    std::vector<std::pair<int, QString>> antennas;
    QString reason;
};

class AntennaFileRefusals : public ::testing::TestWithParam<RefusedNames>
{
};

TEST_P(AntennaFileRefusals, NamesThePositionsAndLeavesTheOldFile)
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("old.ant"));
    // Its content differs from what a save writes, so even a partial save would show in the
    // comparison at the end.
    ASSERT_TRUE(testsupport::writeFileBytes(path, "[File Information]\r\nModel=old\r\n"));
    AntennaTable table;
    for (const auto& [n, name] : GetParam().antennas)
        table[size_t(n)].Name = name;
    const auto failure = ostrane::SaveAntennaList(table, path);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, GetParam().reason);
    EXPECT_EQ(testsupport::fileBytes(path), "[File Information]\r\nModel=old\r\n");
}

TEST(SafeSaveFullDisk, AntennaListKeepsTheEarlierFileAndSaysSo)
{
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString kept = disk.filePath(QStringLiteral("old.ant"));
    const QByteArray earlier = "[File Information]\r\nModel=old\r\n";
    ASSERT_TRUE(testsupport::writeFileBytes(kept, earlier));
    // The disk is filled after the earlier file is written, since that file needs room itself.
    ASSERT_TRUE(disk.fill());
    AntennaTable table;
    table[1].Name = QStringLiteral("Horn");

    const auto failure = ostrane::SaveAntennaList(table, kept);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, QStringLiteral("The file could not be written."));
    EXPECT_EQ(testsupport::fileBytes(kept), earlier);
    // Nothing besides the earlier file may remain, so a failed save must not leave a partly
    // written one next to it.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("old.ant")});
}

// Names are compared trimmed and without regard to case, so "Horn" and " HORN " clash, and the
// message quotes the later one trimmed. "Empty_3" in position 5 clashes with the unnamed position
// 3, which would be written under that name. A name of 149 characters is one over the limit.
INSTANTIATE_TEST_SUITE_P(AntennaFile, AntennaFileRefusals,
    ::testing::Values(
        RefusedNames {"same_name_ignoring_case", {{2, QStringLiteral("Horn")}, {7, QStringLiteral(" HORN ")}},
            QStringLiteral("Antennas 2 and 7: the same name \"HORN\".")},
        RefusedNames {"an_empty_positions_name", {{5, QStringLiteral("Empty_3")}},
            QStringLiteral("Antennas 3 and 5: the same name \"Empty_3\".")},
        RefusedNames {"the_header", {{4, QStringLiteral("file information")}},
            QStringLiteral("Antenna 4: \"File Information\" is the name of the file's header.")},
        RefusedNames {"a_header_line_the_reader_cuts", {{1, QString(149, u'n')}},
            QStringLiteral("Antenna 1: the name is longer than 148 characters.")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
