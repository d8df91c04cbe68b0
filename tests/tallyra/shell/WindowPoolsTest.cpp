/*
 * Tests the slot pools that track the open windows of each kind. Slots are numbered from 1, are
 * handed out lowest free first and stay in the pool after release, so a pool's count does not
 * shrink. The parameterised tests run for every kind in PoolCases, first on bare slots and then
 * with a real window opened and closed through the shell. Flags use -1 for true and 0 for false.
 */
#include "ShellFixture.h"

#include <QCoreApplication>

#include <WindowPools.h>

namespace {

struct PoolCase
{
    WindowKind kind;
    const char* name;
    qint16 graphOpen; // AnyGraphWindowOpen with one window of the kind
    qint16 smithOpen;
    qint16 traceOpen;
};

// A kind answers to exactly one of the three questions: NewPEGraph to graph, NewPESmith to Smith,
// and the others to trace.
const PoolCase PoolCases[] = {
    {WindowKind::NewPEGraph, "NewPEGraph", -1, 0, 0},
    {WindowKind::NewPESmith, "NewPESmith", 0, -1, 0},
    {WindowKind::GSMGraph, "GSMGraph", 0, 0, -1},
    {WindowKind::iDenGraph, "iDenGraph", 0, 0, -1},
    {WindowKind::CSGraph, "CSGraph", 0, 0, -1},
    {WindowKind::SpectroGraph, "SpectroGraph", 0, 0, -1},
    {WindowKind::NewPECDMA, "NewPECDMA", 0, 0, -1},
    {WindowKind::E1T1Graph, "E1T1Graph", 0, 0, -1},
    {WindowKind::iDenGPSGraph, "iDenGPSGraph", 0, 0, -1},
    {WindowKind::NewPowerMeter, "NewPowerMeter", 0, 0, -1},
    {WindowKind::EvDOGraph, "EvDOGraph", 0, 0, -1},
};

} // namespace

class WindowPools : public ShellTest, public ::testing::WithParamInterface<PoolCase>
{
};

// Pool_Unused is -1 until the first allocation and 0 from then on.
TEST_P(WindowPools, FirstSlotIsOneAndMarksThePoolUsed)
{
    WindowPool& pool = App_Main::Pool(GetParam().kind);
    EXPECT_EQ(pool.Pool_Unused, -1);
    EXPECT_EQ(pool.anyOpen(), 0);
    EXPECT_EQ(App_Main::AllocateWindowSlot(GetParam().kind), 1);
    EXPECT_EQ(pool.Pool_Unused, 0);
    EXPECT_EQ(App_Main::AllocateWindowSlot(GetParam().kind), 2);
    EXPECT_EQ(pool.count(), 2);
}

TEST_P(WindowPools, ReusedSlotIsLowestFreeAndStartsUnmodified)
{
    const WindowKind kind = GetParam().kind;
    WindowPool& pool = App_Main::Pool(kind);
    for (int n = 0; n < 3; ++n)
        App_Main::AllocateWindowSlot(kind);
    // Slots 2 and 3 are both freed with Modified set. The next allocation must take 2 and clear
    // its flag, while 3 keeps its -1 until it is reused.
    pool.States(2)->Modified = -1;
    pool.releaseSlot(QStringLiteral("2"));
    pool.States(3)->Modified = -1;
    pool.releaseSlot(QStringLiteral("3"));

    EXPECT_EQ(App_Main::AllocateWindowSlot(kind), 2);
    EXPECT_EQ(pool.States(2)->Free, 0);
    EXPECT_EQ(pool.States(2)->Modified, 0);
    EXPECT_EQ(pool.States(3)->Modified, -1);
    EXPECT_EQ(pool.count(), 3);
}

TEST_P(WindowPools, AnyOpenTestsCoverExactlyTheirPools)
{
    const PoolCase& poolCase = GetParam();
    // Two slots are taken so that the later checks cover a pool with several windows, all of which
    // must be released before it counts as closed.
    App_Main::AllocateWindowSlot(poolCase.kind);
    App_Main::AllocateWindowSlot(poolCase.kind);
    if (poolCase.kind == WindowKind::NewPowerMeter)
        PowerMeter_Form_Loaded = 0; // what the power-meter window's load does
    EXPECT_EQ(App_Main::AnyGraphWindowOpen(), poolCase.graphOpen);
    EXPECT_EQ(App_Main::AnySmithWindowOpen(), poolCase.smithOpen);
    EXPECT_EQ(App_Main::AnyTraceWindowOpen(), poolCase.traceOpen);

    WindowPool& pool = App_Main::Pool(poolCase.kind);
    pool.releaseSlot(QStringLiteral("1"));
    pool.releaseSlot(QStringLiteral("2"));
    EXPECT_EQ(App_Main::AnyGraphWindowOpen(), 0);
    EXPECT_EQ(App_Main::AnySmithWindowOpen(), 0);
    EXPECT_EQ(App_Main::AnyTraceWindowOpen(), 0);
    // Both slots are free, yet they still exist for reuse.
    EXPECT_EQ(pool.count(), 2);
}

TEST_P(WindowPools, WindowsComeFromTheRegisteredFactoryAndFreeTheirSlotOnClose)
{
    const WindowKind kind = GetParam().kind;
    startMain();
    FixtureWindow* window = openWindow(kind);
    EXPECT_EQ(window->Tag, QStringLiteral("1"));
    EXPECT_EQ(App_Main::Pool(kind).existingForm(1), window);
    EXPECT_EQ(main_->ActiveForm(), window);
    EXPECT_EQ(window->get_graph_control_type(), controlTypeOf(kind));

    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileClose);
    // Closing frees the slot at once, before the window object itself is deleted.
    EXPECT_EQ(App_Main::Pool(kind).States(1)->Free, -1);
    // The closed window goes at the event loop's next deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(App_Main::Pool(kind).existingForm(1), nullptr);
    EXPECT_EQ(App_Main::AllocateWindowSlot(kind), 1);
}

// The name column becomes the test suffix, so a failure names the window kind instead of an index.
INSTANTIATE_TEST_SUITE_P(ElevenKinds, WindowPools, ::testing::ValuesIn(PoolCases),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST(WindowPoolsTags, TagsThatNameNoSlotAreIgnored)
{
    WindowPool pool;
    pool.allocate();
    // One slot exists, so "2" is just past the end, "0" is below the first, and the empty text and
    // "x" are not numbers. None of them may free slot 1.
    for (const QString& tag : {QString(), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("x")}) {
        pool.releaseSlot(tag);
        EXPECT_EQ(pool.States(1)->Free, 0) << tag.toStdString();
    }
    EXPECT_EQ(pool.States(0), nullptr);
    EXPECT_EQ(pool.Forms(1), nullptr); // no factory registered
}
