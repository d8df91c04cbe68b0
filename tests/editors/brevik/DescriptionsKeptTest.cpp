#include "BrevikFixture.h"

#include <QFile>

#include <GridTyping.h>
#include <GridView.h>
#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleCase;
using regionalnumbers::LocaleScope;

constexpr int DescriptionColumn = 9;

// The cable editor under the locale of the case; lists are opened and saved through the File
// menu as a user does.
class DescriptionsKeptCable : public BrevikFrame, public testing::WithParamInterface<LocaleCase>
{
protected:
    void SetUp() override
    {
        BrevikFrame::SetUp();
        start();
    }

    void open(const QString& list)
    {
        user.queueFiles({list});
        triggerMenu("mnuFileOpen");
        ASSERT_EQ(active()->windowTitle(), list);
    }

    QByteArray saveAs(const QString& list)
    {
        user.queueFiles({list});
        triggerMenu("mnuFileSaveAs");
        return testsupport::fileBytes(list);
    }

    QString cell(int row, int col) const { return active()->sheet().cells().textMatrix(row, col); }

    LocaleScope locale {GetParam().name};
};

// A description typed into the current layout goes into the file after the last loss, as typed
// (commas and all), and comes back when the list is opened again; a long one keeps its first 255
// characters in the file and 254 of them on reading, as the old layout's does.
TEST_P(DescriptionsKeptCable, ATypedDescriptionIsSavedAfterTheLastLossAndReadBack)
{
    grid::GridView& view = active()->grid();
    ASSERT_EQ(active()->sheet().layout(), brevik::ListLayout::Current);
    const QString typed = QStringLiteral("Low loss, 1,5 dB at 20 C");
    const QString longText = QString(300, u'x');
    editortests::typeIntoCell(view, 1, 1, QStringLiteral("LDF4"));
    editortests::typeIntoCell(view, 1, 2, QStringLiteral("0.88"));
    editortests::typeIntoCell(view, 1, DescriptionColumn, typed);
    editortests::typeIntoCell(view, 2, 1, QStringLiteral("RG58"));
    editortests::typeIntoCell(view, 2, 2, QStringLiteral("0.66"));
    editortests::typeIntoCell(view, 2, DescriptionColumn, longText);

    const QString list = path(QStringLiteral("described.lst"));
    const QByteArray saved = saveAs(list);
    EXPECT_TRUE(saved.contains("Insert. Loss 3 (dB/m)=\r\nDescription=Low loss, 1,5 dB at 20 C\r\n[RG58]"))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nDescription=" + QByteArray(255, 'x') + "\r\n")) << saved.toStdString();

    triggerMenu("mnuFileClose");
    open(list);
    EXPECT_EQ(cell(1, DescriptionColumn), typed);
    EXPECT_EQ(cell(2, DescriptionColumn), QString(254, u'x'));
}

// A current list written before the key existed opens with empty descriptions, and saves every
// cable with an empty one.
TEST_P(DescriptionsKeptCable, AListWithoutTheKeyReadsAsEmpty)
{
    const QString list = writeList(QStringLiteral("without.lst"), {QStringLiteral("A"), QStringLiteral("B")});
    open(list);
    EXPECT_EQ(cell(1, 1), "A");
    EXPECT_EQ(cell(1, DescriptionColumn), "");
    const QByteArray saved = saveAs(path(QStringLiteral("resaved.lst")));
    EXPECT_EQ(saved.count("Description=\r\n"), 2) << saved.toStdString();
}

// Convert to New Format keeps an old list's descriptions beside the three copied points.
TEST_P(DescriptionsKeptCable, TheConversionCarriesTheOldDescriptionsOver)
{
    QFile old(path(QStringLiteral("old.lst")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[File Information]\r\nFileType=COAX\r\n[RG-8]\r\nPropagationVelocity= .66\r\n"
              "InsertionLoss= .1\r\nFrequency=1000.5\r\nDescription=Generic coax, 50 Ohm\r\n");
    old.close();
    ASSERT_NE(convertTheOneFile(), nullptr);

    ASSERT_EQ(active()->sheet().layout(), brevik::ListLayout::Current);
    EXPECT_EQ(cell(1, DescriptionColumn), "Generic coax, 50 Ohm");
    const QString frequency = QStringLiteral("1000.5").replace(u'.', GetParam().separator);
    for (int col : {3, 5, 7})
        EXPECT_EQ(cell(1, col), frequency) << col;
    const QByteArray saved = saveAs(path(QStringLiteral("converted.lst")));
    EXPECT_TRUE(saved.contains("Freq 1 (MHz)= 1000.5\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Insert. Loss 3 (dB/m)=0.100\r\nDescription=Generic coax, 50 Ohm\r\n"))
        << saved.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, DescriptionsKeptCable,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
