/*
 * Checks the objects that hold plots, markers, databases and captures in memory. Collections are
 * read by position counted from one or by exact key, and they differ in how they treat a missing
 * item or a key already in use: some answer with nullptr or replace, others raise a harnel::Error.
 * The capture tests also depend on the default QLocale, which governs how a time stamp is read and
 * written.
 */
#include "DatabaseObjects.h"
#include "HarnelError.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(HarnelObjects, NewPlotMakesEmptySubObjectsOnFirstRead)
{
    harnel::Plot plot;
    // ASSERT stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(plot.Markers(), nullptr);
    EXPECT_EQ(plot.Markers()->Count(), 0);
    EXPECT_NE(plot.YAxis(), nullptr);
    EXPECT_NE(plot.XAxis(), nullptr);
    EXPECT_NE(plot.Frequencies(), nullptr);
    // Repeated reads must return the same object, otherwise markers added through one read would
    // be missing from the next.
    EXPECT_EQ(plot.Markers(), plot.Markers());
}

TEST(HarnelObjects, PlotsAddUnderAKeyInUseReplacesAndMovesLast)
{
    harnel::Plots plots;
    auto first = std::make_shared<harnel::Plot>();
    auto other = std::make_shared<harnel::Plot>();
    auto second = std::make_shared<harnel::Plot>();
    plots.Add(first, QStringLiteral(" 7"));
    plots.Add(other, QStringLiteral(" 8"));
    // The earlier " 7" entry is dropped and the new one goes to the end, leaving other at position
    // 1 and second at 2. Add also writes the key into the plot.
    plots.Add(second, QStringLiteral(" 7"));
    EXPECT_EQ(plots.Count(), 2);
    EXPECT_EQ(plots.ItemByKey(QStringLiteral(" 7")), second);
    EXPECT_EQ(plots.ItemAt(2), second);
    EXPECT_EQ(second->Key, QStringLiteral(" 7"));
    EXPECT_EQ(plots.ItemByKey(QStringLiteral("7")), nullptr);
    EXPECT_EQ(plots.ItemAt(3), nullptr);
}

TEST(HarnelObjects, PositionalItemsOutsideTheListAreErrors)
{
    harnel::Markers markers;
    markers.Add(std::make_shared<harnel::Marker>());
    EXPECT_NO_THROW(markers.Item(1));
    // With one marker held, 1 is the sole valid position; 0, 2 and -1 all raise 9, whereas
    // Plots::ItemAt returns nullptr past its end.
    for (const qint32 position : {0, 2, -1}) {
        try {
            markers.Item(position);
            ADD_FAILURE() << position;
        } catch (const harnel::Error& error) {
            EXPECT_EQ(error.number, 9);
        }
    }
}

TEST(HarnelObjects, DatabasesRefuseADuplicateKeyAndKeepWhatTheyHold)
{
    harnel::KVDatabases databases;
    auto db = std::make_shared<harnel::KVDatabaseState>();
    databases.Add(db, QStringLiteral("/tmp/a.MDB"));
    // Unlike Plots, which replaces the entry, this collection raises 457 and keeps the first
    // object.
    try {
        databases.Add(std::make_shared<harnel::KVDatabaseState>(), QStringLiteral("/tmp/a.MDB"));
        ADD_FAILURE();
    } catch (const harnel::Error& error) {
        EXPECT_EQ(error.number, 457);
    }
    EXPECT_EQ(databases.Count(), 1);
    EXPECT_EQ(databases.ItemByKey(QStringLiteral("/tmp/a.MDB")), db);
    // Keys match by case, so "A.MDB" does not find "a.MDB".
    EXPECT_EQ(databases.ItemByKey(QStringLiteral("/tmp/A.MDB")), nullptr);
}

struct StampCase
{
    const char* locale;
    const char* text;
    const char* readBack;
};

class HarnelObjectsCaptureStamp : public testing::TestWithParam<StampCase>
{
protected:
    // previous_ is filled when the fixture is constructed, before the body changes the default,
    // and TearDown runs even after a failed expectation.
    void TearDown() override { QLocale::setDefault(previous_); }
    QLocale previous_;
};

TEST_P(HarnelObjectsCaptureStamp, ReadsBackInTheGeneralDateForm)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    harnel::Capture capture;
    capture.setTimeStamp(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(capture.TimeStamp(), QString::fromLatin1(GetParam().readBack));
}

// Text that is no date in the current locale leaves an empty stamp instead of raising an error:
// "12/15/2026" reads back under en_US order but is empty under de_DE. A date given without a time
// comes back without one.
INSTANTIATE_TEST_SUITE_P(Texts, HarnelObjectsCaptureStamp,
    testing::Values(StampCase {"en_US", "12/15/2026 11:41:55 AM", "12/15/2026 11:41:55 AM"},
        StampCase {"en_US", "12/15/1926", "12/15/1926"}, StampCase {"en_US", "not a date", ""},
        StampCase {"en_US", "", ""}, StampCase {"de_DE", "15.12.2026 23:05:00", "15.12.2026 23:05:00"},
        StampCase {"de_DE", "12/15/2026", ""}));

TEST(HarnelObjects, NewCaptureReadsAsTheZeroDate)
{
    EXPECT_EQ(harnel::Capture().TimeStamp(), QString());
}

} // namespace
