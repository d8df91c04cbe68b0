/*
 * Opens a cable list in three ways under each locale and checks the outer size of its window and
 * the place of its contents. The area is first made large enough to hold the designed size, then
 * every road runs in the same frame, so windows pile up and the active one is the one just opened.
 * A picture is saved for each road and locale.
 */
#include "BrevikFixture.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <GridView.h>
#include <RegionalNumbers.h>
#include <Twips.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleCase;
using regionalnumbers::LocaleScope;

class EditorDocumentSizesCable : public BrevikFrame, public testing::WithParamInterface<LocaleCase>
{
protected:
    // Constructed after the BrevikFrame base but before the test body calls start(), so the frame
    // is built under the case's locale.
    LocaleScope locale {GetParam().name};
};

// A cable list's window, frame and title bar included, is its designed 8520 x 5715 twips in
// either layout, whether made new or opened from a file; the label and the grid stand inside.
TEST_P(EditorDocumentSizesCable, TheCableListsWholeWindowIsItsDesignedSize)
{
    start();
    QMdiArea& area = frame->area();
    // Enlarges the frame by what the viewport lacks, leaving the space for menus and borders as it
    // is.
    frame->resize(frame->size() - area.viewport()->size() + QSize(1280, 900));
    ASSERT_TRUE(testsupport::waitFor([&] { return area.viewport()->width() == 1280; }));
    const QString list = writeList(QStringLiteral("two.lst"), {QStringLiteral("A"), QStringLiteral("B")});

    struct Road
    {
        const char* name;
        std::function<void()> open;
    };
    const Road roads[] {
        {"current", [this] { triggerMenu("mnuFileNew"); }},
        {"old",
            [this] {
                triggerMenu("mnuFileNew");
                // File New asks the platform question; the answer of an old instrument.
                active()->sheet().buildLayout(brevik::ListLayout::Old);
            }},
        {"opened",
            [this, &list] {
                // The answer must be queued before the menu is triggered, because the file request
                // comes up while the command runs.
                user.queueFiles({list});
                triggerMenu("mnuFileOpen");
            }},
    };
    for (const Road& road : roads) {
        // Set afresh for each road, so that none depends on the value an earlier one left in this
        // global.
        brevik::Cable_Platform = 2;
        road.open();
        QMdiSubWindow* child = area.activeSubWindow();
        ASSERT_NE(child, nullptr) << road.name;
        EXPECT_EQ(child->frameGeometry().size(), ui::twipsSize(8520, 5715)) << road.name;
        EXPECT_GT(active()->y(), 0) << road.name << ": the title bar stands above the inside";
        // 5715 twips are 381 pixels at 15 to the pixel. With a title bar of 30 the inside must be
        // lower than 351, which leaves room for the bottom border.
        EXPECT_LT(active()->height(), ui::twipsToPixels(5715) - active()->y()) << road.name;
        EXPECT_TRUE(active()->rect().contains(active()->grid().geometry())) << road.name;
        EXPECT_TRUE(active()->rect().contains(active()->findChild<QLabel*>("Label1")->geometry()))
            << road.name;
        EXPECT_TRUE(area.viewport()->rect().contains(child->geometry())) << road.name;
        EXPECT_TRUE(frame->grab().save(
            QDir(testsupport::artifactsDir())
                .filePath(QStringLiteral("brevik-document-%1-%2.png")
                              .arg(QLatin1String(road.name), QLatin1String(GetParam().name)))));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, EditorDocumentSizesCable,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
