/*
 * Runs the editor's uploads and downloads against a simulated unit and checks the bytes on the
 * line, the messages and the resulting documents. A test sets up the unit first, then starts the
 * editor, queues its answers and triggers the menu command, which returns when the transfer is
 * over. The table travels as a block of two 16-bit words, a header word and the record count,
 * followed by 48 bytes a record, high byte first. What the unit holds afterwards is read from the
 * engine, and what was sent from the port or the transcript.
 */
#include "PellaroUnitFixture.h"

#include <QLabel>
#include <QMdiArea>
#include <QTimer>

#include <AbortDuringLabel.h>
#include <GridView.h>
#include <MessageBox.h>
#include <SignalBlock.h>
#include <WhileAsked.h>
#include <frmInProgress.h>
#include <gtest/gtest.h>

namespace {

using pellarotest::record;
using pellarotest::unitBlock;
using testsupport::bytes;

const QString Refused = QStringLiteral("Unit firmware version is not compatible with this "
                                       "application.\r\n\r\nThe requested operation has been aborted.");

// The count takes in sub-band records too. The wording has to match the status panel letter for
// letter, Transfered included.
QString transferred(int count)
{
    return QStringLiteral("Process complete.  Transfered %1 signal standards (including sub-bands).")
        .arg(count);
}

// Names run from STD 1 and uplinks from 801 MHz, so a lost or swapped record shows up in a
// comparison. None has sub-bands, so each is a standard with its own row in the list. A count of 0
// gives an empty list.
pellaro::SignalRecords numbered(int count)
{
    pellaro::SignalRecords records;
    for (int n = 1; n <= count; ++n)
        records.append(record(QStringLiteral("STD %1").arg(n), 0, 800 + n));
    return records;
}

using SignalTransfer = PellaroUnit;

TEST_F(SignalTransfer, AnUploadChecksTheUnitThenSendsTheBlockAByteAtATime)
{
    startUnit("R470H", "3.00");
    start();
    pellaro::SignalStandardEntry pcs = record("PCS");
    pcs.UplinkStartFreq = 1850.2;
    pcs.DownlinkFreq = 1930.2;
    documentWith({pcs});
    // Queued before the menu command, because the options are asked for while that command runs.
    chooseOverwrite();
    triggerMenu("mnuToolsUpload");

    const QByteArray sent = written();
    // Four command bytes, the two header words, one record and two closing bytes: 58 in all.
    ASSERT_EQ(sent.size(), 4 + 4 + 48 + 2);
    // The unit is identified twice. 45 and FF are the check before the options; the second 45
    // opens the conversation in which 4E announces the table.
    EXPECT_EQ(sent.first(4), bytes({0x45, 0xFF, 0x45, 0x4E}));
    // Header word 100 (0x0064), the one used for a table that did not come from a unit, then a
    // record count of 1.
    EXPECT_EQ(sent.sliced(4, 4), bytes({0x00, 0x64, 0x00, 0x01}));
    const QByteArray sentRecord = sent.sliced(8, 48);
    EXPECT_EQ(sentRecord.sliced(2, 4), QByteArray("PCS\0", 4));
    // Frequencies travel as whole hertz in four bytes, high byte first: 1850.2 MHz is
    // 1,850,200,000 Hz, or 0x6E47CFC0. The downlink follows directly, 1930.2 MHz as 0x730C83C0.
    EXPECT_EQ(sentRecord.sliced(26, 4), bytes({0x6E, 0x47, 0xCF, 0xC0}));
    EXPECT_EQ(sentRecord.sliced(30, 4), bytes({0x73, 0x0C, 0x83, 0xC0}));
    EXPECT_EQ(sent.last(2), bytes({0xFF, 0xFF}));
    // The unit keeps the 52 bytes of header and record, without the command bytes before them or
    // the FF bytes after.
    EXPECT_EQ(engine->signalStandards(), sent.sliced(4, 52));

    // Far enough back that the first byte passes the gap check.
    qint64 previous = -1000;
    for (const sim::SimulatedPort::Event& event : ports->events()) {
        if (event.kind != sim::SimulatedPort::EventKind::Write)
            continue;
        EXPECT_EQ(event.bytes.size(), 1);
        EXPECT_GE(event.timeMs - previous, 2) << "a byte follows the one before too soon";
        previous = event.timeMs;
    }
    EXPECT_EQ(main->statusPanel(1), transferred(1));
    EXPECT_EQ(main->baudRate(), "9600");
}

struct UnitCase
{
    const char* name;
    const char* model;
    const char* firmware;
    bool accepted;
};

class SignalTransferUnits : public PellaroUnit, public ::testing::WithParamInterface<UnitCase>
{
};

// Queries units of several models and firmware versions. An accepted unit is asked for its table
// with 4F; a refused one sees only the identification and the closing FF.
TEST_P(SignalTransferUnits, OnlyUnitsThatTakeTheTableAreUsed)
{
    const UnitCase& c = GetParam();
    startUnit(c.model, c.firmware, unitBlock(numbered(2)));
    start();
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(commands().contains("4F"), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(active()->table().SS_Count, 2);
        return;
    }
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, Refused);
    EXPECT_EQ(user.messages().last().icon, ui::vbCritical);
    EXPECT_EQ(user.messages().last().title, "Pellaro");
    EXPECT_EQ(commands(), (QStringList {"45", "FF"}));
    // The empty document from the start is still the active one.
    EXPECT_EQ(active()->windowTitle(), "Untitled 1") << "a refused unit makes no window";
}

// VQ3645F is taken even at 0.10 while VQ3645E is refused at 4.00, so a high version does not make
// up for the model. The case of the model's letters counts, as R470h shows. A trailing blank in
// the version does no harm, but a version that does not start with a number is refused.
INSTANTIATE_TEST_SUITE_P(Models, SignalTransferUnits,
    ::testing::Values(UnitCase {"r460h_2_95", "R460H", "2.95", false},
        UnitCase {"vq3645e_4_00", "VQ3645E", "4.00", false}, UnitCase {"lower_h", "R470h", "3.50", false},
        UnitCase {"vq3645f_0_10", "VQ3645F", "0.10", true}, UnitCase {"r470h_3_00", "R470H", "3.00", true},
        UnitCase {"firmware_3_1_blank", "R470H", "3.1 ", true},
        UnitCase {"firmware_no_number", "R470H", "x.10", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The unit's model as its identification pads it: 0 bytes and ANSI letters are text, a control
// byte before the padding is no identification.
struct PaddedModelCase
{
    const char* name;
    QByteArray model;
    bool identified;
};

class PellaroIdentificationAsThePartConverts : public PellaroUnit,
                                               public ::testing::WithParamInterface<PaddedModelCase>
{
};

TEST_P(PellaroIdentificationAsThePartConverts, TheQueryTakesTheUnitItsTextNames)
{
    const PaddedModelCase& c = GetParam();
    // The model is set through the configuration because it holds zero bytes, at which a plain C
    // string would end.
    startUnit("", "3.00", unitBlock(numbered(2)), [&c](sim::SimConfig& config) { config.model = c.model; });
    start();
    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(commands().contains("4F"), c.identified);
    if (c.identified) {
        EXPECT_EQ(active()->table().SS_Count, 2);
        return;
    }
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_TRUE(user.messages().last().text.startsWith(
        QStringLiteral("Failed to get a proper response from the connected Velmora test unit.")))
        << user.messages().last().text.toStdString();
}

// The explicit length of 7 keeps the zero bytes in the array. The literal with the control byte is
// split because the hex escape would otherwise take the digits 70 as part of itself.
INSTANTIATE_TEST_SUITE_P(Models, PellaroIdentificationAsThePartConverts,
    ::testing::Values(PaddedModelCase {"zeros_after_the_model", QByteArray("R470H\0\0", 7), true},
        PaddedModelCase {"zero_then_blank", QByteArray("R470H\0 ", 7), true},
        PaddedModelCase {"ansi_letter", QByteArray("R47\xC4H  ", 7), true},
        PaddedModelCase {"control_byte_inside",
            QByteArray("R4\x07"
                       "70H ",
                7),
            false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlockCase
{
    const char* name;
    QByteArray block;
    // Records the editor should keep, which can be fewer than the block announces.
    int stored;
};

class SignalTransferBlocks : public PellaroUnit, public ::testing::WithParamInterface<BlockCase>
{
};

// Builds a block that announces and carries 250 records, 50 more than the table holds. It starts
// from 200 real ones, overwrites the count and appends the first 50 again, so the length still
// agrees with the count: 4 + 48 × 250 = 12004 bytes.
QByteArray blockOf250()
{
    QByteArray block = unitBlock(numbered(200));
    // The count is the second word, high byte first; 250 fits in the low byte.
    block[2] = char(0x00);
    block[3] = char(250);
    block += block.sliced(4, 48 * 50);
    return block;
}

QByteArray blockEndedAtTheFourth()
{
    QByteArray block = unitBlock(numbered(5));
    // First byte of the fourth record, at 4 + 144 = 148. The header still announces five, but an
    // FF at the start of a record ends the table, so three are kept.
    block[4 + 48 * 3] = char(0xFF);
    return block;
}

TEST_P(SignalTransferBlocks, TheDownloadKeepsWhatTheTableCanHold)
{
    startUnit("R470H", "3.10", GetParam().block);
    start();
    triggerMenu("mnuToolsQuery");
    const int stored = GetParam().stored;
    EXPECT_EQ(active()->windowTitle(), "Untitled(Query)  1");
    EXPECT_EQ(active()->table().SS_Count, stored);
    // One row more than the standards, for the heading.
    EXPECT_EQ(active()->GridList().cells().rows(), stored + 1);
    EXPECT_EQ(main->statusPanel(1), transferred(stored));
    // A downloaded table exists in no file yet, so its document counts as changed from the start.
    EXPECT_TRUE(main->documentSlots().state(1).Modified);
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().first().text.toStdString();
}

// 250 announced records are cut to the 200 the table holds, without a message. An empty table is
// no failure either: it still opens a query window, with a count of 0.
INSTANTIATE_TEST_SUITE_P(Blocks, SignalTransferBlocks,
    ::testing::Values(BlockCase {"announcing_250", blockOf250(), 200},
        BlockCase {"ff_fourth", blockEndedAtTheFourth(), 3}, BlockCase {"empty", unitBlock({}), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignalTransfer, AHeaderWordFromTheUnitGoesBackWithTheNextUpload)
{
    startUnit("R470H", "3.10", unitBlock(numbered(2), 0x9000));
    start();
    triggerMenu("mnuToolsQuery");
    // The word read from the unit stays with the document, and the upload sends it back in place
    // of the usual 100.
    EXPECT_EQ(active()->SS_Header_Word(), 0x9000);
    chooseOverwrite();
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(engine->signalStandards(), unitBlock(numbered(2), 0x9000));
}

TEST_F(SignalTransfer, ASilentUnitEndsTheDownloadAfterThirtySecondsAndItsWindowGoes)
{
    startUnit("R470H", "3.10", unitBlock(numbered(2)), [](sim::SimConfig& config) {
        // The unit stays silent on the download command 4F but still answers the identification,
        // so the failure falls into the table transfer itself.
        config.faults = {{0x4F, std::nullopt, 0, -1, sim::FaultKind::Silence}};
    });
    start();
    triggerMenu("mnuToolsQuery");

    const QString incomplete = QStringLiteral("The instrument's table did not arrive completely.");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, incomplete);
    EXPECT_EQ(user.messages().last().icon, ui::vbInformation);
    EXPECT_EQ(main->statusPanel(1), incomplete);
    EXPECT_FALSE(main->documentSlots().Any_Document_Open());
    qint64 asked = -1;
    qint64 exited = -1;
    // Finds the time of the download command and of the first FF after it. The FF that closes the
    // earlier identification is passed over because asked is still -1 then. If either byte is
    // missing, the difference is not positive and the lower limit below fails.
    for (const auto& entry : engine->transcript().entries()) {
        if (entry.direction != sim::Transcript::Direction::FromPc)
            continue;
        if (entry.bytes.startsWith(char(0x4F)))
            asked = entry.timeMs;
        else if (asked >= 0 && exited < 0 && entry.bytes.startsWith(char(0xFF)))
            exited = entry.timeMs;
    }
    // The editor waits the full 30 seconds and then leaves within a tenth of a second.
    EXPECT_GT(exited - asked, 30000);
    EXPECT_LT(exited - asked, 30100);
}

using SignalDownloadPartTextsRestored = PellaroUnit;

// The failed download took over the untouched "Untitled 1": its window goes, and no other opens.
TEST_F(SignalDownloadPartTextsRestored, AFailedDownloadIntoTheUntouchedUntitledLeavesNoDocument)
{
    startUnit("R470H", "3.10", unitBlock(numbered(2)), [](sim::SimConfig& config) {
        config.faults = {{0x4F, std::nullopt, 0, -1, sim::FaultKind::Silence}};
    });
    start();
    ASSERT_EQ(active()->windowTitle(), "Untitled 1");
    triggerMenu("mnuToolsQuery");

    EXPECT_FALSE(main->documentSlots().Any_Document_Open());
    // The document slot is free at once, but the window may be deleted only when the event loop
    // runs again, hence the wait.
    EXPECT_TRUE(testsupport::waitFor([this] { return main->area().subWindowList().isEmpty(); }))
        << "the download's window is deleted and no fresh Untitled 1 stands in for it";
}

TEST_F(SignalTransfer, AShortBlockTimesOutAndALateOneStillArrives)
{
    // The second number is the count of records expected to arrive: a block that stops early
    // leaves no document, a delayed one is kept whole.
    const std::pair<sim::FaultKind, int> cases[] {{sim::FaultKind::Short, 0}, {sim::FaultKind::Late, 2}};
    for (const auto& [kind, stored] : cases) {
        startUnit("R470H", "3.10", unitBlock(numbered(2)), [kind](sim::SimConfig& config) {
            config.faults = {{0x4F, std::nullopt, 0, -1, kind, 10, 1, 29000}};
        });
        start();
        triggerMenu("mnuToolsQuery");
        EXPECT_EQ(main->documentSlots().Any_Document_Open(), stored > 0);
        if (stored > 0) {
            EXPECT_EQ(active()->table().SS_Count, stored);
        }
        // Ends the editor and the unit so that the next case starts afresh. The framework calls
        // TearDown once more after the test, so it has to stand a second call.
        TearDown();
    }
}

// The four frequencies of a signal standard in MHz, of no more decimals than the window's details
// grid shows and reads back, and their whole hertz on the wire, rounded down from the decimal typed.
struct SignalEncodingCase
{
    const char* name;
    double uplink;
    double downlink;
    double bandwidth;
    double spacing;
    QByteArray hertz; // uplink, downlink, then bandwidth and spacing
    // Empty when the upload should go through. Otherwise it is the message expected, and hertz
    // stays empty because no table is sent.
    QString refusal;
};

class SignalEncoding : public PellaroUnit, public ::testing::WithParamInterface<SignalEncodingCase>
{
};

// Uploads one record and compares its four frequencies with the expected bytes. The fraction of a
// hertz is dropped, not rounded: 4294.9672959 MHz becomes 4,294,967,295 Hz and 0.0000009 MHz
// becomes 0. The range is checked before that, so -0.0000001 MHz is refused, not cut to zero.
TEST_P(SignalEncoding, TheBlockCarriesTheTypedDecimals)
{
    const SignalEncodingCase& c = GetParam();
    startUnit("R470H", "3.10");
    start();
    pellaro::SignalStandardEntry entry = record("STD");
    entry.UplinkStartFreq = c.uplink;
    entry.DownlinkFreq = c.downlink;
    entry.Bandwidth = c.bandwidth;
    entry.Spacing = c.spacing;
    documentWith({entry});
    chooseOverwrite();
    triggerMenu("mnuToolsUpload");
    if (!c.refusal.isEmpty()) {
        ASSERT_FALSE(user.messages().isEmpty());
        EXPECT_EQ(user.messages().last().text, c.refusal);
        // The unit started without a table and must still have none after a refusal.
        EXPECT_EQ(engine->signalStandards(), unitBlock({}));
        return;
    }
    const QByteArray sent = written();
    // The identification alone writes two bytes, so more than two means that the transfer began.
    // If it did not, the editor's last message is printed as the reason.
    ASSERT_GT(sent.size(), 2) << (user.messages().isEmpty() ? std::string()
                                                            : user.messages().last().text.toStdString());
    ASSERT_EQ(sent.size(), 4 + 4 + 48 + 2);
    const QByteArray sentRecord = sent.sliced(8, 48);
    // Uplink and downlink fill bytes 26 to 33 of the record, bandwidth and spacing bytes 38 to 45.
    // The four bytes between them are not compared here.
    EXPECT_EQ((sentRecord.sliced(26, 8) + sentRecord.sliced(38, 8)).toHex(' ').toStdString(),
        c.hertz.toHex(' ').toStdString());
    EXPECT_EQ(engine->signalStandards(), sent.sliced(4, 52));
}

// 2.01 MHz must come out as 2,010,000 Hz, or 0x001EAB90. 4294.96 MHz still fits in four bytes,
// while 4294.97 MHz is 4,294,970,000 Hz, above the largest value of 4,294,967,295, and is refused.
INSTANTIATE_TEST_SUITE_P(EncodersKeepEveryHundredth, SignalEncoding,
    ::testing::Values(SignalEncodingCase {"x_x1_x_x9", 2.01, 4.1, 0.57, 18.15,
                          bytes({0x00, 0x1E, 0xAB, 0x90, 0x00, 0x3E, 0x8F, 0xA0, 0x00, 0x08, 0xB2, 0x90, 0x01,
                              0x14, 0xF2, 0x70}),
                          {}},
        SignalEncodingCase {"limits_x_x9", 4294.96, 0, 0.01, 0.29,
            bytes({0xFF, 0xFF, 0xE3, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x27, 0x10, 0x00, 0x04, 0x6C,
                0xD0}),
            {}},
        SignalEncodingCase {"past_the_top", 4294.97, 1930, 0.2, 0.2, {},
            QStringLiteral("Record 1 (STD): Uplink Start Frequency is out of range for the instrument.")},
        SignalEncodingCase {"negative", 1850, 1930, -0.01, 0.2, {},
            QStringLiteral("Record 1 (STD): Occupied Bandwidth is out of range for the instrument.")}),
    [](const auto& info) { return std::string(info.param.name); });

// The megahertz held scaled exactly into whole hertz, the fraction dropped (the record's boxes
// hold four decimals): every one of these lies just below its whole hertz in binary.
INSTANTIATE_TEST_SUITE_P(ExactDecimalEncoders, SignalEncoding,
    ::testing::Values(SignalEncodingCase {"four_decimals_below_in_binary", 16.0113, 66.026, 4.0295, 67.0358,
                          bytes({0x00, 0xF4, 0x50, 0x24, 0x03, 0xEF, 0x7A, 0x10, 0x00, 0x3D, 0x7C, 0x3C, 0x03,
                              0xFE, 0xE2, 0x98}),
                          {}},
        SignalEncodingCase {"top_and_zero", 4294.9671, 0, 0.0001, 0.0029,
            bytes({0xFF, 0xFF, 0xFF, 0x3C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x0B,
                0x54}),
            {}},
        SignalEncodingCase {"negative_ten_thousandth", 1850, 1930, -0.0001, 0.2, {},
            QStringLiteral("Record 1 (STD): Occupied Bandwidth is out of range for the instrument.")}),
    [](const auto& info) { return std::string(info.param.name); });

// Each frequency field at both ends of its range, whole hertz from 0 to 2^32 - 1 with the fraction
// dropped, at the wire's scale and one digit below it.
INSTANTIATE_TEST_SUITE_P(ChecksOnTheValueSent, SignalEncoding,
    ::testing::Values(SignalEncodingCase {"largest_and_least", 4294.967295, 0, 4294.9672959, 0.0000009,
                          bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                              0x00, 0x00, 0x00}),
                          {}},
        SignalEncodingCase {"uplink_past_largest", 4294.967296, 0, 1, 1, {},
            QStringLiteral("Record 1 (STD): Uplink Start Frequency is out of range for the instrument.")},
        SignalEncodingCase {"downlink_below_least", 1, -0.0000001, 1, 1, {},
            QStringLiteral("Record 1 (STD): Downlink Start Frequency is out of range for the instrument.")},
        SignalEncodingCase {"bandwidth_past_largest", 1, 1, 4294.967296, 1, {},
            QStringLiteral("Record 1 (STD): Occupied Bandwidth is out of range for the instrument.")},
        SignalEncodingCase {"spacing_below_least", 1, 1, 1, -0.0000001, {},
            QStringLiteral("Record 1 (STD): Channel Spacing is out of range for the instrument.")}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's boxes show at least their four decimals and every further one, and the upload
// reads them back: the block carries the table's own digits, not the picture's rounding.
INSTANTIATE_TEST_SUITE_P(TextRoadExact, SignalEncoding,
    ::testing::Values(SignalEncodingCase {"six_and_seven_decimals", 1850.123456, 1930.000001, 0.200001,
        0.0000009,
        bytes(
            {0x6E, 0x46, 0xA4, 0xC0, 0x73, 0x09, 0x76, 0x81, 0x00, 0x03, 0x0D, 0x41, 0x00, 0x00, 0x00, 0x00}),
        {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the second record is out of range, yet the first is not sent either: the whole table is
// checked before the command 4E goes out. The message counts records from 1.
TEST_F(SignalTransfer, AValueTheUnitCannotTakeRefusesTheUploadBeforeAnyTableByte)
{
    startUnit("R470H", "3.10");
    start();
    pellaro::SignalStandardEntry wide = record("WIDE");
    wide.StartChannel = 70000;
    documentWith({record("FIRST"), wide});
    chooseOverwrite();
    triggerMenu("mnuToolsUpload");

    const QString refusal
        = QStringLiteral("Record 2 (WIDE): Start Channel is out of range for the instrument.");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, refusal);
    EXPECT_EQ(user.messages().last().icon, ui::vbCritical);
    EXPECT_FALSE(commands().contains("4E"));
    EXPECT_EQ(engine->signalStandards(), unitBlock({}));
}

TEST_F(SignalTransfer, NoAnswerToTheIdentificationInTheConversationIsTold)
{
    startUnit("R470H", "3.10", unitBlock(numbered(2)), [](sim::SimConfig& config) {
        // The first identification is answered and the second one, which opens the conversation,
        // is not. The editor therefore gives up before it asks for the table with 4F.
        config.faults = {{0x45, std::nullopt, 1, -1, sim::FaultKind::Silence}};
    });
    start();
    triggerMenu("mnuToolsQuery");
    const QString noContact = QStringLiteral("Error establishing communication with Handheld Product!");
    EXPECT_TRUE(shown(noContact));
    EXPECT_EQ(main->statusPanel(1), noContact);
    EXPECT_FALSE(commands().contains("4F"));
    EXPECT_FALSE(main->documentSlots().Any_Document_Open());
}

TEST_F(SignalTransfer, EscInTheUploadOptionsTransfersNothing)
{
    startUnit("R470H", "3.10");
    start();
    documentWith(numbered(1));
    cancelOptions();
    triggerMenu("mnuToolsUpload");
    // The unit was already checked before the options appeared, so 45 and FF are on the line, but
    // no second identification and no 4E follow. Leaving the options also sets the abort flag.
    EXPECT_EQ(commands(), (QStringList {"45", "FF"}));
    EXPECT_EQ(main->Abort_Flag(), -1);
}

} // namespace

namespace {

const QString Busy = QStringLiteral("A transfer with the instrument is running. Wait until it has ended.");

// While a download runs, the commands that would start another transfer or take its windows
// away are refused; Exit and closing the main window wait for the transfer.
TEST_F(SignalTransfer, ATransferRefusesAnotherAndClosesTheProgramWhenItHasReturned)
{
    // Forty records with pacing keep the download going long enough for the watch to step in.
    startUnit("R470H", "3.10", unitBlock(numbered(40)), [](sim::SimConfig& config) { config.pacing = true; });
    start();
    bool tried = false;
    // Of the test's own scope: the main window outlives the locals the watch fills.
    QTimer watch;
    // Looks at the progress dialog on each pass of the event loop and does nothing until the
    // download shows there. It then tries the commands from inside the running transfer, as a user
    // could.
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        const QLabel* prompt = main->InProgress().findChild<QLabel*>("LblPrompt");
        if (!main->InProgress().isVisible() || prompt->text() != "Downloading Signal Standards...")
            return;
        // Stopped before the commands are tried, so that they are tried only once even if one of
        // them runs the event loop.
        watch.stop();
        tried = true;
        triggerMenu("mnuToolsQuery");
        triggerMenu("mnuToolsUpload");
        triggerMenu("mnuFileClose");
        triggerMenu("mnuFileExit");
        // Leaving answers No to the save question of the downloaded table.
        user.queueAnswer(ui::vbNo);
        main->close();
    });
    watch.start(0);
    triggerMenu("mnuToolsQuery");

    // Without this check, a watch that missed the download would leave the results below without
    // meaning.
    ASSERT_TRUE(tried);
    int refusals = 0;
    for (const ui::ShownMessage& message : user.messages())
        refusals += message.text == Busy;
    // Query, Upload and Close bring one refusal each; Exit and closing the main window bring none,
    // as they are put off and not refused.
    EXPECT_EQ(refusals, 3);
    // The download that had begun ran to its end.
    EXPECT_EQ(commands().count("4F"), 1);
    EXPECT_EQ(main->statusPanel(1), "Process canceled by user.");
    // The No queued above let the downloaded table go without saving, which freed its slot.
    EXPECT_EQ(main->documentSlots().state(1).Free, true);
    EXPECT_FALSE(main->isVisible()) << "the close waited for the transfer and then ran";
}

using AbortWaitsForTheRecordsEndSignalStandards = PellaroUnit;

// The table goes out as one block of paced bytes: an Abort clicked in its middle is asked about
// once the block is out, however long the user then reads.
// The block is the upload's only record: an Abort during it asks nothing, and the upload completes.
TEST_F(AbortWaitsForTheRecordsEndSignalStandards, TheBlockGoesOutWholeAndNothingIsAsked)
{
    startUnit("R470H", "3.00");
    start();
    documentWith(numbered(3));
    // Filled only if the question appears, with what the unit holds at that moment; it has to be
    // still empty at the end.
    std::optional<QByteArray> storedAtQuestion;
    const testsupport::WhileAsked reading(QStringLiteral("Interrupting the current process?"), [&] {
        storedAtQuestion = engine->signalStandards();
        // Stands for a user who takes a second to read the question.
        virtualClock.advance(1000);
    });
    // Starts as true so that the check below also fails if the click was never made.
    bool askedAtOnce = true;
    // 4 + 3 × 48 bytes at 2 ms each: 50 ms in, the block is under way.
    testsupport::clickAbortAfterLabel(virtualClock, main->InProgress(),
        QStringLiteral("Uploading Signal Standards..."), 50,
        [&] { askedAtOnce = shown(QStringLiteral("Interrupting the current process?")); });
    chooseOverwrite();
    triggerMenu("mnuToolsUpload");

    EXPECT_FALSE(askedAtOnce) << "asked while the block was going out";
    EXPECT_FALSE(storedAtQuestion.has_value()) << "asked with nothing left to send";
    EXPECT_EQ(engine->signalStandards(), unitBlock(numbered(3)));
    EXPECT_EQ(
        main->statusPanel(1), "Process complete.  Transfered 3 signal standards (including sub-bands).");
    // Every byte reached the unit as part of a complete command, so the click did not split the
    // block.
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
}

} // namespace
