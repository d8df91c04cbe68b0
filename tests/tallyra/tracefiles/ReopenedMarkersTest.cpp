#include "../graph/ToolbarMarkers.h"
#include "DatabaseFixture.h"

#include <QFile>

#include <MainMenus.h>
#include <Numbers.h>
#include <frmNewPEGraph.h>

namespace {

// The shipped analyser sweep, copied into the test's folder, saved and reopened through the
// program's menus; its markers exported as text and stored in a database.
class ReopenedMarkersExportTheirFrequency : public DatabaseTest
{
protected:
    frmNewPEGraph* openThroughMenu(const QString& path)
    {
        ui_.queueFiles({path});
        ::choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
        return qobject_cast<frmNewPEGraph*>(main_->ActiveForm());
    }
    QString exportThroughMenu()
    {
        const QString path = pathOf(QStringLiteral("sweep.txt"));
        ui_.queueFiles({path});
        ::choose(*main_, {main_->menus().mnuFile, main_->menus().mnuFileExport},
            main_->menus().mnuFileExportSpreadsheet);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    void storeThroughMenu()
    {
        frmDbSelect* dialog = choose(main_->menus().mnuFile, main_->menus().mnuSaveToDB);
        ASSERT_TRUE(dialog);
        clickEntry(dialog, 2);
        QTest::keyClicks(dialog->cboOperator->lineEdit(), QStringLiteral("Ann"));
        clickOk(dialog);
        ASSERT_FALSE(dialog->isVisible()) << testsupport::joined(shownTexts());
    }
    // The x value that the window's trace has at marker n's point, as the text and the store
    // write a number.
    static QString shownX(frmNewPEGraph& window, int n)
    {
        const qint16 point = window.DereferenceMarker(static_cast<qint16>(n));
        return text::numberText(window.traces().Local_Trace_Freq[0][static_cast<std::size_t>(point)]);
    }
};

TEST_F(ReopenedMarkersExportTheirFrequency, InTheTextExportAndTheDatabaseStore)
{
    const QString path = pathOf(QStringLiteral("sweep.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/analyser-sweep.dat"), path));
    frmNewPEGraph* window = openThroughMenu(path);
    ASSERT_NE(window, nullptr) << testsupport::joined(shownTexts());
    ASSERT_TRUE(markersOnFromTheToolbar(*main_, 4));
    ::choose(*main_, {main_->menus().mnuTools, main_->menus().mnuMarkerPeak}, main_->menus().mnuMpeak[3]);
    ::choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileSave);
    ::choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileClose);
    ASSERT_TRUE(testsupport::waitFor([this] { return main_->ActiveForm() == nullptr; }));

    window = openThroughMenu(path);
    ASSERT_NE(window, nullptr) << testsupport::joined(shownTexts());
    EXPECT_EQ(shownX(*window, 3), QStringLiteral("150")) << "the peak stands at 150 MHz";

    // M1 and M2 come on where their points lie, M3 at the peak it was moved to, M4 as switched on.
    const QString exported = exportThroughMenu();
    for (int n = 1; n <= 4; ++n) {
        const QString line = QStringLiteral("Marker %1 Freq:  %2\r\n").arg(n).arg(shownX(*window, n));
        EXPECT_TRUE(exported.contains(line)) << line.toStdString() << " in\n" << exported.toStdString();
    }

    const harnel::client::Object database = createWithSession(pathOf(QStringLiteral("site.MDB")));
    storeThroughMenu();
    const QStringList lines = headerLinesOf(loadRecord(database, 1));
    ASSERT_GE(lines.size(), 25) << testsupport::joined(lines);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(lines[20 + n], shownX(*window, n)) << "marker " << n;
}

} // namespace
