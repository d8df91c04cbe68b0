/*
 * Takes cable frequencies with decimals through the editor and a simulated instrument under two
 * locales, and checks that none is rounded, reformatted or lost. The first test goes from a saved
 * list through open, save and upload; the second starts with a query and ends by uploading what
 * was queried. Cells are compared in the locale's number form, but the saved file and the uploaded
 * values in one fixed form, so a locale that leaked into either would show. The locale comes from
 * a fixture member and is therefore in force before a test body opens the window.
 */
#include "BrevikTransfer.h"

#include <RegionalNumbers.h>
#include <gtest/gtest.h>

namespace {

using regionalnumbers::LocaleCase;
using regionalnumbers::LocaleScope;
using testsupport::bytes;

// A current list as the editor writes it: a cable with decimals and an empty second frequency,
// and a one-point cable.
const QByteArray Saved = "[File Information]\r\n"
                         "FileType=COAX\r\n"
                         "[Half]\r\n"
                         "PropagationVelocity= .88\r\n"
                         "Freq 1 (MHz)= 1500.5\r\n"
                         "Insert. Loss 1 (dB/m)=0.05\r\n"
                         "Freq 2 (MHz)=\r\n"
                         "Insert. Loss 2 (dB/m)=0.06\r\n"
                         "Freq 3 (MHz)=2500.25\r\n"
                         "Insert. Loss 3 (dB/m)=0.070\r\n"
                         "Description=\r\n"
                         "[One]\r\n"
                         "PropagationVelocity= .66\r\n"
                         "Freq 1 (MHz)= 1000\r\n"
                         "Insert. Loss 1 (dB/m)=0.2\r\n"
                         "Freq 2 (MHz)=\r\n"
                         "Insert. Loss 2 (dB/m)=\r\n"
                         "Freq 3 (MHz)=\r\n"
                         "Insert. Loss 3 (dB/m)=\r\n"
                         "Description=\r\n";

class CableFrequenciesAsStored : public BrevikTransfer, public testing::WithParamInterface<LocaleCase>
{
protected:
    QString shown(const char* number) const
    {
        // Cells use the locale's separator, so "1500.5" is expected as "1500,5" where that is a
        // comma. A number without a point, such as "1000", comes back unchanged.
        return QString::fromLatin1(number).replace(u'.', GetParam().separator);
    }

    QByteArray saveAs(const QString& name)
    {
        const QString list = path(name);
        // The answer to the file dialog is queued first, because the menu command asks for it
        // while it runs.
        user.queueFiles({list});
        triggerMenu("mnuFileSaveAs");
        return testsupport::fileBytes(list);
    }

    // The frequency and loss of a point of an uploaded record, as their eight bytes.
    static QByteArray point(quint32 frequency, quint32 loss)
    {
        // The most significant byte goes first, so a loss of 5000 (0x1388) becomes 00 00 13 88.
        return bytes({quint8(frequency >> 24), quint8(frequency >> 16), quint8(frequency >> 8),
            quint8(frequency), quint8(loss >> 24), quint8(loss >> 16), quint8(loss >> 8), quint8(loss)});
    }

    LocaleScope locale {GetParam().name};
};

// A saved list opens with its frequencies as stored, in the user's form, an empty one empty; it
// saves unchanged, and the upload sends the decimals in Hz and the first point in place of an
// empty one.
TEST_P(CableFrequenciesAsStored, ASavedListOpensAsSavedAndUploadsItsDecimals)
{
    startInstrument("R917H", "2.10");
    start();
    ASSERT_TRUE(testsupport::writeFileBytes(path(QStringLiteral("saved.lst")), Saved));
    user.queueFiles({path(QStringLiteral("saved.lst"))});
    triggerMenu("mnuFileOpen");
    EXPECT_EQ(cell(1, 3), shown("1500.5"));
    EXPECT_EQ(cell(1, 5), "");
    EXPECT_EQ(cell(1, 7), shown("2500.25"));
    EXPECT_EQ(cell(2, 3), "1000");
    EXPECT_EQ(cell(2, 5), "");
    // The comparison is byte for byte, so the trailing zero of "0.070" and the empty second
    // frequency must survive the trip through the grid.
    EXPECT_EQ(saveAs(QStringLiteral("resaved.lst")).toStdString(), Saved.toStdString());

    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(lastMessage(), "Cable upload completed!") << editortests::allMessages(user);
    const QByteArray list = uploadedList();
    // Four bytes come before the cables and each cable takes 51, which makes 106 for the two.
    ASSERT_EQ(list.size(), 4 + 2 * 51);
    const QByteArray half = list.mid(4, 51);
    // The three points are the last 24 bytes of a record, at 27, 35 and 43. 1500.5 MHz goes out as
    // 1500500000 Hz, and a loss of 0.05 as 5000.
    EXPECT_EQ(half.mid(27, 8), point(1500500000, 5000));
    EXPECT_EQ(half.mid(35, 8), point(1500500000, 6000)) << "an empty frequency takes the first";
    EXPECT_EQ(half.mid(43, 8), point(2500250000, 7000));
    const QByteArray one = list.mid(4 + 51, 51);
    // Here the second and third losses are empty as well, so the whole first point is repeated.
    // The cable above lacked just a frequency and kept its own loss of 0.06, sent as 6000.
    EXPECT_EQ(one.mid(35, 8), point(1000000000, 20000)) << "a one-point cable repeats its point";
    EXPECT_EQ(one.mid(43, 8), point(1000000000, 20000));
}

struct QueriedCase
{
    const char* name;
    const char* model;
    // The same 1500.5 MHz is 1500500000 for the model that counts in Hz and 150050000 for the one
    // that counts in tens of Hz.
    std::array<quint32, 3> held; // in the instrument's unit
    std::array<const char*, 3> cells;
    const char* file; // the frequency lines as saved
};

class CableFrequenciesAsStoredQuery : public CableFrequenciesAsStored
{
};

// A query shows the decimals the instrument holds, the save writes them and the upload sends the
// same values back.
TEST_P(CableFrequenciesAsStoredQuery, AQueryShowsTheDecimalsTheInstrumentHolds)
{
    // 2400123456 is above the signed 32-bit range, so it also covers a conversion through a signed
    // type. In tens of Hz its last digit has no place, hence 240012345 and "2400.12345".
    const QueriedCase cases[] {
        {"hz", "R917H", {1500500000, 1000000000, 2400123456}, {"1500.5", "1000", "2400.123456"},
            "Freq 1 (MHz)= 1500.5\r\nInsert. Loss 1 (dB/m)=0.050\r\nFreq 2 (MHz)=1000\r\n"
            "Insert. Loss 2 (dB/m)=0.060\r\nFreq 3 (MHz)=2400.123456\r\n"},
        {"ten_hz", "R460H", {150050000, 100000000, 240012345}, {"1500.5", "1000", "2400.12345"},
            "Freq 1 (MHz)= 1500.5\r\nInsert. Loss 1 (dB/m)=0.050\r\nFreq 2 (MHz)=1000\r\n"
            "Insert. Loss 2 (dB/m)=0.060\r\nFreq 3 (MHz)=2400.12345\r\n"},
    };
    for (const QueriedCase& c : cases) {
        sim::SimCable held = simCable("LDF4", 88000, 0, 0);
        held.frequencies = c.held;
        held.losses = {5000, 6000, 7000};
        startInstrument(c.model, "2.10", {held});
        // Drops the window of the previous pass before start() runs against the next model.
        frame.reset();
        brevik::Skip_Platform_Prompt = 1;
        start();
        triggerMenu("mnuToolsQuery");
        ASSERT_EQ(lastMessage(), "Cable query completed!") << c.name << editortests::allMessages(user);
        // Frequencies stand in columns 3, 5 and 7, each with its loss in the column to the right.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cell(1, 3 + 2 * i), shown(c.cells[i])) << c.name << " point " << i + 1;
        const QByteArray saved = saveAs(QStringLiteral("queried-%1.lst").arg(QLatin1String(c.name)));
        EXPECT_TRUE(saved.contains(c.file)) << c.name << saved.toStdString();

        chooseUpload("cmdReplace");
        triggerMenu("mnuToolsUpload");
        ASSERT_EQ(lastMessage(), "Cable upload completed!") << c.name << editortests::allMessages(user);
        ASSERT_EQ(engine->cableList().cables.size(), 1u) << c.name;
        // Compared in the instrument's own unit, where a rounding of a single count on the way
        // through the cell text would show.
        EXPECT_EQ(engine->cableList().cables[0].frequencies, c.held) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, CableFrequenciesAsStored,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });
// GoogleTest instantiates a parameterized suite by its own name, so the derived fixture needs this
// although its values are the same.
INSTANTIATE_TEST_SUITE_P(Locales, CableFrequenciesAsStoredQuery,
    testing::Values(regionalnumbers::Plain, regionalnumbers::German),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
