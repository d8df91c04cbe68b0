/*
 * Runs the editor's query and upload commands against the simulated instrument and checks the
 * bytes on the wire, the cells, the labels and the messages. The model decides the form: VK5093H
 * takes entries, 23 bytes after 85, list and row, acknowledged one by one, while R460H and R470H
 * take the list as one block of 31-byte records. A test starts the instrument, then the editor,
 * fills or opens a document where it needs one, triggers the menu and reads what the instrument
 * recorded. The two forms scale the cut-off differently, so many cases come in pairs.
 */
#include "WaveguideTransfer.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <AbortDuringLabel.h>
#include <Clock.h>
#include <EditorInstrument.h>
#include <GridTyping.h>
#include <RegionalNumbers.h>
#include <WaveguideGlobals.h>
#include <WhileAsked.h>
#include <frmInProgress.h>
#include <gtest/gtest.h>

namespace {

using testsupport::bytes;

const QString QueryFailed = QStringLiteral("An Error occurred during Waveguide query!");
const QString UploadFailed = QStringLiteral(
    "An Error occurred during waveguide upload!\r\nPlease check your cable connection and try again.");

// Names run from "WG 1" up, so a row's number can be read off its name. The loss is 11000
// hundred-thousandths, which a query shows as 0.110.
std::vector<sim::SimWaveguide> numberedWaveguides(int count, quint32 cutoff)
{
    std::vector<sim::SimWaveguide> waveguides;
    for (int n = 1; n <= count; ++n)
        waveguides.push_back({"WG " + QByteArray::number(n), cutoff, 11000});
    return waveguides;
}

// One waveguide list held by two kinds of instrument. The cut-off is the same 6.4 GHz in both,
// 6400000 in millionths for entries and 640000000 in hundred-millionths for the block, so a wrong
// scale shows up as a wrong cell.
struct FormCase
{
    const char* name;
    const char* model;
    quint32 cutoff; // 6.4 GHz on the instrument's wire
    QList<QByteArray> requests;
};

class WaveguideQueryForm : public WaveguideTransfer, public testing::WithParamInterface<FormCase>
{
};

TEST_P(WaveguideQueryForm, TheModelPicksEntriesOrTheBlock)
{
    const FormCase& c = GetParam();
    startInstrument(c.model, numberedWaveguides(5, c.cutoff));
    start();
    triggerMenu("mnuToolsQuery");

    EXPECT_EQ(lastMessage(), "Waveguide query completed!");
    EXPECT_EQ(user.messages().last().title, "Waveguide");
    // The entry form asks for 175 rows one at a time even though five are held; the block form
    // sends the single byte 86.
    EXPECT_EQ(received(0x86), c.requests);
    EXPECT_EQ(active()->windowTitle(), "Untitled(Query)  1");
    // Row 0 holds no waveguide, so 176 rows leave room for 175 of them.
    EXPECT_EQ(cells().rows(), 176);
    EXPECT_EQ(active()->findChild<QLabel*>("Label1")->text(), "Total:  5 Waveguides") << "the five named";
    EXPECT_EQ(cell(5, 1), "WG 5");
    EXPECT_EQ(cell(5, 2), "6.400");
    EXPECT_EQ(cell(5, 3), "0.110");
    EXPECT_EQ(cell(6, 1), "");
    // A queried list exists in no file yet, so the document must count as changed.
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);
}

// 86, list 1, then the row, up to 86 01 AF for row 175. The length is given to QByteArray
// explicitly; the row is then added as one raw byte.
QList<QByteArray> entryRequests()
{
    QList<QByteArray> requests;
    for (int n = 1; n <= 175; ++n)
        requests.append(QByteArray("\x86\x01", 2) + char(n));
    return requests;
}

INSTANTIATE_TEST_SUITE_P(WaveguideTransfer, WaveguideQueryForm,
    testing::Values(FormCase {"entries", "VK5093H", 6400000, entryRequests()},
        FormCase {"block", "R460H", 640000000, {QByteArray(1, char(0x86))}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the instrument holds, in its units, and how a query shows it (in "." form): at most the
// decimals of its scale, at least three.
struct HeldWaveguideCase
{
    const char* name;
    const char* model;
    sim::SimWaveguide held;
    const char* cutoff;
    const char* loss;
};

class ListsKeepEveryDecimalWaveguideQuery : public WaveguideTransfer,
                                            public testing::WithParamInterface<HeldWaveguideCase>
{
};

TEST_P(ListsKeepEveryDecimalWaveguideQuery, AQueryShowsTheScalesDecimalsAndAnUploadSendsThemBackUnchanged)
{
    const HeldWaveguideCase& c = GetParam();
    // In force before the editor starts, so the cells show a decimal comma; the expected texts are
    // kept with a point and converted before comparing.
    const regionalnumbers::LocaleScope scope("de_DE");
    startInstrument(c.model, {c.held});
    start();
    triggerMenu("mnuToolsQuery");
    ASSERT_EQ(lastMessage(), "Waveguide query completed!");
    EXPECT_EQ(cell(1, 2), QString::fromLatin1(c.cutoff).replace(u'.', u','));
    EXPECT_EQ(cell(1, 3), QString::fromLatin1(c.loss).replace(u'.', u','));
    EXPECT_TRUE(frame->grab().save(
        QDir(testsupport::artifactsDir())
            .filePath(QStringLiteral("waveguide-query-%1.png").arg(QLatin1String(c.name)))));

    // The queried document is sent back unedited, so decimals lost in the cell texts would show as
    // a changed number in the instrument.
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(lastMessage(), "Waveguide upload completed!") << editortests::allMessages(user);
    ASSERT_FALSE(engine->waveguideList().waveguides.empty());
    const sim::SimWaveguide& back = engine->waveguideList().waveguides.front();
    // The block pads its names with 0 bytes, the entries with blanks.
    EXPECT_EQ(QByteArray(back.name.constData()).trimmed(), c.held.name);
    EXPECT_EQ(back.cutoff, c.held.cutoff);
    EXPECT_EQ(back.loss, c.held.loss);
}

// The cell is the held number divided by the scale, with trailing zeros dropped down to three
// decimals. For entries 6557500 / 1000000 gives 6.5575 and 6000000 gives 6.000; for the block
// 655750000 / 100000000 gives 6.5575. The loss is divided by 100000 in both, so 1234 gives
// 0.01234. The limits use 2147483647, the largest signed 32-bit number.
INSTANTIATE_TEST_SUITE_P(Models, ListsKeepEveryDecimalWaveguideQuery,
    testing::Values(HeldWaveguideCase {"entry_walk", "VK5093H", {"WR90", 6557500, 1234}, "6.5575", "0.01234"},
        HeldWaveguideCase {"entry_fewest", "VK5093H", {"WR90", 6000000, 0}, "6.000", "0.000"},
        HeldWaveguideCase {"entry_most", "VK5093H", {"WR90", 1, 1}, "0.000001", "0.00001"},
        HeldWaveguideCase {
            "entry_limits", "VK5093H", {"WR90", 2147483647, 2147483647}, "2147.483647", "21474.83647"},
        HeldWaveguideCase {"block_walk", "R460H", {"WR90", 655750000, 12345}, "6.5575", "0.12345"},
        HeldWaveguideCase {"block_most", "R460H", {"WR90", 1, 99999}, "0.00000001", "0.99999"},
        HeldWaveguideCase {"block_limit", "R460H", {"WR90", 2147483647, 100000}, "21.47483647", "1.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A block opens with a header word that the editor keeps from the last query and sends back. 00 96
// is used because it differs from the 00 64 sent when no block was queried, so a header that was
// not kept would show.
TEST_F(WaveguideTransfer, ABlockQueryKeepsItsHeaderForTheNextBlockUpload)
{
    startInstrument("R470H", numberedWaveguides(3, 0x2625A000), [](sim::SimConfig& config) {
        config.waveguideList.headerWord = bytes({0x00, 0x96});
    });
    start();
    triggerMenu("mnuToolsQuery");
    ASSERT_EQ(lastMessage(), "Waveguide query completed!");
    EXPECT_EQ(cell(3, 1), "WG 3");
    EXPECT_EQ(cell(3, 2), "6.400");
    EXPECT_EQ(waveguide::Kept_List_Header, 0x96);
    EXPECT_EQ(waveguide::Kept_List_Count, 3);

    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(lastMessage(), "Waveguide upload completed!");
    EXPECT_EQ(user.messages().last().title, "Waveguide Upload");
    EXPECT_EQ(user.messages().last().icon, ui::vbExclamation);
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads().front().bytes.left(4), bytes({0x00, 0x96, 0x00, 0x03}));
    EXPECT_EQ(active()->findChild<QLabel*>("Label1")->text(), "Total:  3 Waveguides");
    EXPECT_EQ(frame->progress().findChild<QLabel*>("LblPrompt")->text(), "Sending waveguide  3 of 3");
}

// A waveguide as typed and its cutoff and loss on the wire, each the nearest whole unit (halves to
// even) of the decimal that was typed: the entries' cutoff
// in millionths of a GHz, the block's in hundred-millionths.
struct WaveguideEncodingCase
{
    const char* name;
    const char* model;
    QString cutoff;
    QString loss;
    QByteArray numbers; // cutoff, then loss
    // Empty when the upload is to complete; otherwise the message expected, and no numbers may
    // reach the instrument.
    QString refusal;
};

class WaveguideEncoding : public WaveguideTransfer,
                          public ::testing::WithParamInterface<WaveguideEncodingCase>
{
};

// Sends one typed row and cuts its two numbers out of whichever form the model uses. Scaling has
// to work on the typed decimal, not on a rounded binary value: 1.23456500000001 is
// 123456.500000001 units and must go out as 123457, while a plain tie such as 12.5 goes to the
// even 12.
TEST_P(WaveguideEncoding, TheRecordCarriesTheTypedDecimals)
{
    const WaveguideEncodingCase& c = GetParam();
    startInstrument(c.model);
    start();
    triggerMenu("mnuFileNew");
    fillRow(1, {"WR90", c.cutoff, c.loss});
    triggerMenu("mnuToolsUpload");
    const bool entries = QByteArray(c.model) == "VK5093H";
    QByteArray numbers;
    // An entry is 85, list, row and a 15-character name, 18 bytes, before the numbers. The check
    // for an empty list keeps front() from being called when the upload was refused.
    if (entries && !received(0x85).isEmpty())
        numbers = received(0x85).front().mid(18, 8);
    // The block has 4 bytes of header and count, then in the first record 2 lead bytes and 21 of
    // name, 23 together, before the numbers.
    if (!entries && !engine->uploads().empty())
        numbers = engine->uploads().front().bytes.mid(4 + 23, 8);
    if (!c.refusal.isEmpty()) {
        EXPECT_TRUE(shown(c.refusal)) << editortests::allMessages(user);
        EXPECT_TRUE(numbers.isEmpty());
        return;
    }
    EXPECT_EQ(lastMessage(), "Waveguide upload completed!") << editortests::allMessages(user);
    EXPECT_EQ(numbers.toHex(' '), c.numbers.toHex(' '));
}

// The entry 0.0001255 is 125.5 millionths and goes to 126 (7E), the loss 0.000035 is 3.5 and goes
// to 4, and 2.000065 is 200006.5 and goes down to 200006 (03 0D 46), as halves take the even
// neighbour. In the block 6.557 becomes 655700000 (27 15 30 20).
INSTANTIATE_TEST_SUITE_P(EncodersKeepEveryHundredth, WaveguideEncoding,
    ::testing::Values(WaveguideEncodingCase {"entry_x_x7_x_x1", "VK5093H", "6.557", "0.11",
                          bytes({0x00, 0x64, 0x0D, 0x48, 0x00, 0x00, 0x2A, 0xF8}), {}},
        WaveguideEncodingCase {"entry_halves_up", "VK5093H", "0.0001255", "0.000035",
            bytes({0x00, 0x00, 0x00, 0x7E, 0x00, 0x00, 0x00, 0x04}), {}},
        WaveguideEncodingCase {"entry_half_down", "VK5093H", "1", "2.000065",
            bytes({0x00, 0x0F, 0x42, 0x40, 0x00, 0x03, 0x0D, 0x46}), {}},
        WaveguideEncodingCase {"entry_limits", "VK5093H", "2147.483647", "21474.83647",
            bytes({0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}), {}},
        WaveguideEncodingCase {"entry_negative", "VK5093H", "6.557", "-0.01", {},
            "Row 1, WG Loss(dB/m): the value does not fit the instrument's list."},
        WaveguideEncodingCase {"block_x_x7_and_halves", "R460H", "6.557", "0.000035",
            bytes({0x27, 0x15, 0x30, 0x20, 0x00, 0x00, 0x00, 0x04}), {}},
        WaveguideEncodingCase {"block_half_up", "R460H", "0.000000015", "0.09",
            bytes({0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x23, 0x28}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed digits scaled exactly: 15 significant digits, ties and one unit either side of them.
INSTANTIATE_TEST_SUITE_P(ExactDecimalEncoders, WaveguideEncoding,
    ::testing::Values(WaveguideEncodingCase {"entry_fifteen_digits", "VK5093H", "6.55700000000001",
                          "0.12345499999999", bytes({0x00, 0x64, 0x0D, 0x48, 0x00, 0x00, 0x30, 0x39}), {}},
        WaveguideEncodingCase {"entry_tie_and_one_above", "VK5093H", "0.0000125", "1.23456500000001",
            bytes({0x00, 0x00, 0x00, 0x0C, 0x00, 0x01, 0xE2, 0x41}), {}},
        WaveguideEncodingCase {"entry_ten_decimals_and_zero", "VK5093H", "1234.5000000001", "0",
            bytes({0x49, 0x94, 0xF9, 0xA0, 0x00, 0x00, 0x00, 0x00}), {}},
        WaveguideEncodingCase {"block_negative_half_rounds_to_zero", "R460H", "12.3456785", "-0.000005",
            bytes({0x49, 0x96, 0x02, 0xAA, 0x00, 0x00, 0x00, 0x00}), {}},
        WaveguideEncodingCase {"block_top", "R460H", "21.47483647", "21474.836474999999",
            bytes({0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}), {}},
        WaveguideEncodingCase {"block_loss_tie_past_top", "R460H", "1", "21474.836475", {},
            "Row 1, WG Loss(dB/m): the value does not fit the instrument's list."}),
    [](const auto& info) { return std::string(info.param.name); });

const QString CutoffDoesNotFit
    = QStringLiteral("Row 1, WG Cutoff Freq.(GHz): the value does not fit the instrument's list.");
const QString LossDoesNotFit
    = QStringLiteral("Row 1, WG Loss(dB/m): the value does not fit the instrument's list.");

// Each field at both ends of its range, at the wire's scale and one digit below it: a whole
// number from 0 to 2^31 - 1 of the cut-off in kHz (entries) or 10 Hz (block) and of the loss in
// hundred-thousandths, halves to even; what does not go out as typed is refused before anything
// is sent.
INSTANTIATE_TEST_SUITE_P(ChecksOnTheValueSent, WaveguideEncoding,
    ::testing::Values(WaveguideEncodingCase {"entry_cutoff_least", "VK5093H", "-0.0000005", "0.1",
                          bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x27, 0x10}), {}},
        WaveguideEncodingCase {
            "entry_cutoff_below_least", "VK5093H", "-0.0000006", "0.1", {}, CutoffDoesNotFit},
        WaveguideEncodingCase {
            "entry_cutoff_step_below_least", "VK5093H", "-0.000001", "0.1", {}, CutoffDoesNotFit},
        WaveguideEncodingCase {"entry_cutoff_largest", "VK5093H", "2147.4836474", "0.1",
            bytes({0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x27, 0x10}), {}},
        WaveguideEncodingCase {
            "entry_cutoff_tie_past_largest", "VK5093H", "2147.4836475", "0.1", {}, CutoffDoesNotFit},
        WaveguideEncodingCase {
            "entry_cutoff_past_largest", "VK5093H", "2147.483648", "0.1", {}, CutoffDoesNotFit},
        WaveguideEncodingCase {"entry_loss_least", "VK5093H", "1", "-0.000005",
            bytes({0x00, 0x0F, 0x42, 0x40, 0x00, 0x00, 0x00, 0x00}), {}},
        WaveguideEncodingCase {"entry_loss_below_least", "VK5093H", "1", "-0.0000051", {}, LossDoesNotFit},
        WaveguideEncodingCase {"entry_loss_largest", "VK5093H", "1", "21474.836474",
            bytes({0x00, 0x0F, 0x42, 0x40, 0x7F, 0xFF, 0xFF, 0xFF}), {}},
        WaveguideEncodingCase {"entry_loss_past_largest", "VK5093H", "1", "21474.83648", {}, LossDoesNotFit},
        WaveguideEncodingCase {"block_cutoff_least", "R460H", "-0.000000005", "0.1",
            bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x27, 0x10}), {}},
        WaveguideEncodingCase {
            "block_cutoff_below_least", "R460H", "-0.00000001", "0.1", {}, CutoffDoesNotFit},
        WaveguideEncodingCase {"block_cutoff_largest", "R460H", "21.474836474", "0.1",
            bytes({0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x27, 0x10}), {}},
        WaveguideEncodingCase {
            "block_cutoff_tie_past_largest", "R460H", "21.474836475", "0.1", {}, CutoffDoesNotFit},
        WaveguideEncodingCase {
            "block_cutoff_past_largest", "R460H", "21.47483648", "0.1", {}, CutoffDoesNotFit},
        WaveguideEncodingCase {"block_loss_below_least", "R460H", "1", "-0.00001", {}, LossDoesNotFit},
        WaveguideEncodingCase {"block_loss_past_largest", "R460H", "1", "21474.83648", {}, LossDoesNotFit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveguideTransfer, EntriesGoOutOneMessageARowAndReplaceTheInstrumentsList)
{
    // Sixty held waveguides are more than the new document's 50 rows, so a list of 50 afterwards
    // shows that the old one was replaced, not overwritten in part.
    startInstrument("VK5093H", numberedWaveguides(60, 100));
    start();
    triggerMenu("mnuFileNew");
    fillRow(1, {"WR90", "6.557", "0.11"});
    fillRow(2, {"WR62", "9.486", "0.2"});
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Waveguide upload completed!");
    const QList<QByteArray> messages = received(0x85);
    ASSERT_EQ(messages.size(), 50) << "every row of the document";
    // Row 2 as bytes: the name filled to 15 with blanks, 9.486 as 9486000 (00 90 BE B0) and 0.2 as
    // 20000 (00 00 4E 20).
    EXPECT_EQ(messages[1],
        bytes({0x85, 0x01, 0x02}) + QByteArray("WR62").leftJustified(15, ' ')
            + bytes({0x00, 0x90, 0xBE, 0xB0, 0x00, 0x00, 0x4E, 0x20}));
    // Empty rows are not skipped; row 50 goes out with a blank name and zero numbers.
    EXPECT_EQ(messages[49].mid(3), QByteArray(15, ' ') + QByteArray(8, '\0')) << "an empty row";
    ASSERT_EQ(engine->waveguideList().waveguides.size(), 50u);
    EXPECT_EQ(engine->waveguideList().waveguides[0].cutoff, 6557000u);
}

// A loaded list counts its entries, at least 24; a row the user fills below them goes out too.
using EveryFilledRowSavedWaveguideUpload = WaveguideTransfer;

TEST_F(EveryFilledRowSavedWaveguideUpload, EntriesGoOutUpToTheLastFilledRowBelowTheLoadedCount)
{
    startInstrument("VK5093H", numberedWaveguides(60, 100));
    const QString list = path(QStringLiteral("one.lst"));
    ASSERT_TRUE(testsupport::writeFileBytes(list,
        "[File Information]\r\nFileType=Waveguide\r\n[WR90]\r\nDtfWgCutoffFreq= 6.557\r\n"
        "dtfWgInsertionLoss= .11\r\n"));
    start();
    frame->Open_List_File(list);
    // Fixes the starting point: row 30 lies outside the loaded count, so the upload has to look at
    // the cells as well as the total.
    ASSERT_EQ(active()->sheet().List_Total(), 24);
    editortests::typeIntoCell(active()->grid(), 30, 1, QStringLiteral("WR30"));
    editortests::typeIntoCell(active()->grid(), 30, 2, QStringLiteral("5.26"));
    editortests::typeIntoCell(active()->grid(), 30, 3, QStringLiteral("0.3"));
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Waveguide upload completed!");
    const QList<QByteArray> messages = received(0x85);
    // Rows 25 to 29 are empty and still go out ahead of row 30.
    ASSERT_EQ(messages.size(), 30) << "the loaded count, and on to the row typed below it";
    EXPECT_EQ(messages[29],
        bytes({0x85, 0x01, 0x1E}) + QByteArray("WR30").leftJustified(15, ' ')
            + bytes({0x00, 0x50, 0x42, 0xE0, 0x00, 0x00, 0x75, 0x30}));
    ASSERT_GE(engine->waveguideList().waveguides.size(), 30u);
    EXPECT_EQ(engine->waveguideList().waveguides[29].name.trimmed(), "WR30");
    EXPECT_EQ(engine->waveguideList().waveguides[29].cutoff, 5260000u);
}

TEST_F(EveryFilledRowSavedWaveguideUpload, ABlockGoesOnToTheLastFilledRowBelowAnUnnamedOne)
{
    startInstrument("R460H");
    start();
    // Row 3 is left empty between named rows. The block carries no row numbers, so it has to hold
    // an empty record there for WR4 to stay in fourth place.
    fillRow(1, {"WR90", "6.557", "0.11"});
    fillRow(2, {"WR62", "9.486", "0.2"});
    editortests::typeIntoCell(active()->grid(), 4, 1, QStringLiteral("WR4"));
    editortests::typeIntoCell(active()->grid(), 4, 2, QStringLiteral("1"));
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Waveguide upload completed!");
    ASSERT_EQ(engine->uploads().size(), 1u);
    const QByteArray block = engine->uploads().front().bytes;
    ASSERT_EQ(block.size(), 4 + 4 * 31);
    EXPECT_EQ(block.left(4), bytes({0x00, 0x64, 0x00, 0x04}));
    EXPECT_EQ(block.mid(4 + 2 * 31, 31), bytes({0x40, 0x00}) + QByteArray(29, '\0')) << "row 3, empty";
    // Block names are filled to 21 bytes with zeros, not blanks. The cut-off of 1 GHz is 100000000
    // (05 F5 E1 00), and the loss never typed is 0.
    EXPECT_EQ(block.mid(4 + 3 * 31, 31),
        bytes({0x40, 0x00}) + QByteArray("WR4").leftJustified(21, '\0')
            + bytes({0x05, 0xF5, 0xE1, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The block counts four records, the label just the three rows with a name.
    EXPECT_EQ(active()->findChild<QLabel*>("Label1")->text(), "Total:  3 Waveguides") << "the named rows";
}

// A list opened with an empty cut-off, a missing loss and an entry of the empty name: an empty
// cell goes out as 0, refused by neither form, and the unnamed entry ends the block.
struct EmptyCellUploadCase
{
    const char* name;
    const char* model;
    int records;
    QByteArray wr90; // cutoff, then loss
    QByteArray wr75;
};

class EmptyCellsReopenEmptyWaveguideUpload : public WaveguideTransfer,
                                             public testing::WithParamInterface<EmptyCellUploadCase>
{
};

TEST_P(EmptyCellsReopenEmptyWaveguideUpload, AnEmptyCellGoesOutAsZero)
{
    const EmptyCellUploadCase& c = GetParam();
    startInstrument(c.model, numberedWaveguides(3, 1000));
    const QString list = path(QStringLiteral("empty.lst"));
    ASSERT_TRUE(testsupport::writeFileBytes(list,
        "[File Information]\r\nFileType=Waveguide\r\n"
        "[WR90]\r\nDtfWgCutoffFreq=\r\ndtfWgInsertionLoss= .11\r\n"
        "[WR75]\r\nDtfWgCutoffFreq= 7.869\r\n"
        "[]\r\nDtfWgCutoffFreq=\r\ndtfWgInsertionLoss=\r\n"));
    start();
    frame->Open_List_File(list);
    // Both cells must have loaded empty, not as 0.000, or the upload would not meet an empty cell
    // at all.
    ASSERT_EQ(cell(1, 2), "");
    ASSERT_EQ(cell(2, 3), "");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Waveguide upload completed!") << editortests::allMessages(user);
    QList<QByteArray> numbers;
    if (QByteArray(c.model) == "VK5093H") {
        for (const QByteArray& message : received(0x85))
            numbers.append(message.mid(18, 8));
    } else if (!engine->uploads().empty()) {
        const QByteArray block = engine->uploads().front().bytes;
        // The unnamed third entry has nothing filled in and no filled row follows it, so the block
        // ends after two records, 4 + 62 = 66 bytes.
        EXPECT_EQ(block.size(), 4 + 31 * c.records);
        for (qsizetype at = 4; at < block.size(); at += 31)
            numbers.append(block.mid(at + 23, 8));
    }
    ASSERT_EQ(numbers.size(), c.records);
    EXPECT_EQ(numbers[0].toHex(' '), c.wr90.toHex(' '));
    EXPECT_EQ(numbers[1].toHex(' '), c.wr75.toHex(' '));
}

// WR75's 7.869 is 7869000 (00 78 12 48) as an entry and 786900000 (2E E7 24 20) in the block; its
// missing loss is zero in both.
INSTANTIATE_TEST_SUITE_P(Forms, EmptyCellsReopenEmptyWaveguideUpload,
    testing::Values(
        // Every row up to the loaded count of 24, the unnamed one empty.
        EmptyCellUploadCase {"entries", "VK5093H", 24,
            bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2A, 0xF8}),
            bytes({0x00, 0x78, 0x12, 0x48, 0x00, 0x00, 0x00, 0x00})},
        EmptyCellUploadCase {"block", "R460H", 2, bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2A, 0xF8}),
            bytes({0x2E, 0xE7, 0x24, 0x20, 0x00, 0x00, 0x00, 0x00})}),
    [](const auto& info) { return std::string(info.param.name); });

// The waveguide editor's upload speaks of waveguides, not of the cable editor's list.
using EditorListsOwnTheirFilesUpload = WaveguideTransfer;

TEST_F(EditorListsOwnTheirFilesUpload, TheWaveguideUploadNamesItselfInItsWindowsAndMessages)
{
    startInstrument("VK5093H", numberedWaveguides(60, 100));
    start();
    triggerMenu("mnuFileNew");
    fillRow(1, {"WR90", "6.557", "0.11"});
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Waveguide upload completed!");
    EXPECT_EQ(user.messages().last().title, "Waveguide Upload");
    EXPECT_EQ(frame->progress().windowTitle(), "Uploading Waveguides");
    // The new document has 50 rows to send, while the prompt gives the list's limit of 175 as its
    // total; the block form gives the number of records sent instead.
    EXPECT_EQ(frame->progress().findChild<QLabel*>("LblPrompt")->text(), "Sending waveguide  50 of  175");
    EXPECT_EQ(editortests::allMessages(user).find("Cable"), std::string::npos)
        << editortests::allMessages(user);
}

using UploadIconPartTextsRestored = WaveguideTransfer;

TEST_F(UploadIconPartTextsRestored, TheCompletedUploadIsSaidWithTheExclamationIcon)
{
    startInstrument("VK5093H", numberedWaveguides(60, 100));
    start();
    fillRow(1, {"WR90", "6.557", "0.11"});
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(lastMessage(), "Waveguide upload completed!");
    EXPECT_EQ(user.messages().last().icon, ui::vbExclamation);
}

TEST_F(WaveguideTransfer, ABlockUploadSendsTheRowsAboveTheFirstUnnamedOne)
{
    startInstrument("R460H");
    start();
    fillRow(1, {"WR90", "6.557", "0.11"});
    fillRow(2, {"WR62", "9.486", "0.2"});
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Waveguide upload completed!");
    ASSERT_EQ(engine->uploads().size(), 1u);
    const QByteArray block = engine->uploads().front().bytes;
    ASSERT_EQ(block.size(), 4 + 2 * 31);
    EXPECT_EQ(block.left(4), bytes({0x00, 0x64, 0x00, 0x02})) << "a header of 100 without a query";
    EXPECT_EQ(block.mid(4 + 31, 31),
        bytes({0x40, 0x00}) + QByteArray("WR62").leftJustified(21, '\0')
            + bytes({0x38, 0x8A, 0x7C, 0xC0, 0x00, 0x00, 0x4E, 0x20}));
    EXPECT_EQ(active()->sheet().List_Total(), 2);
    EXPECT_EQ(active()->findChild<QLabel*>("Label1")->text(), "Total:  2 Waveguides");

    // What went out comes back with the names cut at their zero padding.
    triggerMenu("mnuToolsQuery");
    // The engine kept the uploaded list, so this query reads the same records back; zeros after
    // the name must not show up in the cell.
    EXPECT_EQ(lastMessage(), "Waveguide query completed!");
    EXPECT_EQ(cell(2, 1), "WR62");
    EXPECT_EQ(cell(2, 2), "9.486");
}

TEST_F(WaveguideTransfer, NamesFromTheInstrumentLoseTheirPaddingAndControlBytes)
{
    // The explicit length 9 keeps the 0 byte and three letters after it inside the name; without
    // it the literal would end at the 0. It is written in two parts so that the digits 90 are not
    // read as part of the \x01 escape. The name is cut at the 0 byte and the control byte dropped,
    // which leaves WR90.
    startInstrument("VK5093H",
        {{QByteArray("WR\x01"
                     "90\0junk",
              9),
             6557000, 11000},
            {" WR75 ", 7869000, 14000}});
    start();
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(cell(1, 1), "WR90");
    EXPECT_EQ(cell(2, 1), "WR75");
    EXPECT_EQ(cell(2, 2), "7.869");
}

// One way for a transfer to fail. The change is applied to the instrument's settings before it
// starts, the cut-off matters to uploads alone, and the record count shows how far the upload got.
struct FailureCase
{
    const char* name;
    const char* model;
    bool upload;
    std::function<void(sim::SimConfig&)> change;
    QString cutoff; // row 1's
    QString message;
    int recordsSent; // 85 commands the instrument received
};

class WaveguideFailure : public WaveguideTransfer, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(WaveguideFailure, EndsWithItsMessage)
{
    const FailureCase& c = GetParam();
    startInstrument(c.model, numberedWaveguides(3, 1000), c.change);
    start();
    // A query needs no rows; for an upload two are typed, so that a stop after the first entry can
    // be told from a normal end.
    if (c.upload) {
        fillRow(1, {"A", c.cutoff, "0.1"});
        fillRow(2, {"B", "1", "0.1"});
    }
    triggerMenu(c.upload ? "mnuToolsUpload" : "mnuToolsQuery");
    EXPECT_TRUE(shown(c.message)) << editortests::allMessages(user);
    EXPECT_EQ(lastMessage(), c.upload ? UploadFailed : QueryFailed);
    if (c.upload) {
        EXPECT_EQ(user.messages().last().title, "Waveguide Upload");
    }
    // With no answer to the first entry the second may not be sent, hence 1; a block is one
    // command however many rows it holds.
    EXPECT_EQ(received(0x85).size(), c.recordsSent);
    if (!c.upload) {
        EXPECT_EQ(cell(1, 1), "") << "a cut block writes no row";
    }
}

// The settings are changed in three ways: no acknowledgement at all, a 00 in its place, and a
// query reply short by 31 bytes, the length of one block record, so that what is left still
// consists of whole records.
INSTANTIATE_TEST_SUITE_P(WaveguideTransfer, WaveguideFailure,
    testing::Values(
        FailureCase {"silence_after_an_entry", "VK5093H", true,
            [](sim::SimConfig& config) { config.waveguideListAck = std::nullopt; }, "1", UploadFailed, 1},
        FailureCase {"block_acknowledged_00", "R460H", true,
            [](sim::SimConfig& config) { config.waveguideListAck = 0x00; }, "1", UploadFailed, 1},
        FailureCase {"block_one_record_short", "R460H", false,
            [](sim::SimConfig& config) {
                config.faults = {{0x86, std::nullopt, 0, -1, sim::FaultKind::Short, 31, 1}};
            },
            "1", QueryFailed, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveguideTransfer, AbortDuringAnEntryQueryEndsCancelledWithTheRowsRead)
{
    startInstrument("VK5093H", numberedWaveguides(5, 1000));
    start();
    // Within the query: the identification first waits half a second for a quiet line.
    virtualClock.schedule(virtualClock.nowMs() + 510, [this] {
        // The answer has to be waiting before the click, since the question may come up while the
        // click is handled.
        user.queueAnswer(ui::vbYes);
        frame->progress().findChild<QPushButton*>("CmdAbort")->click();
    });
    triggerMenu("mnuToolsQuery");

    EXPECT_TRUE(shown("Interrupting the current process?"));
    EXPECT_EQ(lastMessage(), "Waveguide query cancelled!");
    // Yes does not cut the entry query short: the remaining requests still go out, the rows read
    // stay in the document, and the closing message turns to cancelled.
    EXPECT_EQ(received(0x86).size(), 175) << "the query runs to its end";
    EXPECT_EQ(cell(5, 1), "WG 5");
}

struct WaveguideAcknowledgementCase
{
    const char* name;
    const char* model;
    sim::FaultRule fault;
    int messagesSent; // 85 commands the instrument received
    int stored; // uploads it kept
};

class UploadAcknowledgedOnlyAfterTheRecord : public WaveguideTransfer,
                                             public testing::WithParamInterface<WaveguideAcknowledgementCase>
{
};

// Waveguide B's loss 0.65408 goes out as 00 00 FF 80: once a pause cut its record after the name,
// the instrument answers that FF as a command of its own before the record has ended. Entry by
// entry the upload stops at that entry; the block is one record, and the list stays as it was.
TEST_P(UploadAcknowledgedOnlyAfterTheRecord, TheUploadFailsUnlessALoneFfFollowsTheRecord)
{
    const WaveguideAcknowledgementCase& c = GetParam();
    startInstrument(
        c.model, numberedWaveguides(3, 1000), [&c](sim::SimConfig& config) { config.faults = {c.fault}; });
    start();
    triggerMenu("mnuFileNew");
    fillRow(1, {"A", "6.557", "0.11"});
    fillRow(2, {"B", "9.486", "0.65408"});
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), UploadFailed);
    EXPECT_FALSE(shown("Waveguide upload completed!"));
    // For entries the count is 2 of the document's 50 rows: A was acknowledged, B was not, and the
    // rest stay unsent.
    EXPECT_EQ(received(0x85).size(), c.messagesSent) << "nothing is sent after the record";
    EXPECT_EQ(int(engine->uploads().size()), c.stored);
}

// The pause falls after 3 + 15 = 18 bytes of the second entry, right behind the name. In the block
// it falls after 59 bytes, at the same place in waveguide B's record, and there the message is the
// first one sent, hence the 0. With an extra byte after the FF the instrument has stored both
// entries, yet the upload must still fail.
INSTANTIATE_TEST_SUITE_P(WaveguideTransfer, UploadAcknowledgedOnlyAfterTheRecord,
    testing::Values(WaveguideAcknowledgementCase {"entry_cut_by_a_pause", "VK5093H",
                        editortests::faultOnce(0x85, sim::FaultKind::Pause, 3 + 15, 1), 2, 1},
        WaveguideAcknowledgementCase {"entry_a_second_byte_after_the_ff", "VK5093H",
            editortests::faultOnce(0x85, sim::FaultKind::Extra, 1, 1), 2, 2},
        // 85, header word, count, waveguide A, then B's 40 00 and name.
        WaveguideAcknowledgementCase {"block_cut_by_a_pause", "R460H",
            editortests::faultOnce(0x85, sim::FaultKind::Pause, 5 + 31 + 23, 0), 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using AbortWaitsForTheRecordsEndWaveguides = WaveguideTransfer;

// The block form's list is one record: an Abort clicked after its first waveguide is asked about
// once the instrument has answered the whole block, however long the user then reads.
// The block is the upload's only record: an Abort during it asks nothing, and the upload completes.
TEST_F(AbortWaitsForTheRecordsEndWaveguides, TheBlockGoesOutWholeAndNothingIsAsked)
{
    startInstrument("R460H");
    start();
    for (int row = 1; row <= 4; ++row)
        fillRow(row, {QStringLiteral("WG%1").arg(row), "6.557", "0.11"});
    std::optional<size_t> blocksAtQuestion;
    // Lives until the end of the test, so it covers the whole upload; advancing the clock stands
    // for a user who takes a second to read.
    const testsupport::WhileAsked reading(QStringLiteral("Interrupting the current process?"), [&] {
        blocksAtQuestion = engine->uploads().size();
        virtualClock.advance(1000);
    });
    // Starts as true so that the test also fails when the click, and with it the check, never
    // takes place.
    bool askedAtOnce = true;
    testsupport::clickAbortAfterLabel(virtualClock, frame->progress(),
        QStringLiteral("Sending waveguide  1 of 4"), 5,
        [&] { askedAtOnce = shown(QStringLiteral("Interrupting the current process?")); });
    triggerMenu("mnuToolsUpload");

    EXPECT_FALSE(askedAtOnce) << "asked while the block was going out";
    EXPECT_FALSE(blocksAtQuestion.has_value()) << "asked with nothing left to send";
    EXPECT_EQ(lastMessage(), "Waveguide upload completed!");
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads().front().bytes.size(), 4 + 4 * 31);
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
}

} // namespace
