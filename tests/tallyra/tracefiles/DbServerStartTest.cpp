#include "DatabaseFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTest>

#include <DatabaseServer.h>
#include <Launcher.h>
#include <StatusPanels.h>
#include <TestSupport.h>

namespace {

const QString NoServer = QStringLiteral("Sorry, unable to find Database Application");

enum class Outcome
{
    Opens,
    SaysNoServer,
    // The user gave up waiting: nothing more to say.
    Quiet,
};

// A stand-in for the server program, as a shell script that writes its process id first.
struct ServerProgram
{
    const char* name;
    // What the script does once its id is written; HARNEL is the real server's path.
    const char* body;
    // How long the client waits for it; 0: the program's own bound.
    int boundMs;
    // The user presses Cancel once the progress shows.
    bool cancels;
    Outcome outcome;
    // The wait lasts long enough for the status-bar clock to tick (once a second).
    bool longWait;
};

void PrintTo(const ServerProgram& program, std::ostream* os)
{
    *os << program.name;
}

// File > Database with no server on the bus: the program starts one and waits for it to take its
// name. Meanwhile a probe plays the user and the clock: it notes what the windows do.
class DatabaseServerStartKeepsTheWindowAlive : public DatabaseTest,
                                               public ::testing::WithParamInterface<ServerProgram>
{
protected:
    void TearDown() override
    {
        probe_.stop();
        if (const qint64 pid = startedPid())
            launcher::endProgram(pid);
        DatabaseTest::TearDown();
    }

    void useServer(const ServerProgram& program)
    {
        const QString path = pathOf(QStringLiteral("harnel-%1").arg(QLatin1String(program.name)));
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\n%2\n")
                         .arg(pidFile(),
                             QString::fromLatin1(program.body)
                                 .replace(QStringLiteral("HARNEL"), QStringLiteral(HARNEL_PROGRAM)))
                         .toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Database::SetServer(
            bus_.connection(), path, program.boundMs > 0 ? program.boundMs : harnel::client::ServerStartMs);
    }

    // Chooses File > Database and returns once the command has ended; the probe runs meanwhile
    // and presses Cancel when the user would.
    void chooseDatabase(bool cancels)
    {
        Status_Time_Panel->clear();
        Status_Time_Panel->installEventFilter(&paints_);
        main_->menuBar()->installEventFilter(&paints_);
        QObject::connect(&probe_, &QTimer::timeout, &probe_, [this, cancels] {
            fileMenuShownMeanwhile_ = fileMenuShownMeanwhile_ || main_->menus().mnuFile->isVisible();
            main_->menuBar()->update();
            QProgressDialog* progress = shownProgress();
            if (!progress)
                return;
            sawProgress_ = true;
            if (!savedProgress_) {
                savedProgress_ = true;
                progress->grab().save(testsupport::artifactsDir() + QStringLiteral("/db-server-start.png"));
            }
            if (cancels && !cancelled_) {
                cancelled_ = true;
                QPushButton* cancel = progress->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        probe_.start(50);
        QElapsedTimer took;
        took.start();
        ::choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuDatabase);
        tookMs_ = took.elapsed();
        probe_.stop();
        Status_Time_Panel->removeEventFilter(&paints_);
        main_->menuBar()->removeEventFilter(&paints_);
    }

    static QProgressDialog* shownProgress()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("ServerStartProgress") && window->isVisible())
                return qobject_cast<QProgressDialog*>(window);
        }
        return nullptr;
    }

    QString pidFile() const { return pathOf(QStringLiteral("started.pid")); }
    qint64 startedPid() const { return testsupport::fileBytes(pidFile()).trimmed().toLongLong(); }

    // Counts the paint events of the widgets it watches.
    class PaintCount : public QObject
    {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++painted[watched];
            return false;
        }
        std::map<QObject*, int> painted;
    };

    QTimer probe_;
    PaintCount paints_;
    qint64 tookMs_ = 0;
    bool sawProgress_ = false;
    bool savedProgress_ = false;
    bool cancelled_ = false;
    bool fileMenuShownMeanwhile_ = false;
};

TEST_P(DatabaseServerStartKeepsTheWindowAlive, EndsWhenTheServerIsThereHasEndedOrIsGivenUp)
{
    const ServerProgram program = GetParam();
    useServer(program);
    chooseDatabase(program.cancels);

    frmDbSelect* dialog = Database::Database_Select();
    if (program.outcome == Outcome::Opens) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
    } else {
        EXPECT_EQ(dialog, nullptr);
        EXPECT_TRUE(testsupport::waitFor([this] { return !launcher::programRuns(startedPid()); }))
            << "a program given up on is ended";
    }
    const QStringList said
        = program.outcome == Outcome::SaysNoServer ? QStringList {NoServer} : QStringList {};
    EXPECT_EQ(shownTexts(), said) << "said once, as soon as the wait has ended";
    EXPECT_EQ(cancelled_, program.cancels);
    if (program.boundMs > 0 && !program.cancels) {
        EXPECT_GE(tookMs_, program.boundMs);
    }
    EXPECT_LT(tookMs_, (program.boundMs > 0 && !program.cancels ? program.boundMs : 0) + 15000)
        << "the wait ends at once";
    EXPECT_FALSE(fileMenuShownMeanwhile_) << "the menu that chose the command has gone";
    if (program.longWait) {
        EXPECT_TRUE(sawProgress_) << "a long wait shows its progress";
        EXPECT_FALSE(Status_Time_Panel->text().isEmpty()) << "the status-bar clock went on";
        EXPECT_GT(paints_.painted[Status_Time_Panel.data()], 0);
        EXPECT_GT(paints_.painted[main_->menuBar()], 1) << "the menu bar is drawn meanwhile";
    }
    EXPECT_FALSE(QApplication::overrideCursor()) << "the hourglass has gone";
}

INSTANTIATE_TEST_SUITE_P(Servers, DatabaseServerStartKeepsTheWindowAlive,
    ::testing::Values(ServerProgram {"exitsAtOnce", "exit 3", 0, false, Outcome::SaysNoServer, false},
        ServerProgram {"neverTakesItsName", "exec sleep 600", 3000, false, Outcome::SaysNoServer, true},
        ServerProgram {"neverTakesItsNameTillCancel", "exec sleep 600", 0, true, Outcome::Quiet, false},
        ServerProgram {"takesItLate", "sleep 2\nexec 'HARNEL'", 0, false, Outcome::Opens, true}),
    [](const ::testing::TestParamInfo<ServerProgram>& info) { return std::string(info.param.name); });

} // namespace
