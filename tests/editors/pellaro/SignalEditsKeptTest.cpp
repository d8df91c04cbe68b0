#include "PellaroFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

#include <GridView.h>
#include <RegionalNumbers.h>
#include <SimulatorProgram.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleCase;
using regionalnumbers::LocaleScope;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file with one field of the named record's line replaced.
QByteArray withField(const QByteArray& file, const QByteArray& name, int field, const QByteArray& value)
{
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray& line : lines) {
        QList<QByteArray> fields = line.split('\t');
        if (fields.size() > field && fields[2] == name) {
            fields[field] = value;
            line = fields.join('\t');
        }
    }
    return lines.join('\n');
}

// The cellular tester of the simulator program on a pseudo-terminal, COM1 pointed at it, its
// table downloaded into a window as the user downloads it, under the locale of the case.
class DownloadedTable : public PellaroFixture, public testing::WithParamInterface<LocaleCase>
{
protected:
    void SetUp() override
    {
        QJsonObject config = Simulator_Sample(QStringLiteral("cellular-tester.json"));
        const QString block = config.value(QStringLiteral("signalStandards"))
                                  .toObject()
                                  .value(QStringLiteral("hexFile"))
                                  .toString();
        config.insert(
            QStringLiteral("signalStandards"), QJsonObject {{"hexFile", Simulator_Sample_Path(block)}});
        config.remove(QStringLiteral("traces"));
        simulator.start(config, QDir(files.path()));
        start();
        triggerMenu("mnuToolsQuery");
        ASSERT_NE(active(), nullptr);
        ASSERT_TRUE(active()->windowTitle().startsWith(QStringLiteral("Untitled(Query)")));
        // The user comes back to the window the progress dialog stood over.
        main->activateWindow();
        ASSERT_TRUE(testsupport::waitFor([this] { return main->isActiveWindow(); }));
    }

    void TearDown() override
    {
        PellaroFixture::TearDown();
        simulator.stop();
    }

    void selectStandard(const QString& name)
    {
        const grid::GridModel& list = active()->GridList().cells();
        for (int row = 1; row < list.rows(); ++row) {
            if (list.textMatrix(row, 1) == name) {
                clickListRow(*active(), row);
                return;
            }
        }
        FAIL() << "no standard " << name.toStdString();
    }

    // Double-clicks the sub-band cell, types into the entry box and ends it with Enter.
    void typeIntoBand(int row, int col, const QString& keys)
    {
        grid::GridView& bands = active()->GridBands();
        clickCell(bands, row, col);
        QTest::mouseDClick(
            bands.viewport(), Qt::LeftButton, {}, bands.visualRect(bands.cells().index(row, col)).center());
        ASSERT_TRUE(active()->txtEntry().isVisible());
        QTest::keyClick(&active()->txtEntry(), Qt::Key_A, Qt::ControlModifier);
        typeInto(active()->txtEntry(), keys);
        QTest::keyClick(&active()->txtEntry(), Qt::Key_Return);
        ASSERT_FALSE(active()->txtEntry().isVisible());
    }

    bool activeModified() const
    {
        const editorframe::DocumentSlots& documents = main->documentSlots();
        for (int slot = 1; slot <= documents.count(); ++slot) {
            if (documents.document(slot) == active())
                return documents.state(slot).Modified;
        }
        return false;
    }

    QString decimal(const char* number) const
    {
        return QString::fromLatin1(number).replace(u'.', GetParam().separator);
    }

    LocaleScope locale {GetParam().name};
    SimulatorProgram simulator;
};

using SubbandEditsSaved = DownloadedTable;

// Sub-band values typed in either form reach the table, the file, the modified flag and a reopened
// window; the file differs from the one saved before only in the two values typed.
TEST_P(SubbandEditsSaved, TypedSubbandValuesReachTheFileAndTheReopenedTable)
{
    const QString table = path(QStringLiteral("table1.sig"));
    user.queueFiles({table});
    triggerMenu("mnuFileSaveAs");
    ASSERT_EQ(active()->windowTitle(), table);
    ASSERT_FALSE(activeModified());
    const QByteArray before = contents(table);

    // The download shows its first standard: the user types into its sub-bands straight away.
    ASSERT_EQ(active()->GridDetails().cells().textMatrix(0, 1), "Cellular CDMA");
    ASSERT_GE(active()->GridBands().cells().rows(), 3);
    typeIntoBand(1, 1, decimal("826.5"));
    typeIntoBand(2, 1, QStringLiteral("836.5"));
    EXPECT_TRUE(activeModified());
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(activeModified());

    const QByteArray expected
        = withField(withField(before, "Cellular CDMA(A)", 3, "826.5"), "Cellular CDMA(B)", 3, "836.5");
    ASSERT_NE(expected, before) << "the fixture has the two sub-bands";
    EXPECT_EQ(contents(table), expected);
    const QDir kept(testsupport::artifactsDir());
    for (const auto& [name, bytes] : {std::pair {"before", before}, std::pair {"after", contents(table)}}) {
        QFile file(kept.filePath(
            QStringLiteral("subbands-%1-%2.sig").arg(QLatin1String(GetParam().name), QLatin1String(name))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    triggerMenu("mnuFileClose");
    user.queueFiles({table});
    triggerMenu("mnuFileOpen");
    ASSERT_EQ(active()->windowTitle(), table);
    selectStandard(QStringLiteral("Cellular CDMA"));
    EXPECT_EQ(active()->GridBands().cells().textMatrix(1, 1), decimal("826.5000"));
    EXPECT_EQ(active()->GridBands().cells().textMatrix(2, 1), decimal("836.5000"));
}

// A text that is no number leaves the sub-band's value as it was, and the cell shows that value
// again once it is left.
TEST_P(SubbandEditsSaved, ACellThatCannotTakeTheTextShowsItsValueAgain)
{
    selectStandard(QStringLiteral("Cellular CDMA"));
    const grid::GridModel& bands = active()->GridBands().cells();
    const QString shown = bands.textMatrix(1, 2);
    typeIntoBand(1, 2, QStringLiteral("."));
    clickCell(active()->GridBands(), 1, 1);
    EXPECT_EQ(bands.textMatrix(1, 2), shown);
}

INSTANTIATE_TEST_SUITE_P(Locales, SubbandEditsSaved,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

using SignalGridsRegional = DownloadedTable;

// The details and the sub-bands show every number in the user's form, a value typed with "." too
// once it is committed; the file keeps ".".
TEST_P(SignalGridsRegional, TheGridsShowTheUsersFormAndTheFileThePoint)
{
    selectStandard(QStringLiteral("Cellular CDMA"));
    const grid::GridModel& details = active()->GridDetails().cells();
    const grid::GridModel& bands = active()->GridBands().cells();
    EXPECT_EQ(details.textMatrix(4, 1), decimal("825.0300"));
    EXPECT_EQ(bands.textMatrix(1, 1), decimal("825.0300"));
    EXPECT_EQ(bands.textMatrix(1, 3), "1");

    clickCell(active()->GridDetails(), 8, 1);
    typeInto(active()->GridDetails(), QStringLiteral("1"));
    typeInto(active()->txtEntry(), QStringLiteral(".5"));
    QTest::keyClick(&active()->txtEntry(), Qt::Key_Return);
    clickCell(active()->GridDetails(), 9, 1);
    EXPECT_EQ(details.textMatrix(8, 1), decimal("1.5000"));
    typeIntoBand(2, 2, QStringLiteral("882.75"));
    clickCell(active()->GridBands(), 2, 1);
    EXPECT_EQ(bands.textMatrix(2, 2), decimal("882.7500"));

    main->resize(1000, 640);
    active()->showMaximized();
    ASSERT_TRUE(main->grab().save(
        QDir(testsupport::artifactsDir())
            .filePath(QStringLiteral("pellaro-numbers-%1.png").arg(QLatin1String(GetParam().name)))));

    const QString saved = path(QStringLiteral("saved.sig"));
    user.queueFiles({saved});
    triggerMenu("mnuFileSaveAs");
    const QByteArray file = contents(saved);
    EXPECT_TRUE(file.contains("Cellular CDMA\t825.03\t870.03\t1\t666\t1.5\t")) << file.toStdString();
    EXPECT_TRUE(file.contains("Cellular CDMA(B)\t835.02\t882.75\t")) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, SignalGridsRegional,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
