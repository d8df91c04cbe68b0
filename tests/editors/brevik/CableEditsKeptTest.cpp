#include "BrevikFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <EditorInstrument.h>
#include <GridTyping.h>
#include <GridView.h>
#include <PtySimulator.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleCase;
using regionalnumbers::LocaleScope;

QString decimal(const char* number, const LocaleCase& locale)
{
    return QString::fromLatin1(number).replace(u'.', locale.separator);
}

// An instrument of the old platform holding no cable, as the simulator program on a
// pseudo-terminal with COM1 pointed at it, under the locale of the case.
class QueriedListUploads : public BrevikFrame, public testing::WithParamInterface<LocaleCase>
{
protected:
    void SetUp() override
    {
        BrevikFrame::SetUp();
        ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
            {{"model", "KV2310"}, {"firmware", "3.20"}, {"pacing", true}}))
            << simulator.error().toStdString();
        start();
    }

    QString label() const { return active()->findChild<QLabel*>("Label1")->text(); }

    // The active list saved through File > Save As, kept in the artifacts for people to compare.
    QByteArray savedAs(const QString& name)
    {
        const QString list
            = QDir(testsupport::artifactsDir()).filePath(name.arg(QLatin1String(GetParam().name)));
        QFile::remove(list);
        user.queueFiles({list});
        triggerMenu("mnuFileSaveAs");
        return testsupport::fileBytes(list);
    }

    LocaleScope locale {GetParam().name};
    testsupport::PtySimulator simulator;
};

// The queried list's rows hold zeros where the instrument has no cable: they are no cables, so
// the one cable typed into the list goes up and comes back on the next query.
TEST_P(QueriedListUploads, TheCableTypedIntoTheQueriedListGoesUpAndComesBack)
{
    triggerMenu("mnuToolsQuery");
    ASSERT_EQ(editortests::lastMessage(user), "Cable query completed!") << editortests::allMessages(user);
    brevik::frmDocument* queried = active();
    ASSERT_EQ(queried->sheet().layout(), brevik::ListLayout::Old);
    EXPECT_EQ(queried->sheet().cells().textMatrix(2, 2), decimal("0.000", GetParam()));
    EXPECT_EQ(label(), "Total:  0 cables");

    const QByteArray before = savedAs(QStringLiteral("queried-before-%1.lst"));

    editortests::typeIntoCell(queried->grid(), 1, 1, QStringLiteral("RG213 Test"));
    editortests::typeIntoCell(queried->grid(), 1, 2, decimal("0.66", GetParam()));
    editortests::typeIntoCell(queried->grid(), 1, 3, QStringLiteral("0.2"));
    EXPECT_EQ(label(), "Total:  1 cables");
    const QByteArray after = savedAs(QStringLiteral("queried-after-%1.lst"));
    EXPECT_TRUE(after.contains("[RG213 Test]\r\nPropagationVelocity= .66\r\n")) << after.toStdString();
    EXPECT_NE(before, after);
    const qsizetype told = user.messages().size();
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(user.messages().size(), told + 1) << editortests::allMessages(user);
    EXPECT_EQ(editortests::lastMessage(user), "Cable upload completed!");

    triggerMenu("mnuToolsQuery");
    ASSERT_NE(active(), queried);
    const grid::GridModel& back = active()->sheet().cells();
    EXPECT_EQ(back.textMatrix(1, 1), "RG213 Test");
    EXPECT_EQ(back.textMatrix(1, 2), decimal("0.660", GetParam()));
    EXPECT_EQ(back.textMatrix(1, 3), decimal("0.200", GetParam()));
    EXPECT_EQ(back.textMatrix(2, 1), "");
}

// A named cable the instrument cannot take is refused before anything is sent, with its reason
// alone: the cable connection is not to blame.
TEST_P(QueriedListUploads, ARefusedCableIsToldOnceAndNothingElse)
{
    triggerMenu("mnuToolsQuery");
    editortests::typeIntoCell(active()->grid(), 1, 1, QStringLiteral("RG213 Test"));
    const qsizetype before = user.messages().size();
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(user.messages().size(), before + 1) << editortests::allMessages(user);
    EXPECT_EQ(editortests::lastMessage(user), "Row 1, Prop. Vel.: must be above 0 and at most 1.");
}

INSTANTIATE_TEST_SUITE_P(Locales, QueriedListUploads,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

class CableCounts : public BrevikFrame
{
protected:
    QString label() const { return active()->findChild<QLabel*>("Label1")->text(); }
};

using CountsFollowTyping = CableCounts;

// The label counts the named cables after every edit: a name typed or cleared, rows cut and
// pasted.
TEST_F(CountsFollowTyping, TheCableCountFollowsEveryEditOfTheNames)
{
    start();
    grid::GridView& view = active()->grid();
    EXPECT_EQ(label(), "Total:  0 cables");
    editortests::typeIntoCell(view, 1, 1, QStringLiteral("RG58"));
    EXPECT_EQ(label(), "Total:  1 cables");
    editortests::typeIntoCell(view, 2, 1, QStringLiteral("RG213"));
    EXPECT_EQ(label(), "Total:  2 cables");

    view.cells().select(1, 1, 2, 1);
    triggerMenu("mnuEditCopy");
    view.cells().select(5, 1, 5, 1);
    triggerMenu("mnuEditPaste");
    EXPECT_EQ(label(), "Total:  4 cables");
    view.cells().select(1, 1, 1, 1);
    triggerMenu("mnuEditCut");
    EXPECT_EQ(label(), "Total:  3 cables");
    view.cells().select(2, 1, 2, 1);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(label(), "Total:  2 cables");
}

class NumberCellsAlignAnyLocale : public CableCounts, public testing::WithParamInterface<LocaleCase>
{
protected:
    Qt::Alignment alignment(int row, int col) const
    {
        const grid::GridModel& cells = active()->sheet().cells();
        return cells.data(cells.index(row, col), Qt::TextAlignmentRole).value<Qt::Alignment>();
    }

    LocaleScope locale {GetParam().name};
};

// A number shows right-aligned whichever form it is in, a text left; a number typed with "."
// shows in the user's form once the cell has it, and the file keeps ".".
TEST_P(NumberCellsAlignAnyLocale, NumbersStandRightInTheUsersForm)
{
    start();
    grid::GridView& view = active()->grid();
    editortests::typeIntoCell(view, 1, 1, QStringLiteral("RG58"));
    editortests::typeIntoCell(view, 1, 2, QStringLiteral("0.66"));
    editortests::typeIntoCell(view, 1, 4, decimal("0.25", GetParam()));
    editortests::typeIntoCell(view, 1, 9, QStringLiteral("1,5 at 20 C"));
    const grid::GridModel& cells = view.cells();
    EXPECT_EQ(cells.textMatrix(1, 2), decimal("0.66", GetParam()));
    EXPECT_EQ(cells.textMatrix(1, 4), decimal("0.25", GetParam()));
    EXPECT_EQ(cells.textMatrix(1, 9), "1,5 at 20 C");
    for (int col : {2, 4})
        EXPECT_TRUE(alignment(1, col) & Qt::AlignRight) << col;
    EXPECT_TRUE(alignment(1, 9) & Qt::AlignLeft);

    frame->resize(1100, 500);
    active()->showMaximized();
    view.scrollTo(cells.index(1, 1));
    ASSERT_TRUE(frame->grab().save(
        QDir(testsupport::artifactsDir())
            .filePath(QStringLiteral("brevik-typed-numbers-%1.png").arg(QLatin1String(GetParam().name)))));

    const QString list = path(QStringLiteral("typed.lst"));
    user.queueFiles({list});
    triggerMenu("mnuFileSaveAs");
    const QByteArray saved = testsupport::fileBytes(list);
    EXPECT_TRUE(saved.contains("PropagationVelocity= .66\r\n")) << saved.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberCellsAlignAnyLocale,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
