/*
 * Checks how a signal table groups its records into standards, how it is exchanged as a fixed list
 * of 200 records, and how the document window finds a standard by name. The first tests use the
 * table alone; the last one starts the editor and works on its list grid.
 */
#include "PellaroFixture.h"

#include <GridView.h>
#include <SignalTable.h>

using pellarotest::record;
using pellarotest::tableOf;

TEST(SignalTableTest, ListWalkStartsAStandardAtEveryRecordWithSubbands)
{
    // S expects three sub-bands but only two follow before T, which has two of its own.
    const pellaro::SignalTable table = tableOf({record("S", 3), record("S1"), record("S2"), record("T", 2),
        record("T1"), record("T2"), record("U"), record("V")});
    // T at index 3 has sub-bands of its own, so it starts a standard although S still waits for a
    // third. T1 and T2 fill T, which leaves U and V as standards.
    EXPECT_EQ(table.standardIndices(), (QList<int> {0, 3, 6, 7}));
}

TEST(SignalTableTest, GetTableOfAnEmptyTableGivesTwoHundredEmptyRecords)
{
    pellaro::SignalTable table;
    // Lies beyond the table's count of zero, so it must not show up in the exchange.
    table.SS_Table[5] = record("leftover");
    const pellaro::SignalRecords exchange = table.GetTable();
    ASSERT_EQ(exchange.size(), 200);
    for (const pellaro::SignalStandardEntry& entry : exchange)
        EXPECT_EQ(entry, pellaro::SignalStandardEntry {});
}

TEST(SignalTableTest, SetTableCountsToTheLastNamedRecord)
{
    pellaro::SignalRecords exchange(200);
    for (int i : {0, 1, 2, 4, 5})
        exchange[i] = record(QStringLiteral("N%1").arg(i));
    pellaro::SignalTable table;
    table.SetTable(exchange);
    // The last name is at index 5, so the count is 6 and the unnamed record at index 3 stays as a
    // gap.
    EXPECT_EQ(table.SS_Count, 6);
    EXPECT_TRUE(table.SS_Table[3].Name.isEmpty());

    // Longer than the 200 records the table exchanges, and without a single name.
    table.SetTable(pellaro::SignalRecords(250));
    EXPECT_EQ(table.SS_Count, 0);
}

class SignalTableFindTest : public PellaroFixture
{
};

TEST_F(SignalTableFindTest, FindAlternatesBetweenEqualNamesWrapsAndMatchesCase)
{
    start();
    pellaro::frmDocument* document
        = documentWith({record("GSM"), record("PCS", 1), record("PCS(A)"), record("GSM"), record("DCS")});
    grid::GridModel& list = document->GridList().cells();
    // A heading row and the four standards; the sub-band PCS(A) has no row. The two GSM are
    // therefore rows 1 and 3, and a search starts below the current row.
    ASSERT_EQ(list.rows(), 5);
    document->FindSSEntry(QStringLiteral("GSM"));
    EXPECT_EQ(list.row(), 3);
    document->FindSSEntry(QStringLiteral("GSM"));
    EXPECT_EQ(list.row(), 1);
    document->FindSSEntry(QStringLiteral("DCS"));
    document->FindSSEntry(QStringLiteral("DCS"));
    EXPECT_EQ(list.row(), 4) << "the only match wraps to itself";
    for (const char* other : {"gsm", "PCS(A)", "LTE"}) {
        document->FindSSEntry(QString::fromLatin1(other));
        EXPECT_EQ(list.row(), 4) << other;
    }
}
