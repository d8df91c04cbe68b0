#include "../shell/ShellFixture.h"
#include "SmithEndToEndFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTest>
#include <QToolButton>

#include <ProgramSettings.h>
#include <frmNewPESmith.h>
#include <frmSmithVal.h>

namespace {

// The sample instrument's current sweep: 130 points from 1000 to 2000 MHz with a 1 MHz
// minimum step, so most points lie between two steps.
constexpr int SweepPoints = 130;

double pointFrequency(int point)
{
    return 1000.0 + point * 1000.0 / (SweepPoints - 1);
}

// The frequency as a text with decimals decimals, trailing zeros dropped down to two.
QString frequencyText(int point, int decimals)
{
    QString text = QString::number(pointFrequency(point), 'f', decimals);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    return text;
}

// The first column of the rows after the column header.
QStringList frequencyColumn(const QString& exported)
{
    const QStringList lines = exported.split(QStringLiteral("\r\n"));
    QStringList column;
    bool inRows = false;
    for (const QString& line : lines) {
        if (inRows && !line.isEmpty())
            column << line.section(QLatin1Char('\t'), 0, 0);
        inRows = inRows || line.startsWith(QStringLiteral("Frequency("));
    }
    return column;
}

QStringList expectedColumn(int decimals)
{
    QStringList column;
    for (int point = 0; point < SweepPoints; ++point)
        column << frequencyText(point, decimals);
    return column;
}

// A user captures the sample instrument's current sweep, exports it, copies it as a table and
// reads its points in the Smith chart.
class ExportedFrequenciesExact : public SmithWindowEndToEnd
{
protected:
    void SetUp() override
    {
        SmithWindowEndToEnd::SetUp();
        QJsonObject config = Simulator_Sample(QStringLiteral("family23.json"));
        for (const char* sample : {"feeder-a.hex", "sector-2.hex"})
            QFile::copy(Simulator_Sample_Path(QString::fromLatin1(sample)),
                folder.filePath(QString::fromLatin1(sample)));
        simulator.start(config, QDir(folder.path()));
        main->menus().mnuCaptureCurrentPlottoScreen->trigger();
        ASSERT_TRUE(testsupport::waitFor([this] { return main->ActiveForm() != nullptr; }));
    }
    void TearDown() override
    {
        Clipboard_Format = 0;
        if (frmSmithVal* box = frmSmithVal::loaded())
            delete box;
        SmithWindowEndToEnd::TearDown();
    }
};

TEST_F(ExportedFrequenciesExact, SpreadsheetFileAndTableCopyHoldEveryPointsOwnFrequency)
{
    const QString path = folder.filePath(QStringLiteral("feeder-a.txt"));
    user.queueFiles({path});
    choose(
        *main, {main->menus().mnuFile, main->menus().mnuFileExport}, main->menus().mnuFileExportSpreadsheet);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(frequencyColumn(QString::fromLatin1(file.readAll())), expectedColumn(6));

    Clipboard_Format = 1;
    choose(*main, {main->menus().mnuEdit}, main->menus().mnuEditCopy);
    EXPECT_EQ(frequencyColumn(QApplication::clipboard()->text()), expectedColumn(6));
}

TEST_F(ExportedFrequenciesExact, SmithValuesStepThroughEveryPointsOwnFrequency)
{
    choose(*main, {main->menus().mnuTools}, main->menus().mnuToolsSmith);
    ASSERT_TRUE(testsupport::waitFor([this] { return qobject_cast<frmNewPESmith*>(main->ActiveForm()); }));
    auto* smith = qobject_cast<frmNewPESmith*>(main->ActiveForm());
    const chart::SmithChartModel& model = smith->Pesmith->model();
    const QPoint point = smith->Pesmith->impedanceToPixel(model.XData(0, 0), model.YData(0, 0))->toPoint();
    QTest::mouseClick(smith->Pesmith, Qt::LeftButton, {}, point);
    frmSmithVal* box = frmSmithVal::loaded();
    ASSERT_NE(box, nullptr);
    // The sweep's first points lie close together on the chart: the click may land on a later one.
    for (int shown = box->LbDataPt->text().toInt(); shown > 1; --shown)
        QTest::mouseClick(box->UpDown2Down, Qt::LeftButton);

    QStringList shown;
    for (int point = 0; point < SweepPoints; ++point) {
        if (point > 0)
            QTest::mouseClick(box->UpDown2Up, Qt::LeftButton);
        EXPECT_EQ(box->LbDataPt->text(), QString::number(point + 1));
        shown << box->txtFreq->text();
    }
    EXPECT_EQ(shown, expectedColumn(3));
}

} // namespace
