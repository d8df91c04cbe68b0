/*
 * Drives the cable editor's frame against a simulated instrument and checks what a query puts in
 * the grid and what an upload puts on the wire. A typical test configures the instrument with
 * startInstrument, opens the frame with start, fills rows, prepares the dialog choice and triggers
 * a menu item. The menu call returns once the transfer has ended, so choices, queued answers and
 * scheduled actions must be in place before it and checks can follow directly. Results are read
 * from the grid, from the messages recorded by user, and from the simulator's engine.
 */
#include "BrevikTransfer.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <EditorInstrument.h>
#include <frmInProgress.h>
#include <gtest/gtest.h>

namespace {

using testsupport::bytes;

const QString QueryFailed = QStringLiteral("An Error occurred during cable query!");
const QString UploadFailed = QStringLiteral(
    "An Error occurred during cable upload!\r\nPlease check your cable connection and try again.");

using CableTransfer = BrevikTransfer;
using EditorFrameTransfer = BrevikTransfer;

// One instrument identity and what a query of it must give. The body also reads the layout from
// cableCommands: 1 means the whole list came in one reply, 49 means one reply per cable of the old
// form, and 0 means that no list was asked for.
struct PlatformCase
{
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* model;
    // A QByteArray and not a C string, because one case carries a 0 byte inside the firmware text,
    // which a C string would end at.
    QByteArray firmware;
    int cableCommands; // 51 requests the instrument received
    QString message;
    QString lossShown; // row 1's first loss column
};

class CableQueryPlatform : public BrevikTransfer, public ::testing::WithParamInterface<PlatformCase>
{
};

// The same cable is stored in each instrument, so the grid must read the same whichever unit the
// instrument keeps. 150000000 units of 10 Hz and 1500000000 units of 1 Hz are both 1500 MHz.
TEST_P(CableQueryPlatform, TheListsFormAndUnitsComeFromTheIdentification)
{
    const PlatformCase& c = GetParam();
    // The instrument keeps its frequencies in its own unit: 10 Hz on the R460H.
    const quint32 frequency = QByteArray(c.model) == "R460H" ? 150000000 : 1500000000;
    // Velocity and loss are held in hundred-thousandths: 88000 is shown as 0.880 and 5000 as
    // 0.050.
    startInstrument(c.model, "", {simCable("LDF4", 88000, frequency, 5000)},
        [&c](sim::SimConfig& config) { config.firmware = c.firmware; });
    start();
    triggerMenu("mnuToolsQuery");

    EXPECT_EQ(commandsReceived(0x51), c.cableCommands);
    EXPECT_EQ(lastMessage(), c.message);
    // A failed query has no list to look at, so the title and the cells are checked only for the
    // cases that complete.
    if (c.message == QueryFailed)
        return;
    EXPECT_EQ(active()->windowTitle(), "Untitled(Query) 1");
    EXPECT_EQ(cell(1, 1), "LDF4");
    EXPECT_EQ(cell(1, 2), "0.880");
    // The current layout has a frequency column before the first loss, which puts the loss in
    // column 4. The old layout goes from velocity straight to loss, in column 3, and has no
    // frequency to check.
    EXPECT_EQ(cell(1, c.cableCommands == 1 ? 4 : 3), c.lossShown);
    if (c.cableCommands == 1) {
        EXPECT_EQ(cell(1, 3), "1500");
    }
}

// The R460H gets a single request at firmware 0.90 while the R862H at 1.95 gets 49, so a number
// below 2 does not by itself mean the old form. Firmware that does not start with a number ends
// the query before any list is requested.
INSTANTIATE_TEST_SUITE_P(Models, CableQueryPlatform,
    ::testing::Values(PlatformCase {"r917h_2_10", "R917H", "2.10", 1, "Cable query completed!", "0.050"},
        PlatformCase {"r862h_1_95", "R862H", "1.95", 49, "Cable query completed!", "0.050"},
        PlatformCase {"r460h_0_90", "R460H", "0.90", 1, "Cable query completed!", "0.050"},
        // The instrument pads its firmware with a 0 byte.
        PlatformCase {
            "r917h_2_1_zero_padded", "R917H", QByteArray("2.1\0", 4), 1, "Cable query completed!", "0.050"},
        PlatformCase {"firmware_no_number", "R917H", "x.10", 0, QueryFailed, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CableTransfer, A125CableListFillsEveryRow)
{
    startInstrument("R984H", "2.00", numberedCables(125));
    start();
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(lastMessage(), "Cable query completed!");
    EXPECT_EQ(cell(1, 1), "Cable 1");
    EXPECT_EQ(cell(125, 1), "Cable 125");
    EXPECT_EQ(active()->findChild<QLabel*>("Label1")->text(), "Total:  125 cables");
    // The header word of the list that was read is kept in a global; 00 64 are also the first two
    // bytes of a current list that is uploaded.
    EXPECT_EQ(brevik::List_Header_Word, bytes({0x00, 0x64}));
    // A queried list counts as unsaved work, which is also why a later query opens a document of
    // its own and does not overwrite this one.
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);
}

TEST_F(CableTransfer, AListOneRecordShortFails)
{
    startInstrument("R917H", "2.10", numberedCables(3), [](sim::SimConfig& config) {
        // 51 bytes is the length of one record, so the cut falls on a record boundary. The loss
        // cannot be noticed from a ragged last record, only from there being fewer bytes than
        // three cables need.
        config.faults = {{0x51, std::nullopt, 0, -1, sim::FaultKind::Short, 51, 1}};
    });
    start();
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(lastMessage(), QueryFailed);
    EXPECT_EQ(cell(1, 1), "") << "a cut list is not written";
}

// The old platform waits 2000 ms for each cable; a reply at the limit still counts.
TEST_F(CableTransfer, AnOldReplyMustBeWholeByItsLimit)
{
    // The two delays lie on either side of the limit: 2000 ms must still be accepted and 2001 ms
    // must not, so a change from "at most" to "less than" in the wait makes the first case fail.
    const std::pair<int, QString> cases[] {
        {2000, QStringLiteral("Cable query completed!")}, {2001, QueryFailed}};
    for (const auto& [delayMs, message] : cases) {
        startInstrument("R862H", "1.95", numberedCables(2), [delayMs](sim::SimConfig& config) {
            config.faults = {{0x51, std::nullopt, 0, 1, sim::FaultKind::Late, 0, 1, delayMs}};
        });
        // Each pass gets a new frame, so the second delay does not meet the document filled by the
        // first. The two expected messages differ, so a message left from the first pass cannot
        // satisfy the second.
        frame.reset();
        brevik::Skip_Platform_Prompt = 1;
        start();
        triggerMenu("mnuToolsQuery");
        EXPECT_EQ(lastMessage(), message) << delayMs;
    }
}

// An instrument and how 1500 MHz must look in its record.
struct UploadCase
{
    const char* name;
    const char* model;
    const char* firmware;
    // Four bytes, high byte first: 59 68 2F 00 is 1500000000 for an instrument counting in Hz, and
    // 08 F0 D1 80 is 150000000 for one counting in 10 Hz.
    QByteArray frequency1;
};

class CableReplace : public BrevikTransfer, public ::testing::WithParamInterface<UploadCase>
{
};

// Three named rows must give a 4-byte header and three 51-byte records; the empty rows below them
// add nothing. A record is 2 zero bytes, the name padded with spaces to 21, the velocity, then
// three pairs of frequency and loss at 4 bytes a number: 2 + 21 + 4 + 24 = 51.
TEST_P(CableReplace, SendsTheHeaderAndARecordPerNamedRow)
{
    const UploadCase& c = GetParam();
    startInstrument(c.model, c.firmware, numberedCables(6));
    start();
    fillRow(1, {"LDF4", "0.88", "1500", "0.05"});
    fillRow(2, {"B", "0.66", "1000", "0.1", "2000", "0.2", "3000", "0.3"});
    fillRow(3, {"C", "0.7", "900", "0.1"});
    // The choice is prepared ahead because the menu call runs the whole upload, its question
    // included, before it returns.
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Cable upload completed!");
    EXPECT_EQ(user.messages().last().title, "Cable Upload");
    EXPECT_EQ(user.messages().last().icon, ui::vbExclamation);
    const QByteArray list = uploadedList();
    ASSERT_EQ(list.size(), 4 + 3 * 51);
    // The last header byte is the number of records, here 3.
    EXPECT_EQ(list.left(4), bytes({0x00, 0x64, 0x00, 0x03}));
    const QByteArray record = list.mid(4, 51);
    EXPECT_EQ(record.mid(0, 23), QByteArray(2, '\0') + QByteArray("LDF4").leftJustified(21, ' '));
    // 0.88 times 100000 is 88000, or 01 57 C0 in hexadecimal.
    EXPECT_EQ(record.mid(23, 4), bytes({0x00, 0x01, 0x57, 0xC0}));
    EXPECT_EQ(record.mid(27, 4), c.frequency1);
    EXPECT_EQ(record.mid(31, 4), bytes({0x00, 0x00, 0x13, 0x88}));
    // Row 1 has only one frequency and loss. The record has room for three pairs, and the spare
    // places carry the first pair again, not zeros.
    EXPECT_EQ(record.mid(35, 8), record.mid(27, 8)) << "pair 1 repeated";
    EXPECT_EQ(record.mid(43, 8), record.mid(27, 8));
    // Replace drops what the instrument held: of its six cables none is left beside the three
    // sent.
    EXPECT_EQ(engine->cableList().cables.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Families, CableReplace,
    ::testing::Values(UploadCase {"hz", "R917H", "2.10", bytes({0x59, 0x68, 0x2F, 0x00})},
        UploadCase {"ten_hz", "R460H", "0.90", bytes({0x08, 0xF0, 0xD1, 0x80})}),
    [](const auto& info) { return std::string(info.param.name); });

// A named row as typed and what of it the instrument receives: the velocity and losses to the
// nearest hundred-thousandth (halves to even), the frequencies rounded down to their unit, each
// taken as the decimal that was typed.
struct CableEncodingCase
{
    const char* name;
    const char* model;
    const char* firmware;
    brevik::ListLayout layout;
    // For the current layout these are the velocity and then up to three pairs of frequency and
    // loss; for the old layout, the velocity and one loss.
    QStringList cells; // after the name
    // 28 bytes in the current layout, the velocity and three pairs, and 8 in the old, the velocity
    // and one loss. Left empty when the row is refused.
    QByteArray numbers; // the record from the velocity on
    // The message for a value the instrument cannot hold; empty when the row must be sent.
    QString refusal;
};

class CableEncoding : public BrevikTransfer, public ::testing::WithParamInterface<CableEncodingCase>
{
};

// Ties show the rounding of losses: 0.000015 scales to 1.5 and 0.000025 to 2.5, and both go out as
// 2, the even neighbour. Frequencies are cut instead: 18.149999999999 MHz becomes 18149999 Hz. The
// range is judged after rounding, so 21474.836474999 still fits as 2147483647, while the tie
// 21474.836475 rounds to 2147483648 and is refused.
TEST_P(CableEncoding, TheRecordCarriesTheTypedDecimals)
{
    const CableEncodingCase& c = GetParam();
    startInstrument(c.model, c.firmware);
    start();
    buildList(c.layout);
    fillRow(1, QStringList {"LDF4"} + c.cells);
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    const bool current = c.layout == brevik::ListLayout::Current;
    QByteArray record;
    // An old-layout upload arrives as one entry per cable and row 1 is the first of them, so only
    // the first 50 upload is kept. The numbers start at 27 in the current form, after the 4-byte
    // header, 2 bytes and the 21-byte name, and at 17 in the old, after 2 bytes and a 15-byte
    // name.
    for (const auto& upload : engine->uploads())
        if (upload.command == 0x50 && record.isEmpty())
            record = current ? upload.bytes.mid(4 + 23, 28) : upload.bytes.mid(17, 8);
    // A refused value must stop the upload before anything goes out, so there is no record at all
    // to compare.
    if (!c.refusal.isEmpty()) {
        EXPECT_EQ(lastMessage(), c.refusal) << editortests::allMessages(user);
        EXPECT_TRUE(record.isEmpty());
        return;
    }
    EXPECT_EQ(lastMessage(), "Cable upload completed!") << editortests::allMessages(user);
    // Compared as spaced hexadecimal so that a failure prints readable bytes.
    EXPECT_EQ(record.toHex(' '), c.numbers.toHex(' '));
}

// Values such as 0.57 and 4.35 have no exact binary form, so scaling them as floating point can
// land just under the whole number, and a frequency, which is rounded down, would then lose a
// unit. The limits are 4294.967295 MHz, which fills four unsigned bytes, and a loss of
// 21474.83647, which is the largest signed 32-bit number.
INSTANTIATE_TEST_SUITE_P(EncodersKeepEveryHundredth, CableEncoding,
    ::testing::Values(
        CableEncodingCase {"current_x_x5_and_halves", "R917H", "2.10", brevik::ListLayout::Current,
            {"0.665", "4.1", "0.15", "18.15", "0.001035", "4.35", "1.015"},
            bytes({0x00, 0x01, 0x03, 0xC4, 0x00, 0x3E, 0x8F, 0xA0, 0x00, 0x00, 0x3A, 0x98, 0x01, 0x14, 0xF2,
                0x70, 0x00, 0x00, 0x00, 0x68, 0x00, 0x42, 0x60, 0x30, 0x00, 0x01, 0x8C, 0x7C}),
            {}},
        CableEncodingCase {"ten_hz_x_x1_x_x9", "R460H", "0.90", brevik::ListLayout::Current,
            {"0.29", "0.57", "0.01", "2.01", "0.09", "1.13", "1.11"},
            bytes({0x00, 0x00, 0x71, 0x48, 0x00, 0x00, 0xDE, 0xA8, 0x00, 0x00, 0x03, 0xE8, 0x00, 0x03, 0x11,
                0x28, 0x00, 0x00, 0x23, 0x28, 0x00, 0x01, 0xB9, 0x68, 0x00, 0x01, 0xB1, 0x98}),
            {}},
        CableEncodingCase {"current_limits", "R917H", "2.10", brevik::ListLayout::Current,
            {"1", "4294.967295", "21474.83647", "0", "0", "0.000001", "0.00001"},
            bytes({0x00, 0x01, 0x86, 0xA0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}),
            {}},
        CableEncodingCase {"frequency_past_the_top", "R917H", "2.10", brevik::ListLayout::Current,
            {"0.8", "4294.967296", "0.1"}, {}, "Row 1, Freq 1 (MHz): out of range for the instrument."},
        CableEncodingCase {"negative_loss", "R917H", "2.10", brevik::ListLayout::Current,
            {"0.8", "1000", "-0.01"}, {}, "Row 1, Insert. Loss 1 (dB/m): out of range for the instrument."},
        CableEncodingCase {"old_x_x5_and_half", "R862H", "1.95", brevik::ListLayout::Old, {"0.665", "1.015"},
            bytes({0x00, 0x01, 0x03, 0xC4, 0x00, 0x01, 0x8C, 0x7C}), {}},
        CableEncodingCase {"old_x_x9_and_half", "R862H", "1.95", brevik::ListLayout::Old,
            {"0.57", "0.001035"}, bytes({0x00, 0x00, 0xDE, 0xA8, 0x00, 0x00, 0x00, 0x68}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed digits scaled exactly: 15 significant digits, ties and one unit either side of them.
INSTANTIATE_TEST_SUITE_P(ExactDecimalEncoders, CableEncoding,
    ::testing::Values(
        CableEncodingCase {"long_decimals", "R917H", "2.10", brevik::ListLayout::Current,
            {"0.12345499999999", "1000.0000009995", "0.000015", "18.149999999999", "0.000025", "0.1",
                "1.23456789012345"},
            bytes({0x00, 0x00, 0x30, 0x39, 0x3B, 0x9A, 0xCA, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0x14, 0xF2,
                0x6F, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x86, 0xA0, 0x00, 0x01, 0xE2, 0x41}),
            {}},
        CableEncodingCase {"ties_at_the_fifteenth_digit", "R917H", "2.10", brevik::ListLayout::Current,
            {"0.665", "0", "1.234565", "4294.967295", "1.23456500000001", "0.0000009", "1.23456499999999"},
            bytes({0x00, 0x01, 0x03, 0xC4, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xE2, 0x40, 0xFF, 0xFF, 0xFF,
                0xFF, 0x00, 0x01, 0xE2, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xE2, 0x40}),
            {}},
        CableEncodingCase {"loss_top", "R917H", "2.10", brevik::ListLayout::Current,
            {"0.8", "1000", "21474.836474999"},
            bytes({0x00, 0x01, 0x38, 0x80, 0x3B, 0x9A, 0xCA, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x3B, 0x9A, 0xCA,
                0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x3B, 0x9A, 0xCA, 0x00, 0x7F, 0xFF, 0xFF, 0xFF}),
            {}},
        CableEncodingCase {"loss_past_top_by_a_tie", "R917H", "2.10", brevik::ListLayout::Current,
            {"0.8", "1000", "21474.836475"}, {},
            "Row 1, Insert. Loss 1 (dB/m): out of range for the instrument."},
        CableEncodingCase {"negative_frequency_below_a_hertz", "R917H", "2.10", brevik::ListLayout::Current,
            {"0.8", "-0.0000001", "0.1"}, {}, "Row 1, Freq 1 (MHz): out of range for the instrument."}),
    [](const auto& info) { return std::string(info.param.name); });

// Append sends one whole new list and not just the additions: the document's four cables come
// first, then the six read from the instrument, 10 in the count byte. The instrument's cables also
// land in the grid below the document's own, so row 5 holds "Cable 1".
TEST_F(CableTransfer, AddSendsTheDocumentsCablesThenTheInstruments)
{
    startInstrument("R917H", "2.10", numberedCables(6));
    start();
    for (int row = 1; row <= 4; ++row)
        fillRow(row, {QStringLiteral("Own %1").arg(row), "0.8", "1000", "0.1"});
    chooseUpload("cmdAppend");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), "Cable upload completed!");
    EXPECT_EQ(quint8(uploadedList().at(3)), 10);
    EXPECT_EQ(frame->progress().findChild<QLabel*>("LblPrompt")->text(), "Sending cable  10 of 10");
    EXPECT_EQ(cell(5, 1), "Cable 1");
    ASSERT_EQ(engine->cableList().cables.size(), 10u);
    EXPECT_EQ(engine->cableList().cables[0].name.trimmed(), "Own 1");
    EXPECT_EQ(engine->cableList().cables[9].name.trimmed(), "Cable 6");
}

// A way for an upload to fail, caused by the instrument's answer, by its model or by a bad cell.
struct UploadFailure
{
    const char* name;
    const char* model;
    // Alters the simulator's settings before the start; empty when the model or the cell is what
    // makes the upload fail.
    std::function<void(sim::SimConfig&)> change;
    QString cellText; // row 2's velocity
    QString message;
    // True when the failure comes only after the instrument has the list, as with a missing or
    // wrong acknowledgement.
    bool listSent;
};

class CableUploadFailure : public BrevikTransfer, public ::testing::WithParamInterface<UploadFailure>
{
};

// Row 1 is valid in each case and only row 2 varies, so a bad cell further down must hold back the
// rows before it too.
TEST_P(CableUploadFailure, EndsWithItsMessage)
{
    const UploadFailure& c = GetParam();
    startInstrument(c.model, "2.10", {}, c.change);
    start();
    fillRow(1, {"A", "0.8", "1000", "0.1"});
    fillRow(2, {"B", c.cellText, "1000", "0.1"});
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    EXPECT_TRUE(shown(c.message)) << editortests::allMessages(user);
    // Checks both directions: a list refused beforehand must not reach the instrument, and a list
    // with a bad acknowledgement must be there although the user is told of an error.
    EXPECT_EQ(uploadedList().isEmpty(), !c.listSent);
    EXPECT_NE(lastMessage(), "Cable upload completed!");
}

// A velocity must be above 0 and at most 1, hence the cases at -1 and 1.5. A silent instrument and
// one answering 00 lead to the same message, because neither gives the expected FF.
INSTANTIATE_TEST_SUITE_P(Faults, CableUploadFailure,
    ::testing::Values(
        UploadFailure {"silence_after_the_list", "R917H",
            [](sim::SimConfig& config) { config.cableListAck = std::nullopt; }, "0.7", UploadFailed, true},
        UploadFailure {"acknowledgement_00", "R917H",
            [](sim::SimConfig& config) { config.cableListAck = 0x00; }, "0.7", UploadFailed, true},
        UploadFailure {"r468e", "R468E", {}, "0.7", "This Model will not support Cable Upload!", false},
        UploadFailure {"bad_cell", "R917H", {}, "0,7x", "Row 2, Prop. Vel.: not a number.", false},
        UploadFailure {"negative_velocity", "R917H", {}, "-1",
            "Row 2, Prop. Vel.: must be above 0 and at most 1.", false},
        UploadFailure {"velocity_above_one", "R917H", {}, "1.5",
            "Row 2, Prop. Vel.: must be above 0 and at most 1.", false}),
    [](const auto& info) { return std::string(info.param.name); });

using CableUploadWrongLayout = BrevikTransfer;

// A document in the old layout for an instrument of the current one: the user is told to choose
// the right list, and nothing else, since nothing was sent; the instrument is let go.
TEST_F(CableUploadWrongLayout, SaysOnlyToChooseTheRightList)
{
    startInstrument("R917H", "2.10");
    start();
    // The layout is changed only after the start, so the document disagrees with the identified
    // instrument when the upload begins.
    active()->sheet().buildLayout(brevik::ListLayout::Old);
    fillRow(1, {"A", "0.8", "1000", "0.1"});
    triggerMenu("mnuToolsUpload");
    ASSERT_EQ(user.messages().size(), 1) << editortests::allMessages(user);
    EXPECT_EQ(lastMessage(), "Choose the right cable list");
    EXPECT_TRUE(uploadedList().isEmpty());
    EXPECT_GE(commandsReceived(0xFF), 1) << "remote mode is left";
}

// The progress window stays on top while the transfer runs; the message that ends the upload is
// shown by the real message box, and must stand in front of it, not hidden behind.
TEST_F(CableUploadWrongLayout, TheMessageStandsInFrontOfTheProgressWindow)
{
    startInstrument("R917H", "2.10");
    start();
    active()->sheet().buildLayout(brevik::ListLayout::Old);
    fillRow(1, {"A", "0.8", "1000", "0.1"});
    // Filled in while the box is open, since neither window can be examined in that state once the
    // menu call has returned.
    struct Seen
    {
        QString text;
        bool progressOnTop = false;
        bool boxOnTop = false;
    } seen;
    QTimer watch;
    // The message box runs its own event loop inside the menu call, and this timer keeps firing in
    // it. As long as no message box is the active modal widget, the cast gives null and the next
    // tick tries again.
    QObject::connect(&watch, &QTimer::timeout, &watch, [this, &seen, &watch] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click so that no further tick can overwrite what was seen.
        watch.stop();
        const QWidget& progress = frame->progress();
        seen
            = {box->text(), progress.isVisible() && progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        // Closes the box; without this the menu call would stay inside it and the test would not
        // go on.
        box->buttons().constFirst()->click();
    });
    watch.start(10);
    // With no service set, messages go to a real box and not to the recording one. The recorder is
    // put back right after the menu call, before the checks.
    ui::setUiService(nullptr);
    triggerMenu("mnuToolsUpload");
    ui::setUiService(&user);
    EXPECT_EQ(seen.text, "Choose the right cable list");
    EXPECT_TRUE(seen.progressOnTop);
    EXPECT_TRUE(seen.boxOnTop);
}

using UploadIconPartTextsRestored = BrevikTransfer;

TEST_F(UploadIconPartTextsRestored, TheCompletedUploadIsSaidWithTheExclamationIcon)
{
    startInstrument("R917H", "2.10", numberedCables(6));
    start();
    fillRow(1, {"LDF4", "0.88", "1500", "0.05"});
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    // An ASSERT, so that the title and icon below are read only if the last message is the one
    // about the completed upload.
    ASSERT_EQ(lastMessage(), "Cable upload completed!");
    EXPECT_EQ(user.messages().last().title, "Cable Upload");
    EXPECT_EQ(user.messages().last().icon, ui::vbExclamation);
}

TEST_F(CableTransfer, APortThatDoesNotOpenEndsTheUploadBeforeAnythingIsSent)
{
    instrument.unplug();
    qputenv("TALLYRA_COM1", "/nonexistent/tty-of-no-instrument");
    start();
    fillRow(1, {"A", "0.8", "1000", "0.1"});
    triggerMenu("mnuToolsUpload");
    // Cleared before the first ASSERT, which leaves the test at once when it fails and would let
    // the bad port path reach later tests in the same process.
    qunsetenv("TALLYRA_COM1");
    // Two messages are due in this order: the cause, from opening the port, and then the general
    // upload failure. The count is asserted first because both are then read by index.
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_EQ(user.messages()[0].text, "Could not open COM1.");
    EXPECT_EQ(user.messages()[0].title, "Communications Error");
    EXPECT_EQ(user.messages()[1].text, UploadFailed);
}

// The first query reuses the empty document that the start opened, so the count stays at 1. That
// document is then modified, and the second query has to open another.
TEST_F(EditorFrameTransfer, QueryTakesOverTheLoneUnchangedUntitledDocument)
{
    startInstrument("R917H", "2.10", numberedCables(1));
    start();
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(frame->documentSlots().count(), 1);
    EXPECT_EQ(document(1)->windowTitle(), "Untitled(Query) 1");
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(frame->documentSlots().count(), 2) << "the first query's list is a change of its own";
    EXPECT_EQ(document(2)->windowTitle(), "Untitled(Query) 2");
}

TEST_F(EditorFrameTransfer, ClosingTheFrameDuringAQueryWaitsForIt)
{
    startInstrument("R917H", "2.10", numberedCables(3));
    start();
    bool openDuringTransfer = false;
    // Runs 1000 ms into the query on the virtual clock, from inside the menu call below, so the
    // locals it captures by reference are still alive. It tries to close the frame, to start a
    // second query and to open the options.
    virtualClock.schedule(1000, [&] {
        frame->close();
        // Read straight after close(), to show that the request did not take the frame away under
        // the running transfer.
        openDuringTransfer = frame->isVisible();
        triggerMenu("mnuToolsQuery");
        triggerMenu("mnuViewOptions");
    });
    // The messages appear while the menu call is still running, so their answers have to be queued
    // before it.
    user.queueAnswer(ui::vbOK);
    user.queueAnswer(ui::vbOK);
    user.queueAnswer(ui::vbOK);
    user.queueAnswer(ui::vbNo);
    triggerMenu("mnuToolsQuery");

    EXPECT_TRUE(openDuringTransfer);
    EXPECT_EQ(commandsReceived(0x51), 1) << "a second query is refused while one runs";
    EXPECT_TRUE(shown("A transfer with the instrument is running. Wait until it has ended."));
    EXPECT_TRUE(shown("Cable query cancelled!"));
    EXPECT_FALSE(frame->isVisible()) << "the frame closed once the query had returned";
}

struct CableAcknowledgementCase
{
    const char* name;
    sim::FaultRule fault;
    // What goes wrong on the line during the one upload.
    bool listStored;
};

class UploadAcknowledgedOnlyAfterTheRecord : public BrevikTransfer,
                                             public ::testing::WithParamInterface<CableAcknowledgementCase>
{
};

// The current list is one record: a pause inside cable B's record (header, cable A, then B's
// name) leaves the instrument its loss 0.65408, 00 00 FF 80, to answer as commands while the
// list still goes out; a second byte behind the acknowledgement answers something else too.
TEST_P(UploadAcknowledgedOnlyAfterTheRecord, TheCurrentListFailsUnlessALoneFfFollowsIt)
{
    const CableAcknowledgementCase& c = GetParam();
    startInstrument(
        "R917H", "2.10", numberedCables(2), [&c](sim::SimConfig& config) { config.faults = {c.fault}; });
    start();
    fillRow(1, {"A", "0.8", "1000", "0.1"});
    // 0.65408 times 100000 is 65408, or FF 80, so the record itself contains an FF, the value that
    // also serves as acknowledgement and as the command to leave remote mode.
    fillRow(2, {"B", "0.8", "1000", "0.65408"});
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), UploadFailed);
    EXPECT_FALSE(shown("Cable upload completed!"));
    EXPECT_EQ(commandsReceived(0x50), 1);
    EXPECT_EQ(!uploadedList().isEmpty(), c.listStored);
    // Whether the list was stored decides which name is first: "A" from the document, or the
    // "Cable 1" that was there before. The upload is reported as failed in both cases.
    EXPECT_EQ(engine->cableList().cables[0].name.trimmed(), c.listStored ? "A" : "Cable 1");
}

// The pause comes after 79 bytes: the command and the 4-byte header make 5, cable A takes 51, and
// cable B's 2 leading bytes and 21-byte name take 23. The extra byte comes after a complete list,
// which is why that case expects the list to be stored.
INSTANTIATE_TEST_SUITE_P(CurrentList, UploadAcknowledgedOnlyAfterTheRecord,
    ::testing::Values(CableAcknowledgementCase {"pause_inside_the_list",
                          editortests::faultOnce(0x50, sim::FaultKind::Pause, 5 + 51 + 23, 0), false},
        CableAcknowledgementCase {
            "a_second_byte_after_the_ff", editortests::faultOnce(0x50, sim::FaultKind::Extra, 1, 0), true}),
    [](const auto& info) { return std::string(info.param.name); });

using UploadAcknowledgedOnlyAfterTheRecordOldCables = BrevikTransfer;

// The old platform acknowledges every cable: a pause in cable 2's record after its name leaves
// the instrument its velocity and its loss 0.65408 to answer as commands; the upload stops there.
TEST_F(UploadAcknowledgedOnlyAfterTheRecordOldCables, ACableCutByAPauseStopsTheUploadThere)
{
    // The pause comes after 18 bytes of the second cable: the command, 2 leading bytes and the
    // 15-byte name. The last argument counts from 0, so 1 leaves the first cable alone.
    startInstrument("R862H", "1.95", {}, [](sim::SimConfig& config) {
        config.faults = {editortests::faultOnce(0x50, sim::FaultKind::Pause, 3 + 15, 1)};
    });
    start();
    buildList(brevik::ListLayout::Old);
    fillRow(1, {"A", "0.8", "0.1"});
    fillRow(2, {"B", "0.8", "0.65408"});
    fillRow(3, {"C", "0.8", "0.1"});
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(lastMessage(), UploadFailed);
    EXPECT_FALSE(shown("Cable upload completed!"));
    EXPECT_EQ(commandsReceived(0x50), 2) << "nothing is sent after cable 2";
    // Cable 1 was acknowledged and stays in the instrument; a failed old-layout upload does not
    // undo the cables already taken.
    ASSERT_EQ(engine->uploads().size(), 1u);
    // The literal is split because "\x01A" would be read as the single byte 1A. The second byte is
    // the cable's number, here 1.
    EXPECT_EQ(engine->uploads()[0].bytes.left(3),
        QByteArray("\x01\x01"
                   "A"));
}

} // namespace
