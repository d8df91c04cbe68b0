/*
 * Builds what the window tests share: a fresh database file in a temporary folder, sessions and
 * plots in it, the form opened on it, and helpers that read back what the form shows. Plots are
 * stored through the database object, then their descriptive columns are filled in by SQL on the
 * same file. showForm sets browser_, so it has to run before browser, position or recordCount is
 * used.
 */
#include "WindowsTestBase.h"

#include "HeaderRecord.h"
#include "KVDBMain.h"
#include "PlotObjects.h"
#include "StorageFixtures.h"

#include <QSqlQuery>
#include <QTest>

// The callback writes to endRequests_, which is declared ahead of windows_ and so is set up before
// it and outlives it.
HarnelWindowsTest::HarnelWindowsTest()
    : windows_([this] { ++endRequests_; })
    , db_(std::make_shared<harnel::KVDatabase>())
{
    // The default locale belongs to the whole process. previousLocale_ took the old one when the
    // members were built, before this line, and the destructor puts it back.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    windows_.SetProductCaptions();
    EXPECT_EQ(db_->CreateDb(folder_.filePath(QStringLiteral("browse.MDB"))), -1);
}

HarnelWindowsTest::~HarnelWindowsTest()
{
    QLocale::setDefault(previousLocale_);
}

QString HarnelWindowsTest::pointsOf(qint32 plotID)
{
    return QStringLiteral("points of ") + QString::number(plotID);
}

// Each plot is stored first and then updated by its number. A null string is written as SQL NULL,
// while an empty string that is not null stays an empty text.
qint32 HarnelWindowsTest::addSession(
    const QList<PlotFields>& plots, const QString& sessionOperator, const QString& sessionDescription)
{
    const qint32 session = db_->NewCapture();
    // Store is given no session number, so the new session is loaded before any plot is stored.
    db_->LoadCapture(session);
    execute(QStringLiteral("UPDATE Captures SET Operator = ?, Description = ? WHERE CaptureID = ?"),
        {sessionOperator.isNull() ? QVariant() : sessionOperator,
            sessionDescription.isNull() ? QVariant() : sessionDescription, session});
    for (const PlotFields& fields : plots) {
        harnel::Plot plot;
        plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer();
        // The text must name the number the plot is about to get, taken as the highest one plus 1.
        // On an empty table Max gives NULL, toInt makes it 0, and the text is "points of 1".
        plot.PointsBuffer = pointsOf(value(QStringLiteral("SELECT Max(PlotID) FROM Plots")).toInt() + 1);
        EXPECT_EQ(db_->Store(plot), QStringLiteral("True"));
        // Read again after the store, the highest number is that of the plot just added.
        const qint32 plotID = value(QStringLiteral("SELECT Max(PlotID) FROM Plots")).toInt();
        const auto text = [](const QString& t) { return t.isNull() ? QVariant() : QVariant(t); };
        execute(
            QStringLiteral("UPDATE Plots SET Site = ?, Description = ?, TX = ?, MainTitle = ?, SubTitle = ?, "
                           "Sector = ?, Feed = ?, RX = ?, BaseLine = ? WHERE PlotID = ?"),
            {text(fields.site), text(fields.caption), fields.tx, text(fields.mainTitle),
                text(fields.subTitle), text(fields.sector), text(fields.feed), fields.rx, fields.baseline,
                plotID});
    }
    return session;
}

QList<qint32> HarnelWindowsTest::plotsOf(qint32 captureID) const
{
    QSqlQuery query(db_->file()->database());
    query.prepare(QStringLiteral("SELECT PlotID FROM Plots WHERE CaptureID = ? ORDER BY PlotID"));
    query.addBindValue(captureID);
    EXPECT_TRUE(query.exec());
    QList<qint32> numbers;
    while (query.next())
        numbers.append(query.value(0).toInt());
    return numbers;
}

// Binds the values to the question marks in order and returns the first column of the first row,
// or an invalid QVariant when there is no row.
QVariant HarnelWindowsTest::value(const QString& sql, const QList<QVariant>& values) const
{
    QSqlQuery query(db_->file()->database());
    EXPECT_TRUE(query.prepare(sql)) << sql.toStdString();
    for (const QVariant& each : values)
        query.addBindValue(each);
    EXPECT_TRUE(query.exec()) << sql.toStdString();
    return query.next() ? query.value(0) : QVariant();
}

void HarnelWindowsTest::execute(const QString& sql, const QList<QVariant>& values) const
{
    QSqlQuery query(db_->file()->database());
    EXPECT_TRUE(query.prepare(sql)) << sql.toStdString();
    for (const QVariant& each : values)
        query.addBindValue(each);
    EXPECT_TRUE(query.exec()) << sql.toStdString();
}

harnel::windows::frmPlotData* HarnelWindowsTest::showForm(bool running, const QVariant& plotType)
{
    harnel::windows::KVDBMain::ShowForm(db_, running, plotType);
    browser_ = frame().activeBrowser();
    return browser_;
}

// The file lies in the same temporary folder as the fixture's own, so the name must differ from
// browse.MDB.
std::shared_ptr<harnel::KVDatabase> HarnelWindowsTest::otherDatabase(const QString& name)
{
    auto other = std::make_shared<harnel::KVDatabase>();
    EXPECT_EQ(other->CreateDb(folder_.filePath(name)), -1);
    other->LoadCapture(other->NewCapture());
    harnel::Plot plot;
    plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer();
    EXPECT_EQ(other->Store(plot), QStringLiteral("True"));
    return other;
}

// Gives -1 when the navigator has no record set, where recordCount gives 0.
qint32 HarnelWindowsTest::position() const
{
    const datacontrol::RecordSet* records = browser_->dtaPlots->Recordset();
    return records ? records->AbsolutePosition() : -1;
}

qint32 HarnelWindowsTest::recordCount() const
{
    const datacontrol::RecordSet* records = browser_->dtaPlots->Recordset();
    return records ? records->RecordCount() : 0;
}

// On a hidden or disabled button the assertions return before the click is sent; the calling test
// still continues.
void HarnelWindowsTest::click(QPushButton* button)
{
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList HarnelWindowsTest::messageTexts() const
{
    QStringList texts;
    for (const ui::ShownMessage& message : ui_.messages())
        texts.append(message.text);
    return texts;
}
