/*
 * Opens the main program's help from the menus, with F1 and through HelpFile directly, and checks
 * which page and which tab the help window shows. The fixture points HelpFile at the built help
 * file before the main window starts. The tests then find the help window, its page and its
 * pictures through that same path, so it has to stay set until the window is closed.
 */
#include "../shell/ShellFixture.h"

#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResult>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <FrmDownloadDialogKV6.h>
#include <HelpFile.h>
#include <HelpViewer.h>
#include <HelpWindow.h>
#include <MainMenus.h>
#include <ProgramHelp.h>
#include <frmCapTrace.h>
#include <frmSettings.h>

namespace {

// The shown page is compared as a whole address, so the help file's namespace has to match as well
// as the page name.
QString page(const char* file)
{
    return QStringLiteral("qthelp://suite.tallyra.tallyra/doc/") + QLatin1String(file);
}

// The main program with its help file built beside the programs.
class TallyraHelpViewer : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        HelpFile::setPath(QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QStringLiteral("kvtl32.hlp")));
        // The tab is set through a static function, not on a dialog, so it is put back to the
        // first one for every test.
        frmSettings::set_selected_tab(0);
        startMain();
    }
    void TearDown() override
    {
        // The window is looked up by the help path, so it must be closed before the path is
        // cleared.
        testsupport::closeHelp(HelpFile::path());
        HelpFile::setPath(QString());
        ShellTest::TearDown();
    }

    // Both helpers are static so that callbacks without a captured fixture, such as the one given
    // to whileModalShown, can call them.
    static ui::HelpViewer* viewer() { return ui::ShownHelp(HelpFile::path()); }
    static QString shownPage() { return testsupport::shownHelpPage(HelpFile::path()); }
};

TEST_F(TallyraHelpViewer, ContentsShowsTheContentsPageInOneReusedWindow)
{
    MainMenus& m = main_->menus();
    choose(*main_, {m.mnuHelp}, m.mnuHelpContents);
    ASSERT_EQ(shownPage(), page("index.html"));
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_EQ(viewer()->windowTitle(), QStringLiteral("Tallyra Help"));
    EXPECT_EQ(viewer()->navigation()->currentIndex(), 0);
    testsupport::keepHelpPicture(HelpFile::path(), "help-contents.png");

    // Topic 34 is shown between the two choices, so the contents page at the end must come from
    // the menu and not be left over from before. The equal pointers show that closing the window
    // keeps the object for the next use.
    ui::HelpViewer* first = viewer();
    first->close();
    HelpFile::show(34);
    choose(*main_, {m.mnuHelp}, m.mnuHelpContents);
    EXPECT_EQ(viewer(), first);
    EXPECT_EQ(shownPage(), page("index.html"));
}

TEST_F(TallyraHelpViewer, SearchForHelpOnOpensTheIndexWhereTheUserLooksUpAWord)
{
    MainMenus& m = main_->menus();
    choose(*main_, {m.mnuHelp}, m.mnuHelpSearch);
    ASSERT_NE(viewer(), nullptr);
    ASSERT_TRUE(viewer()->isVisible());
    EXPECT_EQ(viewer()->navigation()->currentIndex(), 1);
    EXPECT_TRUE(viewer()->indexFilter()->text().isEmpty());

    auto* index = viewer()->findChild<QHelpIndexWidget*>();
    // The index may fill after the window appears; a word typed while it has no rows would have
    // nothing to select.
    ASSERT_TRUE(testsupport::waitFor([index] { return index->model()->rowCount() > 0; }));
    viewer()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer()));
    QTest::keyClicks(viewer()->indexFilter(), QStringLiteral("distance"));
    ASSERT_TRUE(testsupport::waitFor([index] { return index->currentIndex().isValid(); }));
    testsupport::keepHelpPicture(HelpFile::path(), "help-search.png");
    // Return opens the entry that the typed word made current, which is why the test first waits
    // for a valid current index.
    QTest::keyClick(viewer()->indexFilter(), Qt::Key_Return);
    EXPECT_EQ(shownPage(), page("34.html"));
}

TEST_F(TallyraHelpViewer, TheSearchTabFindsPagesByTheirText)
{
    HelpFile::search(QString());
    viewer()->navigation()->setCurrentIndex(2);
    auto* query = viewer()->findChild<QHelpSearchQueryWidget*>();
    auto* engine = viewer()->findChild<QHelpSearchEngine*>();
    ASSERT_NE(query, nullptr);
    ASSERT_NE(engine, nullptr);
    // The pages are indexed in the background; the user searches again until they are.
    ASSERT_TRUE(testsupport::waitFor([&] {
        // Every try starts a new search and gives it 200 ms. A search begun before the pages are
        // indexed may stay empty, so waiting longer on a single one would not do.
        query->setSearchInput(QStringLiteral("baud"));
        engine->search(query->searchInput());
        return testsupport::waitFor([engine] { return engine->searchResultCount() > 0; }, 200);
    }));
    EXPECT_EQ(engine->searchResults(0, 1).first().url().toString(), page("28.html"));
    testsupport::keepHelpPicture(HelpFile::path(), "help-fulltext.png");
}

TEST_F(TallyraHelpViewer, F1OnTheDefaultPlotSettingsTabShowsItsPage)
{
    MainMenus& m = main_->menus();
    // The menu choice does not return while the modal dialog is open, so the checks run in the
    // second callback. The result tells whether the dialog appeared at all; without testing it,
    // the checks could be left out unnoticed.
    const bool shown
        = whileModalShown<frmSettings>([&] { choose(*main_, {m.mnuSettings}, m.mnuSettingsDefaultPlot); },
            [](frmSettings& dialog) {
                QTest::keyClick(&dialog, Qt::Key_F1);
                EXPECT_EQ(shownPage(), page("29.html"));
                // Help asked for from a modal dialog takes input above it.
                EXPECT_EQ(viewer()->windowModality(), Qt::ApplicationModal);
                // The viewer is application modal here, so it has to go before the dialog can take
                // input again.
                viewer()->close();
            });
    EXPECT_TRUE(shown);
}

TEST_F(TallyraHelpViewer, F1InTheCaptureDialogsShowsTheCapturePage)
{
    FrmDownloadDialogKV6 download(main_);
    frmCapTrace plotNumbers(main_);
    for (QDialog* dialog : std::initializer_list<QDialog*> {&download, &plotNumbers}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_F1);
        EXPECT_EQ(shownPage(), page("19.html")) << dialog->objectName().toStdString();
        // Viewer and dialog are both put away so that the next dialog can become the active window
        // and receive F1.
        viewer()->close();
        dialog->hide();
    }
}

TEST_F(TallyraHelpViewer, ATopicWithoutAPageShowsTheContentsPage)
{
    // The call reports success for a topic without a page, so its result does not tell whether the
    // topic exists.
    EXPECT_TRUE(HelpFile::show(99));
    EXPECT_EQ(shownPage(), page("index.html"));
}

} // namespace
