/*
 * Checks that the decimals of cable lists survive each way through the editor: a file opened and
 * saved, an instrument queried, and a list uploaded back. The file cases build a one-cable list,
 * save it with no edit and compare both the saved text and the grid cell. The query and Add cases
 * share one table that pairs the instrument's integers with the texts the cells must show. The
 * last test talks to the simulator program over a pseudo-terminal and reads the numbers out of the
 * uploaded bytes. Every test sets its locale before the frame starts, so number texts are read and
 * shown under that locale throughout.
 */
#include "BrevikTransfer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMdiSubWindow>

#include <ListRoundTrip.h>
#include <PtySimulator.h>
#include <RegionalNumbers.h>
#include <Twips.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace Qt::Literals::StringLiterals;
using brevik::ListLayout;
using regionalnumbers::LocaleScope;

// One number of a list file: the text the file holds, as the cell shows it (in "." form), and as
// a save with no edit writes it back (as read, without the blank ahead).
struct FileNumberCase
{
    const char* name;
    ListLayout layout;
    // Must be one of the keys listWith writes for the layout. With any other text the case's value
    // would not reach the file at all.
    const char* key;
    // The grid column of that key. Velocity is column 2 in both layouts; the old layout's loss is
    // column 3, while the current layout's pairs of frequency and loss put the third loss in
    // column 8.
    int column;
    const char* file;
    // The cell pads to three decimals and adds the leading zero, so " .6" shows as 0.600, but
    // longer fractions stay as they are.
    const char* shown;
    // Holds no locale form: the file is expected to keep its "." under German too. A loss of "0"
    // is the one case written back longer than it was read, as 0.000.
    const char* saved;
};

// A one-cable list with the case's value under its key; the other keys hold fixed values.
QByteArray listWith(const FileNumberCase& c)
{
    QList<QPair<QByteArray, QByteArray>> keys;
    if (c.layout == ListLayout::Current) {
        keys = {{"PropagationVelocity", " .66"}, {"Freq 1 (MHz)", " 1000"}, {"Insert. Loss 1 (dB/m)", "0.1"},
            {"Freq 2 (MHz)", "2000"}, {"Insert. Loss 2 (dB/m)", "0.2"}, {"Freq 3 (MHz)", "3000"},
            {"Insert. Loss 3 (dB/m)", "0.3"}};
    } else {
        keys = {{"PropagationVelocity", " .66"}, {"InsertionLoss", " .5"}, {"Frequency", "1000"},
            {"Description", "RG58"}};
    }
    QByteArray list = "[File Information]\r\nFileType=COAX\r\n[LDF4]\r\n";
    // The key is compared by content, and the blank ahead of a value such as " .66" is kept, so
    // the list also has numbers with a leading blank. For velocity_four the line becomes
    // PropagationVelocity=.8425.
    for (const auto& [key, value] : keys)
        list += key + '=' + (key == c.key ? QByteArray(c.file) : value) + "\r\n";
    return list;
}

class ListsKeepEveryDecimalCableFile
    : public BrevikFrame,
      public testing::WithParamInterface<std::tuple<FileNumberCase, const char*>>
{
};

TEST_P(ListsKeepEveryDecimalCableFile, OpenThenSaveAsWithNoEditGivesTheFilesValueBack)
{
    const auto& [c, locale] = GetParam();
    const LocaleScope scope(locale);
    start();
    // LDF4 is the section listWith wrote, so the result compared here is the one value under the
    // case's key and not the whole file.
    EXPECT_EQ(editortests::openThenSaveAs(
                  *frame, user, files.path(), listWith(c), u"LDF4"_s, QString::fromLatin1(c.key)),
        QLatin1String(c.saved));
    // Checked before the cell is read, because a column number means different things in the two
    // layouts: column 3 is a loss in the old one and a frequency in the current one.
    ASSERT_EQ(active()->sheet().layout(), c.layout);
    EXPECT_EQ(
        active()->sheet().cells().textMatrix(1, c.column), editortests::shownDecimal(QLatin1String(c.shown)));
}

// Thirteen values under two locales make 26 tests. The locale may change what the cell shows,
// 0.8425 or 0,8425, but never the saved text.
INSTANTIATE_TEST_SUITE_P(Fields, ListsKeepEveryDecimalCableFile,
    testing::Combine(
        testing::Values(
            // The velocity of both layouts: from one decimal to the 13 that 14 kept
            // characters hold.
            FileNumberCase {
                "velocity_four", ListLayout::Current, "PropagationVelocity", 2, ".8425", "0.8425", ".8425"},
            FileNumberCase {"velocity_six_nines", ListLayout::Current, "PropagationVelocity", 2, ".999999",
                "0.999999", ".999999"},
            FileNumberCase {
                "velocity_whole", ListLayout::Current, "PropagationVelocity", 2, "1", "1.000", "1"},
            FileNumberCase {
                "velocity_one_decimal", ListLayout::Current, "PropagationVelocity", 2, " .6", "0.600", ".6"},
            FileNumberCase {"velocity_thirteen", ListLayout::Current, "PropagationVelocity", 2,
                ".1234567890123", "0.1234567890123", ".1234567890123"},
            FileNumberCase {
                "old_velocity_four", ListLayout::Old, "PropagationVelocity", 2, ".8425", "0.8425", ".8425"},
            // The old layout's one loss, never 0 there.
            FileNumberCase {
                "old_loss_five", ListLayout::Old, "InsertionLoss", 3, ".01234", "0.01234", ".01234"},
            FileNumberCase {
                "old_loss_many", ListLayout::Old, "InsertionLoss", 3, "99.999999", "99.999999", "99.999999"},
            // The current layout's third loss, a number or a text as stored.
            FileNumberCase {"loss3_six", ListLayout::Current, "Insert. Loss 3 (dB/m)", 8, "0.123465",
                "0.123465", "0.123465"},
            FileNumberCase {"loss3_many", ListLayout::Current, "Insert. Loss 3 (dB/m)", 8, "99.999999",
                "99.999999", "99.999999"},
            FileNumberCase {"loss3_fifteen_digits", ListLayout::Current, "Insert. Loss 3 (dB/m)", 8,
                "1.23456789012345", "1.23456789012345", "1.23456789012345"},
            FileNumberCase {
                "loss3_zero", ListLayout::Current, "Insert. Loss 3 (dB/m)", 8, "0", "0.000", "0.000"},
            FileNumberCase {"loss3_empty", ListLayout::Current, "Insert. Loss 3 (dB/m)", 8, "", "", ""}),
        testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name)),
    editortests::withLocale<FileNumberCase>);

// The longest numbers the walk's lists and the instrument's scale give, as a window shows them
// under a comma locale: whole in their columns. (Longer ones are held whole, and shortened only
// on screen.)
TEST_F(BrevikFrame, ListsKeepEveryDecimalCableWindowShowsTheLongNumbersWhole)
{
    const LocaleScope scope("de_DE");
    const QString opened = path(QStringLiteral("long.lst"));
    // 21474.83647 is 2147483647 / 100000, the largest loss the scale gives in a signed 32-bit
    // number. The second cable leaves out its second loss, so a row with gaps is shown as well.
    ASSERT_TRUE(testsupport::writeFileBytes(opened,
        "[File Information]\r\nFileType=COAX\r\n[LDF4]\r\nPropagationVelocity=.999999\r\n"
        "Freq 1 (MHz)= 1000\r\nInsert. Loss 1 (dB/m)=21474.83647\r\nFreq 2 (MHz)=2000\r\n"
        "Insert. Loss 2 (dB/m)=99.999999\r\nFreq 3 (MHz)=3000\r\nInsert. Loss 3 (dB/m)=21474.83647\r\n"
        "[RG58]\r\nPropagationVelocity= .66\r\nFreq 1 (MHz)= 1000\r\nInsert. Loss 1 (dB/m)=0.5\r\n"
        "Insert. Loss 3 (dB/m)=0.123465\r\n"));
    start();
    frame->resize(1100, 600);
    frame->Open_List_File(opened);
    qobject_cast<QMdiSubWindow*>(active()->parentWidget())->showMaximized();
    // Delivers the events still posted after the resize and the maximizing, so that the window has
    // settled before it is measured and grabbed.
    QCoreApplication::sendPostedEvents();
    const grid::GridModel& cells = active()->sheet().cells();
    EXPECT_EQ(cells.textMatrix(1, 2), "0,999999");
    EXPECT_EQ(cells.textMatrix(1, 8), "21474,83647");
    EXPECT_EQ(cells.textMatrix(2, 2), "0,660");
    EXPECT_EQ(cells.textMatrix(2, 8), "0,123465");
    const QFontMetrics metrics(active()->grid().font());
    for (const int row : {1, 2}) {
        for (const int col : {2, 4, 6, 8}) {
            // The model keeps column widths in twips and the font metrics answer in pixels, so the
            // width is converted first. Columns 2, 4, 6 and 8 are the velocity and the three
            // losses.
            EXPECT_LT(
                metrics.horizontalAdvance(cells.textMatrix(row, col)), ui::twipsToPixels(cells.colWidth(col)))
                << "row " << row << ", column " << col;
        }
    }
    EXPECT_TRUE(
        frame->grab().save(QDir(testsupport::artifactsDir()).filePath("cable-list-every-decimal.png")));
}

// One cable as the instrument holds it, in its units (velocity and losses × 100000).
sim::SimCable heldCable(const char* name, quint32 velocity, std::array<quint32, 3> losses)
{
    sim::SimCable cable;
    cable.name = name;
    cable.velocity = velocity;
    // Three different frequencies, so that a pair stored in the wrong place shows up when the
    // frequencies are compared after an upload.
    cable.frequencies = {1000000000, 2000000000, 3000000000};
    cable.losses = losses;
    return cable;
}

// The instrument's values as the query shows them (in "." form): the scale's five decimals at
// most, three at least.
struct HeldCase
{
    sim::SimCable cable;
    // The order matters: the query test reads entry 0 as the velocity and entry pair + 1 as the
    // loss of that pair.
    QStringList shown; // velocity, loss 1, loss 2, loss 3
};

// Trailing zeros go until three decimals are left: 85230 / 100000 is 0.8523 and 12300 gives 0.123,
// but 100000 stays 1.000 and 0 stays 0.000. The smallest step, 1, needs all five: 0.00001.
const QList<HeldCase> HeldCables {
    {heldCable("Walk", 85230, {12345, 12300, 12345}), {"0.8523", "0.12345", "0.123", "0.12345"}},
    {heldCable("Fewest", 100000, {0, 100000, 50000}), {"1.000", "0.000", "1.000", "0.500"}},
    // The largest loss an upload takes back: 2^31 - 1.
    {heldCable("Most", 1, {99999, 1, 2147483647u}), {"0.00001", "0.99999", "0.00001", "21474.83647"}},
};

// Keeps the table's order, on which the tests rely when they match entry n with a grid row or a
// stored cable.
std::vector<sim::SimCable> heldCables()
{
    std::vector<sim::SimCable> cables;
    for (const HeldCase& held : HeldCables)
        cables.push_back(held.cable);
    return cables;
}

class ListsKeepEveryDecimalCableQuery : public BrevikTransfer, public testing::WithParamInterface<const char*>
{
};

TEST_P(ListsKeepEveryDecimalCableQuery, AQueryShowsTheScalesDecimals)
{
    const LocaleScope scope(GetParam());
    startInstrument("R917H", "2.10", heldCables());
    start();
    triggerMenu("mnuToolsQuery");
    ASSERT_EQ(lastMessage(), "Cable query completed!");
    for (int row = 1; row <= HeldCables.size(); ++row) {
        const QStringList& shown = HeldCables[row - 1].shown;
        EXPECT_EQ(cell(row, 2), editortests::shownDecimal(shown[0])) << row;
        // Pairs 0, 1 and 2 land in columns 4, 6 and 8; the columns between them hold the
        // frequencies.
        for (int pair = 0; pair < 3; ++pair)
            EXPECT_EQ(cell(row, 4 + 2 * pair), editortests::shownDecimal(shown[pair + 1]))
                << row << " " << pair;
    }
}

// An Add upload first reads the instrument's cables into the list and then sends the whole list.
// Their integers therefore pass through decimal text and back, and any rounding on the way would
// change a cable the user never touched.
TEST_P(ListsKeepEveryDecimalCableQuery, UploadAddSendsTheInstrumentsCablesUnchanged)
{
    const LocaleScope scope(GetParam());
    startInstrument("R917H", "2.10", heldCables());
    start();
    fillRow(1, {"Own", "0.8", "1000", "0.1"});
    chooseUpload("cmdAppend");
    triggerMenu("mnuToolsUpload");

    ASSERT_EQ(lastMessage(), "Cable upload completed!");
    const auto& held = engine->cableList().cables;
    // The user's one row comes first and the three held cables follow, four in all. The count is
    // asserted because the loop below indexes up to it.
    ASSERT_EQ(held.size(), 1u + HeldCables.size());
    EXPECT_EQ(held[0].velocity, 80000u);
    for (int n = 0; n < HeldCables.size(); ++n) {
        const sim::SimCable& was = HeldCables[n].cable;
        // Trimmed because a stored name comes back with the padding of its fixed-width field.
        EXPECT_EQ(held[n + 1].name.trimmed(), was.name);
        EXPECT_EQ(held[n + 1].velocity, was.velocity) << was.name.constData();
        EXPECT_EQ(held[n + 1].losses, was.losses) << was.name.constData();
        EXPECT_EQ(held[n + 1].frequencies, was.frequencies) << was.name.constData();
    }
}

TEST_P(ListsKeepEveryDecimalCableQuery, TheOldPlatformsQueryAndUploadKeepTheScalesDecimals)
{
    const LocaleScope scope(GetParam());
    // This instrument takes the old layout, with a single loss per cable, so the loss is looked
    // for in column 3 and only losses[0] is compared.
    startInstrument("R862H", "1.95", {simCable("Old", 85230, 1000000000, 12345)});
    start();
    triggerMenu("mnuToolsQuery");
    ASSERT_EQ(lastMessage(), "Cable query completed!");
    EXPECT_EQ(cell(1, 2), editortests::shownDecimal(u"0.8523"_s));
    EXPECT_EQ(cell(1, 3), editortests::shownDecimal(u"0.12345"_s));

    // Sends the list just as the query filled it, so the stored 85230 and 12345 have to be rebuilt
    // from the texts 0.8523 and 0.12345 in the cells.
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(lastMessage(), "Cable upload completed!") << editortests::allMessages(user);
    ASSERT_FALSE(engine->cableList().cables.empty());
    EXPECT_EQ(engine->cableList().cables[0].velocity, 85230u);
    EXPECT_EQ(engine->cableList().cables[0].losses[0], 12345u);
}

// The names may hold only letters, digits and underscores, which both locale names do; the first
// character is enough to tell the two apart.
INSTANTIATE_TEST_SUITE_P(Locales, ListsKeepEveryDecimalCableQuery, testing::Values("C", "de_DE"),
    [](const auto& info) { return std::string(*info.param == 'C' ? "C" : "de_DE"); });

// The simulator program on a pseudo-terminal and the editor on real time.
class ListsKeepEveryDecimalCablePty : public BrevikFrame
{
protected:
    // A member of the derived class, so it is destroyed before the BrevikFrame part of the test.
    testsupport::PtySimulator simulator;
};

TEST_F(ListsKeepEveryDecimalCablePty, UploadAddOverTheRealPortSendsTheInstrumentsCableUnchanged)
{
    const LocaleScope scope("de_DE");
    const QString uploads = path(QStringLiteral("uploads"));
    ASSERT_TRUE(QDir().mkpath(uploads));
    // The simulator's configuration takes decimals and MHz, not the scaled integers, which appear
    // only in the uploaded bytes checked at the end.
    const QJsonObject held {{"name", "Walk"}, {"velocity", 0.8523},
        {"points", QJsonArray {QJsonArray {1000, 0.12345}, QJsonArray {2000, 0.123}}}};
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", "R917H"}, {"firmware", "2.10"}, {"uploadFolder", uploads},
            {"cableList", QJsonObject {{"cables", QJsonArray {held}}}}}))
        << simulator.error().toStdString();
    start();
    // These texts go straight into the cells, so they are written with the comma of the locale in
    // force.
    for (int col = 1; col <= 4; ++col)
        active()->sheet().cells().setTextMatrix(1, col, QStringList {"Own", "0,8", "1000", "0,1"}[col - 1]);
    chooseUpload("cmdAppend");
    triggerMenu("mnuToolsUpload");

    ASSERT_EQ(editortests::lastMessage(user), "Cable upload completed!") << editortests::allMessages(user);
    // 50 is the command that carries the cable list. Exactly one such file means the list went out
    // once.
    const QStringList sent = QDir(uploads).entryList({QStringLiteral("upload-*-50.bin")}, QDir::Files);
    ASSERT_EQ(sent.size(), 1);
    const QByteArray list = testsupport::fileBytes(QDir(uploads).filePath(sent.first()));
    // Four bytes come ahead of the records, and each record has 51 bytes: 4 + 2 * 51 = 106.
    ASSERT_EQ(list.size(), 4 + 2 * 51);
    // The user's own cable is the first record, so the instrument's merged cable starts at byte
    // 55.
    const QByteArray record = list.mid(4 + 51, 51);
    // Reads four bytes, highest first: 00 01 4C EE gives 85230. The cast to quint8 is needed
    // because a char such as EE may be negative and would spoil the upper bits.
    const auto field = [&record](int at) {
        quint32 value = 0;
        for (int i = at; i < at + 4; ++i)
            value = (value << 8) | quint8(record[i]);
        return value;
    };
    EXPECT_EQ(record.mid(2, 4), "Walk");
    // After two bytes and the 21 of the name comes the velocity at 23. Each pair then takes eight
    // bytes, frequency before loss, which puts the losses at 31 and 39.
    EXPECT_EQ(field(23), 85230u);
    EXPECT_EQ(field(31), 12345u);
    EXPECT_EQ(field(39), 12300u);
}

} // namespace
