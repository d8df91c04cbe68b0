#include "KVDBMain.h"
#include "WindowsTestBase.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <ArrangedChildren.h>

namespace {

using arrangetests::StartingState;

// The server's browsers, one a database, brought into a state and cascaded by a double click on
// the frame's free client area, its only arrangement. A browser keeps its fixed size, so it can be
// minimised but not maximised.
class ArrangeFromEveryState : public HarnelWindowsTest, public testing::WithParamInterface<StartingState>
{
};

TEST_P(ArrangeFromEveryState, CascadeKeepsEveryBrowsersTitleBar)
{
    addSession({{QStringLiteral("a")}});
    std::vector<std::shared_ptr<harnel::KVDatabase>> others;
    QMdiArea& area = *frame().mdiArea();
    ASSERT_NO_FATAL_FAILURE(arrangetests::bringInto(area, GetParam(), [&] {
        if (others.empty() && !browser_) {
            showForm();
            frame().resize(1280, 1024);
            return;
        }
        others.push_back(otherDatabase(QStringLiteral("other%1.MDB").arg(others.size())));
        harnel::windows::KVDBMain::ShowForm(others.back(), true, {});
    }));
    const QRect inside = area.viewport()->rect();
    QTest::mouseDClick(area.viewport(), Qt::LeftButton, {}, inside.bottomRight() - QPoint(8, 8));
    const QString picture = QStringLiteral("harnel-cascaded-from-%1.png")
                                .arg(GetParam() == StartingState::Normal ? "normal" : "minimised");
    EXPECT_TRUE(frame().grab().save(QDir(testsupport::artifactsDir()).filePath(picture)));
    arrangetests::expectArranged(area, arrangetests::Arrangement::Cascade);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(DoubleClick, ArrangeFromEveryState,
    testing::Values(StartingState::Normal, StartingState::Minimised),
    [](const testing::TestParamInfo<StartingState>& info) {
        return std::string(info.param == StartingState::Normal ? "FromNormal" : "FromMinimised");
    });

} // namespace
