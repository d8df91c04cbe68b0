/*
 * Opens signal-standard documents under two locales and checks their size, the place of their
 * grids and whether each visible column can be reached. Each test runs with its locale set and the
 * main window placed before the editor starts. Both ways of opening a document go through the same
 * checks, and the last step shrinks the window to find its least size.
 */
#include "PellaroFixture.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <GridView.h>
#include <RegionalNumbers.h>
#include <Twips.h>

namespace {

// A signal-standard document as it opens in a main window of 1000 × 680 pixels: its whole
// window, frame and title bar included, is the designed size.
class EditorDocumentSizesSignalStandard : public PellaroFixture,
                                          public testing::WithParamInterface<regionalnumbers::LocaleCase>
{
protected:
    void SetUp() override
    {
        placeMainWindow();
        start();
    }

    static QMdiSubWindow* windowOf(pellaro::frmDocument* document)
    {
        // The MDI area wraps a document in a subwindow, which is therefore its parent; the frame
        // and title bar belong to that parent.
        return qobject_cast<QMdiSubWindow*>(document->parentWidget());
    }

    // A member, so the locale is already in force when SetUp() creates the windows.
    regionalnumbers::LocaleScope locale {GetParam().name};
};

// Every column of the grid is on screen or reachable by its scroll bar.
void expectEveryColumnReachable(const grid::GridView& view)
{
    int columns = 0;
    for (int c = 0; c < view.model()->columnCount(); ++c) {
        // Hidden columns take no room and are not meant to be reached, so they stay out of the
        // sum.
        if (!view.isColumnHidden(c))
            columns += view.columnWidth(c);
    }
    const int room = view.viewport()->width();
    // A scroll range is demanded only when the columns are wider than the viewport: 700 pixels of
    // columns in a viewport of 500 need one, 400 do not.
    if (columns > room) {
        EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << view.objectName().toStdString();
    }
}

TEST_P(EditorDocumentSizesSignalStandard, ADocumentOpensAtItsWholeWindowSizeAndItsGridsScroll)
{
    // The first document stays open while the second is created, so active() must return the newer
    // one each time.
    for (const char* opening : {"mnuFileNew", "menuFileDefault"}) {
        triggerMenu(opening);
        pellaro::frmDocument* document = active();
        ASSERT_NE(document, nullptr) << opening;
        QMdiSubWindow* window = windowOf(document);
        EXPECT_EQ(window->frameGeometry().size(), ui::twipsSize(9500, 5600)) << opening;
        EXPECT_GT(document->y(), 0) << "the title bar stands above the inside";
        // A subwindow's geometry is in the coordinates of the area's viewport, so the two
        // rectangles can be compared directly.
        EXPECT_TRUE(main->area().viewport()->rect().contains(window->geometry()));
        for (const grid::GridView* view :
            {&document->GridList(), &document->GridDetails(), &document->GridBands()}) {
            EXPECT_TRUE(document->rect().contains(view->geometry())) << view->objectName().toStdString();
            expectEveryColumnReachable(*view);
        }
        ASSERT_TRUE(main->grab().save(
            QDir(testsupport::artifactsDir())
                .filePath(QStringLiteral("pellaro-document-%1-%2.png").arg(opening, GetParam().name))));
    }
    // The least size is the whole window's too.
    QMdiSubWindow* window = windowOf(active());
    // Both sides asked for are below the minimum, so width and height must each be held at the
    // limit: 4000 becomes 5200 and 2000 becomes 2800.
    window->resize(ui::twipsSize(4000, 2000));
    EXPECT_EQ(window->size(), ui::twipsSize(5200, 2800));
}

INSTANTIATE_TEST_SUITE_P(Locales, EditorDocumentSizesSignalStandard,
    testing::Values(regionalnumbers::German, regionalnumbers::Plain),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
