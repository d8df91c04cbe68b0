#include "DatabaseFixture.h"

#include <BusNames.h>
#include <DatabaseOpen.h>
#include <DatabaseServer.h>
#include <csignal>

namespace {

class DbFarewell : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        sayFarewellOnClose();
    }
    bool serverOnBus() const { return bus_.ownerPid(harnel::bus::ServiceName) != 0; }
};

TEST_F(DbFarewell, ClosingEndsTheServerAndTheProgram)
{
    ASSERT_EQ(Database::Open_Or_Create(pathOf(QStringLiteral("a.MDB")), QStringLiteral("Create")), -1);
    ASSERT_EQ(Database::Open_Or_Create(pathOf(QStringLiteral("b.MDB")), QStringLiteral("Create")), -1);
    ASSERT_TRUE(serverOnBus());
    const qsizetype before = ui_.messages().size();
    main_->close();
    EXPECT_TRUE(main_->hasEnded());
    EXPECT_TRUE(testsupport::waitFor([this] { return !serverOnBus(); }));
    EXPECT_EQ(ui_.messages().size(), before);
}

TEST_F(DbFarewell, AServerAlreadyGoneIsNotMissed)
{
    ASSERT_EQ(Database::Open_Or_Create(pathOf(QStringLiteral("a.MDB")), QStringLiteral("Create")), -1);
    ::kill(static_cast<pid_t>(bus_.ownerPid(harnel::bus::ServiceName)), SIGKILL);
    ASSERT_TRUE(testsupport::waitFor([this] { return !serverOnBus(); }));
    const qsizetype before = ui_.messages().size();
    main_->close();
    EXPECT_TRUE(main_->hasEnded());
    EXPECT_EQ(ui_.messages().size(), before);
}

TEST_F(DbFarewell, ARunWithoutDatabasesStartsNoServer)
{
    main_->close();
    EXPECT_TRUE(main_->hasEnded());
    EXPECT_FALSE(serverOnBus());
}

} // namespace
