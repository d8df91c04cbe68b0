#include "DatabaseFixture.h"

#include <QRadioButton>
#include <QTest>

#include <BusNames.h>
#include <DatabaseOpen.h>
#include <GraphWindowFactory.h>
#include <Launcher.h>
#include <Msgboxfrm.h>
#include <TraceStore.h>
#include <VirtualDisplay.h>

namespace {

// The main program's windows here, the real server as a program of its own showing its browser
// on an X display of the test's own, where the test is the user at the keyboard.
class DatabaseEndToEnd : public DatabaseTest
{
protected:
    // A graph window of one trace under that caption, stored with File > Save Plot to Database
    // into the last session.
    void storeThroughMenu(const QString& caption)
    {
        frmNewPEGraph* window = App_Main::ShowNewGraphWindow(1, 1);
        window->setWindowTitle(caption);
        frmDbSelect* dialog = choose(main_->menus().mnuFile, main_->menus().mnuSaveToDB);
        ASSERT_TRUE(dialog);
        clickEntry(dialog, 2);
        QTest::mouseClick(dialog->optAppend, Qt::LeftButton);
        dialog->cboOperator->lineEdit()->clear();
        QTest::keyClicks(dialog->cboOperator->lineEdit(), QStringLiteral("Ann"));
        clickOk(dialog);
        ASSERT_FALSE(dialog->isVisible()) << testsupport::joined(shownTexts());
    }
    // The captions of the graph windows opened after the first skip ones.
    static QStringList captionsAfter(qsizetype skip)
    {
        QStringList captions;
        for (const TraceWindow* window : graphWindows().mid(skip))
            captions << window->windowTitle();
        return captions;
    }
    bool opensWindows(qsizetype skip, const QStringList& captions) const
    {
        return testsupport::waitFor(
            [&] { return captionsAfter(skip) == captions; }, testsupport::ServerStartMs);
    }

    testsupport::VirtualDisplay display_;
};

TEST_F(DatabaseEndToEnd, StoreBrowseDisplayAndExit)
{
    ASSERT_TRUE(display_.isRunning());
    const testsupport::ChildrenOnDisplay onDisplay(display_);
    sayFarewellOnClose();
    createWithSession(pathOf(QStringLiteral("site.MDB")));
    const qint64 server = bus_.ownerPid(harnel::bus::ServiceName);
    ASSERT_NE(server, 0);

    fillReturnLoss(1);
    storeThroughMenu(QStringLiteral("Mast A"));
    Public_Trace_Mag[0][0] = -2;
    storeThroughMenu(QStringLiteral("Mast B"));
    const qsizetype stored = graphWindows().size();

    // The store shows the server's browser on the last session.
    const qulonglong browser = display_.waitForWindow(QStringLiteral("Korvane Database"));
    ASSERT_NE(browser, 0u);
    ASSERT_TRUE(display_.focus(browser));
    ASSERT_TRUE(display_.keys({QStringLiteral("alt+d")}));
    // The browser stands on the record stored last.
    ASSERT_TRUE(opensWindows(stored, {QStringLiteral("Mast B")}))
        << testsupport::joined(captionsAfter(stored));

    // The focus stays in the browser's first box; backwards past Delete, Find, Edit and Display
    // lies Display ALL.
    ASSERT_TRUE(display_.keys(QStringList(5, QStringLiteral("shift+Tab")) << QStringLiteral("space")));
    EXPECT_TRUE(
        opensWindows(stored, {QStringLiteral("Mast B"), QStringLiteral("Mast A"), QStringLiteral("Mast B")}))
        << testsupport::joined(captionsAfter(stored));
    EXPECT_TRUE(display_.saveScreen(testsupport::artifactsDir() + QStringLiteral("/database-browser.png")));

    // The displayed plots are not saved: the user answers "No to All".
    answerSaveChangesWith(&Msgboxfrm::CmdNoToAll);
    ::choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileExit);
    EXPECT_TRUE(main_->hasEnded());
    EXPECT_TRUE(
        testsupport::waitFor([server] { return !launcher::programRuns(server); }, testsupport::ServerEndMs));
}

} // namespace
