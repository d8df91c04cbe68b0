/*
 * Exercises sessions in a database file: numbering, dates, loading, storing, listing operators and
 * deleting. Each test starts from the same three sessions, changes them through KVDatabase or by
 * plain SQL, and compares the outcome with the stored columns. LoadCapture selects the current
 * session, Capture() gives access to its fields, and StoreCapture writes them back, so edits
 * follow that order. The last test covers the same calls on a database without a file.
 */
#include "GeneralDate.h"
#include "HarnelError.h"
#include "StorageFixtures.h"
#include "StorageTestBase.h"

namespace {

class HarnelSessions : public HarnelStorageTest
{
protected:
    // Sessions 1 and 2 with a plot each, session 3 empty.
    void SetUp() override
    {
        db_ = createdDatabase();
        harnel::Plot plot;
        plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer();
        for (int session = 1; session <= 2; ++session) {
            // Each session gets its plot before the next NewCapture, because NewCapture hands out
            // an empty last session again. Without the Store, the second round would return 1
            // instead of 2.
            ASSERT_EQ(db_->NewCapture(), session);
            db_->LoadCapture(session);
            ASSERT_EQ(db_->Store(plot), QStringLiteral("True"));
        }
        ASSERT_EQ(db_->NewCapture(), 3);
    }

    void setStamp(int session, const QString& stamp)
    {
        QSqlQuery query(db_->file()->database());
        query.prepare(QStringLiteral("UPDATE Captures SET TimeStamp = ? WHERE CaptureID = ?"));
        query.addBindValue(stamp);
        query.addBindValue(session);
        // An ASSERT in a helper leaves only the helper: the test is marked as failed but carries
        // on with the old stamp.
        ASSERT_TRUE(query.exec());
    }

    QVariant captureColumn(const char* column, int session) const
    {
        // A column name cannot be bound as an SQL parameter, so it is put into the text; callers
        // pass fixed names.
        return value(*db_,
            QStringLiteral("SELECT %1 FROM Captures WHERE CaptureID = %2")
                .arg(QLatin1String(column))
                .arg(session));
    }

    std::shared_ptr<harnel::KVDatabase> db_;
};

TEST_F(HarnelSessions, FindsTheLastSessionsAndReusesAnEmptyOne)
{
    EXPECT_EQ(db_->LastCapture(), 3);
    // Session 3 is the last one but has no plot, so the last session with a plot is 2.
    EXPECT_EQ(db_->LastPlotCapture(), 2);
    // An old stamp makes the reuse visible: NewCapture must return 3 without adding a row and also
    // set the time anew.
    setStamp(3, QStringLiteral("2001-02-03 04:05:06"));
    EXPECT_EQ(db_->NewCapture(), 3);
    EXPECT_EQ(value(*db_, QStringLiteral("SELECT count(*) FROM Captures")).toInt(), 3);
    const QDateTime restamped = QDateTime::fromString(
        captureColumn("TimeStamp", 3).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The minute of tolerance covers the time that passes between the stamp and this check.
    EXPECT_LE(std::abs(restamped.secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(HarnelSessions, NewFileHasNoSessions)
{
    const auto empty = createdDatabase(QStringLiteral("empty.MDB"));
    EXPECT_EQ(empty->LastCapture(), 0);
    EXPECT_EQ(empty->LastPlotCapture(), 0);
    EXPECT_EQ(empty->OperatorList(), QString());
    EXPECT_EQ(empty->NewCapture(), 1);
    EXPECT_EQ(empty->NewCapture(), 1);
}

TEST_F(HarnelSessions, CaptureDateMatchesTheSessionNumber)
{
    setStamp(3, QStringLiteral("2026-12-15 11:41:55"));
    // The column holds ISO text, while callers get the month first, a four-digit year and a
    // 12-hour clock.
    EXPECT_EQ(db_->CaptureDate(3), QStringLiteral("12/15/2026 11:41:55 AM"));
    // A missing session does not throw here; the error text is returned in place of the date.
    EXPECT_EQ(
        db_->CaptureDate(9), harnel::errorNumberText(harnel::Error(harnel::ErrorNumber::NoCurrentRecord)));
}

TEST_F(HarnelSessions, LoadAndStoreCaptureKeepTheYearInAnEnglishLocale)
{
    setStamp(2, QStringLiteral("2026-12-15 08:00:00"));
    db_->LoadCapture(2);
    const harnel::Capture& session = *db_->Capture();
    EXPECT_EQ(session.CaptureID, 2);
    EXPECT_EQ(session.TimeStamp(), QStringLiteral("12/15/2026 8:00:00 AM"));
    db_->Capture()->Operator = QStringLiteral("Ada");
    db_->Capture()->Description = QStringLiteral("Roof");
    // Success returns the description as text, failure an empty string.
    EXPECT_EQ(db_->StoreCapture(), QStringLiteral("Description = Roof"));
    // The stamp was loaded as 12/15/2026 8:00:00 AM and is written back from the session, so a
    // year cut to two digits on the way would show here.
    EXPECT_EQ(captureColumn("TimeStamp", 2).toString(), QStringLiteral("2026-12-15 08:00:00"));
    EXPECT_EQ(captureColumn("Operator", 2).toString(), QStringLiteral("Ada"));
    EXPECT_EQ(captureColumn("Description", 2).toString(), QStringLiteral("Roof"));
}

TEST_F(HarnelSessions, StoreCaptureOfATooLongOperatorSavesNothing)
{
    db_->LoadCapture(2);
    // Operator holds 32 characters, so 33 are refused. The description is valid in itself but must
    // stay unsaved too, as a session is stored whole or not at all.
    db_->Capture()->Operator = QString(33, QLatin1Char('o'));
    db_->Capture()->Description = QStringLiteral("changed");
    EXPECT_EQ(db_->StoreCapture(), QString());
    EXPECT_TRUE(captureColumn("Operator", 2).isNull());
    EXPECT_TRUE(captureColumn("Description", 2).isNull());
}

TEST_F(HarnelSessions, StoreCaptureWithoutARowChangesNothing)
{
    // Puts a fresh session in place of the loaded one, so no row in the file belongs to it.
    db_->Capture() = std::make_shared<harnel::Capture>();
    db_->Capture()->Description = QStringLiteral("nowhere");
    EXPECT_EQ(db_->StoreCapture(), QString());
}

TEST_F(HarnelSessions, LoadCaptureOfAMissingNumberKeepsTheSession)
{
    db_->LoadCapture(2);
    db_->LoadCapture(9);
    EXPECT_EQ(db_->Capture()->CaptureID, 2);
}

TEST_F(HarnelSessions, OperatorListGivesEachOperatorOnceAndEmptyForNone)
{
    db_->LoadCapture(1);
    db_->Capture()->Operator = QStringLiteral("A");
    db_->StoreCapture();
    db_->LoadCapture(2);
    db_->Capture()->Operator = QStringLiteral("B");
    db_->StoreCapture();
    // Each name ends with a newline. Session 3 has no operator and adds an empty name, which
    // explains the second newline at the end.
    EXPECT_EQ(db_->OperatorList(), QStringLiteral("A\nB\n\n"));
}

TEST_F(HarnelSessions, DeleteCaptureTakesItsPlotsAndMarkers)
{
    db_->DeleteCapture(2);
    EXPECT_EQ(value(*db_, QStringLiteral("SELECT count(*) FROM Plots")).toInt(), 1);
    EXPECT_EQ(value(*db_, QStringLiteral("SELECT count(*) FROM Markers")).toInt(), 4);
    EXPECT_EQ(db_->LastPlotCapture(), 1);
    try {
        // Deleting a missing session throws, whereas loading one leaves the current session in
        // place.
        db_->DeleteCapture(9);
        ADD_FAILURE();
    } catch (const harnel::Error& error) {
        EXPECT_EQ(error.number, harnel::ErrorNumber::NoCurrentRecord);
    }
}

TEST_F(HarnelSessions, WithoutAFileMembersGiveZeroOrNegative)
{
    harnel::KVDatabase closed;
    EXPECT_LE(closed.LastCapture(), 0);
    EXPECT_LE(closed.LastPlotCapture(), 0);
    EXPECT_EQ(closed.NewCapture(), 0);
    EXPECT_EQ(closed.OperatorList(), QString());
    EXPECT_TRUE(closed.CaptureDate(1).startsWith(QStringLiteral("Error Number 91 ")));
    EXPECT_EQ(closed.StoreCapture(), QString());
    // These two calls must simply return, since an exception would fail the test. DeleteCapture
    // below is the one that throws without a file.
    closed.LoadCapture(1);
    closed.CloseDB();
    EXPECT_THROW(closed.DeleteCapture(1), harnel::Error);

    db_->CloseDB();
    EXPECT_EQ(db_->NewCapture(), 0);
    // After CloseDB the result is strictly negative, while a database that never had a file may
    // also give 0.
    EXPECT_LT(db_->LastCapture(), 0);
}

} // namespace
