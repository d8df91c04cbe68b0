#include "DatabaseFixture.h"

#include <BusNames.h>
#include <DatabaseOpen.h>
#include <DatabaseServer.h>
#include <GraphWindowFactory.h>
#include <WindowPools.h>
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

// The user thinks better of leaving: the save question of a changed plot is cancelled, and the
// database stays open in its server, reachable from the main program.
TEST_F(DbFarewell, ACancelledCloseKeepsTheServer)
{
    ASSERT_EQ(Database::Open_Or_Create(pathOf(QStringLiteral("a.MDB")), QStringLiteral("Create")), -1);
    fillReturnLoss(1);
    frmNewPEGraph* window = App_Main::ShowNewGraphWindow(1);
    App_Main::Pool(WindowKind::NewPEGraph).States(window->Tag.toInt())->Modified = -1;
    answerSaveChangesWith(&Msgboxfrm::cmdCancel);
    ::choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileExit);
    EXPECT_FALSE(main_->hasEnded());
    EXPECT_TRUE(window->isVisible());
    // A farewell would end the server within moments; it is given a while to do so.
    EXPECT_FALSE(testsupport::waitFor([this] { return !serverOnBus(); }, 2000));
    EXPECT_EQ(Database::Count_Of(Database::Database_Collection()), 1);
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
