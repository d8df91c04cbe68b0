/*
 * Finds the help window of a help file anew on every call through ui::ShownHelp, to tell its page,
 * close it or save its picture.
 */
#include "HelpWindow.h"

#include "TestSupport.h"

#include <QDir>
#include <QHelpContentWidget>
#include <QTest>

#include <HelpViewer.h>
#include <ProgramHelp.h>
#include <gtest/gtest.h>

namespace testsupport {

QString shownHelpPage(const QString& helpFile)
{
    const ui::HelpViewer* viewer = ui::ShownHelp(helpFile);
    return viewer && viewer->isVisible() ? viewer->currentPage().toString() : QString();
}

void closeHelp(const QString& helpFile)
{
    if (ui::HelpViewer* viewer = ui::ShownHelp(helpFile))
        viewer->close();
}

void keepHelpPicture(const QString& helpFile, const char* picture)
{
    ui::HelpViewer* viewer = ui::ShownHelp(helpFile);
    // A failed ASSERT leaves only this function; the calling test goes on with the failure
    // recorded.
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    // The contents are read in the background.
    auto* contents = viewer->findChild<QHelpContentWidget*>();
    // Grabbed before the first row arrives, the picture could show an empty contents list.
    ASSERT_TRUE(waitFor([contents] { return contents->model()->rowCount() > 0; }));
    EXPECT_TRUE(viewer->grab().save(QDir(artifactsDir()).filePath(QLatin1String(picture))));
}

} // namespace testsupport
