/*
 * Checks how plot records of an older file layout reach a graph window. Each test writes an older
 * file with a few chosen columns, lets the server load plot 1, and has the poll pick up the
 * display request left on the database object. Where a window opens, its trace is copied back into
 * the public store, where frequencies, magnitudes and defaults can be compared.
 */
#include "DatabaseFixture.h"

#include <DatabaseOpen.h>
#include <DatabaseServer.h>
#include <MessagePoll.h>
#include <StorageFixtures.h>
#include <TraceStore.h>

namespace {

// Records of the older layout, written as older servers made them, loaded through the server
// and displayed through the poll.
class DbLoadOld : public DatabaseTest
{
protected:
    // The windows opened for plot 1 of a version-1.3 file with the given plot columns.
    QList<TraceWindow*> display(const QList<std::pair<QString, QVariant>>& columns, float version = 1.3F)
    {
        const QString path = pathOf(QStringLiteral("old.MDB"));
        harnel::fixtures::writeOlderFile(path, version, columns);
        EXPECT_EQ(Database::Open_Or_Create(path, QStringLiteral("Open")), -1);
        const harnel::client::Object database = databaseOf(path);
        loadRecord(database, 1);
        // The plot number is set before the message, so that it is in place when the poll acts on
        // "Display".
        database.set(QStringLiteral("ActivePlot"), qint32(1));
        database.set(QStringLiteral("Message"), QStringLiteral("Display"));
        Database::Poll_Messages();
        return graphWindows();
    }
    // The window's trace slot back in the public store.
    static const TraceHeader& copyBack(TraceWindow* window, qint16 trace)
    {
        // Reset first, so that the header values checked come from the window. The result refers
        // to the public store and changes with the next copy into that slot.
        Public_Trace_Header[trace] = TraceHeader {};
        window->Copy_Trace_Header_To_Public(trace, trace);
        window->Copy_Trace_Data_To_Public(trace, trace);
        return Public_Trace_Header[trace];
    }
    static QPair<QString, QVariant> column(const char* name, const QVariant& value)
    {
        return {QString::fromLatin1(name), value};
    }
};

TEST_F(DbLoadOld, TwoTracesShareTheirFrequencies)
{
    // Each point is its frequency followed by a magnitude and a phase per trace: 1, (-1, 10), (-2,
    // 20), then 2, (-3, 30), (-4, 40). Both traces therefore get the frequencies 1 and 2.
    const QList<TraceWindow*> windows
        = display({column("TraceCount", 2), column("NumPoints", 2), column("StartFrequency", 1),
            column("StopFrequency", 2), column("Description", QStringLiteral("Pair")),
            column("PointsBuffer", QStringLiteral("1\n-1\n10\n-2\n20\n2\n-3\n30\n-4\n40"))});
    ASSERT_EQ(windows.size(), 1) << testsupport::joined(shownTexts());
    EXPECT_EQ(copyBack(windows[0], 0).TraceCount, 2);
    copyBack(windows[0], 1);
    EXPECT_EQ(Public_Trace_Freq[1][0], 1);
    EXPECT_EQ(Public_Trace_Freq[1][1], 2);
    EXPECT_EQ(Public_Trace_Mag[1][1], -4);
    EXPECT_EQ(Public_Trace_Phase[1][1], 40);
    EXPECT_EQ(Public_Trace_Mag[0][1], -3);
}

// Start and stop are both 900, which marks the trace as single-frequency; the 1 and 2 in the
// points list are then not used as frequencies.
TEST_F(DbLoadOld, OneFrequencyGivesEveryPointTheStart)
{
    const QList<TraceWindow*> windows
        = display({column("TraceCount", 1), column("NumPoints", 2), column("StartFrequency", 900),
            column("StopFrequency", 900), column("PointsBuffer", QStringLiteral("1\n-1\n0\n2\n-2\n0"))});
    ASSERT_EQ(windows.size(), 1) << testsupport::joined(shownTexts());
    EXPECT_EQ(copyBack(windows[0], 0).SingleFrequency, -1);
    EXPECT_EQ(Public_Trace_Freq[0][0], 900);
    EXPECT_EQ(Public_Trace_Freq[0][1], 900);
}

// With one trace a point takes three values, so the seven given make two whole points and a lone
// 3. NumPoints drops from 3 to 2, and the leftover frequency is not stored.
TEST_F(DbLoadOld, AShortPointsListEndsAtTheCompletePoints)
{
    const QList<TraceWindow*> windows
        = display({column("TraceCount", 1), column("NumPoints", 3), column("StartFrequency", 1),
            column("StopFrequency", 3), column("PointsBuffer", QStringLiteral("1\n-1\n0\n2\n-2\n0\n3"))});
    ASSERT_EQ(windows.size(), 1) << testsupport::joined(shownTexts());
    EXPECT_EQ(copyBack(windows[0], 0).NumPoints, 2);
    EXPECT_EQ(Public_Trace_Mag[0][1], -2);
    EXPECT_EQ(Public_Trace_Freq[0][2], 0) << "the first point is not repeated";
}

// A bare GRAPH without a version number is accepted in a 1.0 file. The columns given here set none
// of the fields checked below, so those must hold their defaults.
TEST_F(DbLoadOld, VersionOneKeepsTheDefaultsOfLaterFields)
{
    const QList<TraceWindow*> windows
        = display({column("Header", QStringLiteral("GRAPH")), column("TraceCount", 1), column("NumPoints", 1),
                      column("StartFrequency", 1), column("StopFrequency", 2)},
            1.0F);
    ASSERT_EQ(windows.size(), 1) << testsupport::joined(shownTexts());
    const TraceHeader& header = copyBack(windows[0], 0);
    EXPECT_EQ(header.DielectricConstant, -999);
    EXPECT_EQ(header.InsertionLoss, -999);
    EXPECT_EQ(header.DtfCableType.trimmed(), QStringLiteral("Custom"));
    EXPECT_EQ(header.PowerOutput, -30);
}

TEST_F(DbLoadOld, AnotherHeaderWordOpensNoWindow)
{
    const QList<TraceWindow*> windows = display({column("Header", QStringLiteral("CHART 1.30")),
        column("TraceCount", 1), column("PointsBuffer", QStringLiteral("1\n-1\n0"))});
    EXPECT_TRUE(windows.isEmpty());
    // Guards the last() call below, which needs a non-empty list.
    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Unable to load plot 1"));
}

} // namespace
