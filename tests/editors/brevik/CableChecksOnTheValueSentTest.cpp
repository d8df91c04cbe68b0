#include "BrevikTransfer.h"

#include <QFile>

#include <GridTyping.h>
#include <GridView.h>
#include <PtySimulator.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr int VelocityColumn = 2;
const QString VelocityRange = QStringLiteral("must be above 0 and at most 1.");
const QString OutOfRange = QStringLiteral("out of range for the instrument.");

// One value of one field, at an end of the field's range: what the record the instrument
// receives carries, or the field's refusal, which comes before anything is sent.
struct FieldCase
{
    const char* name;
    const char* model;
    const char* firmware;
    brevik::ListLayout layout;
    int col;
    const char* typed;
    std::optional<quint32> carried;
    QString refusal;
};

FieldCase current(
    const char* name, int col, const char* typed, std::optional<quint32> carried, const QString& refusal = {})
{
    return {name, "R917H", "2.10", brevik::ListLayout::Current, col, typed, carried, refusal};
}

FieldCase tenHertz(
    const char* name, int col, const char* typed, std::optional<quint32> carried, const QString& refusal = {})
{
    return {name, "R460H", "0.90", brevik::ListLayout::Current, col, typed, carried, refusal};
}

FieldCase old(
    const char* name, int col, const char* typed, std::optional<quint32> carried, const QString& refusal = {})
{
    return {name, "R862H", "1.95", brevik::ListLayout::Old, col, typed, carried, refusal};
}

// Where the field of column col stands in what the instrument received: the current list after
// its 4-byte head, 2 zero bytes and the 21-byte name; the old record after its 2 bytes of command
// and number and its 15-byte name.
qsizetype fieldOffset(brevik::ListLayout layout, int col)
{
    if (layout == brevik::ListLayout::Old)
        return col == VelocityColumn ? 17 : 21;
    return col == VelocityColumn ? 4 + 23 : 4 + 27 + 4 * (col - 3);
}

quint32 fieldAt(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = at; i < at + 4 && i < bytes.size(); ++i)
        value = value << 8 | quint8(bytes[i]);
    return value;
}

class CableChecksOnTheValueSent : public BrevikTransfer, public ::testing::WithParamInterface<FieldCase>
{
protected:
    // The current list, or the old list's first record.
    QByteArray firstRecordReceived() const
    {
        for (const auto& upload : engine->uploads())
            if (upload.command == 0x50)
                return upload.bytes;
        return {};
    }
};

// The field is typed into the cable's row as a user types it; a value the cell refuses or the
// keyboard cannot give is then put in as a list file read from elsewhere may hold it. The upload sends what
// the check let through, exactly as the check judged it.
TEST_P(CableChecksOnTheValueSent, TheCheckJudgesTheWholeNumberTheRecordCarries)
{
    const FieldCase& c = GetParam();
    startInstrument(c.model, c.firmware);
    start();
    buildList(c.layout);
    grid::GridView& view = active()->grid();
    const bool currentLayout = c.layout == brevik::ListLayout::Current;
    const QStringList row = currentLayout
        ? QStringList {"LDF4", "0.8", "1000", "0.1", "2000", "0.2", "3000", "0.3"}
        : QStringList {"LDF4", "0.8", "0.1"};
    for (int col = 1; col <= row.size(); ++col)
        editortests::typeIntoCell(view, 1, col, row[col - 1]);
    const QString typed = QString::fromLatin1(c.typed);
    const QString header = cell(0, c.col);
    // Columns 2 and 3 take no sign from the keyboard: a negative value there comes from a file.
    const bool typeable = !(c.col <= 3 && typed.startsWith(u'-'));
    const bool refusedAsTyped = c.col == VelocityColumn && !c.refusal.isEmpty();
    if (typeable)
        editortests::typeIntoCell(view, 1, c.col, typed);
    if (refusedAsTyped) {
        EXPECT_EQ(lastMessage(), header + QStringLiteral(": ") + c.refusal) << editortests::allMessages(user);
        EXPECT_EQ(cell(1, c.col), row[c.col - 1]) << "the cell keeps what it held";
    } else {
        EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
    }
    if (!typeable || refusedAsTyped)
        active()->sheet().cells().setTextMatrix(1, c.col, typed);

    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    const QByteArray received = firstRecordReceived();
    if (c.carried) {
        EXPECT_EQ(lastMessage(), "Cable upload completed!") << editortests::allMessages(user);
        EXPECT_EQ(fieldAt(received, fieldOffset(c.layout, c.col)), *c.carried)
            << received.toHex(' ').toStdString();
    } else {
        EXPECT_EQ(lastMessage(), QStringLiteral("Row 1, %1: %2").arg(header, c.refusal))
            << editortests::allMessages(user);
        EXPECT_FALSE(shown(QStringLiteral("Cable upload completed!")));
        EXPECT_EQ(commandsReceived(0x50), 0) << "nothing of the list went out";
    }
}

// The velocity x 100000, halves to even, from 1 to 100000.
INSTANTIATE_TEST_SUITE_P(Velocity, CableChecksOnTheValueSent,
    ::testing::Values(current("least", 2, "0.00001", 1), current("below_least", 2, "0", {}, VelocityRange),
        current("tie_below_least", 2, "0.000005", {}, VelocityRange),
        current("carried_as_zero", 2, "0.000004", {}, VelocityRange),
        current("above_the_tie_below_least", 2, "0.0000051", 1), current("largest", 2, "1", 100000),
        current("tie_past_largest", 2, "1.000005", 100000),
        current("above_the_tie_past_largest", 2, "1.0000051", {}, VelocityRange),
        current("past_largest", 2, "1.00001", {}, VelocityRange),
        old("old_carried_as_zero", 2, "0.000004", {}, VelocityRange), old("old_least", 2, "0.0000051", 1),
        old("old_largest", 2, "1.000005", 100000),
        old("old_past_largest", 2, "1.0000051", {}, VelocityRange)),
    [](const auto& info) { return std::string(info.param.name); });

// A loss x 100000, halves to even, from 0 to 2^31 - 1.
INSTANTIATE_TEST_SUITE_P(Loss, CableChecksOnTheValueSent,
    ::testing::Values(current("least", 4, "0", 0), current("tie_below_least", 4, "-0.000005", 0),
        current("below_least", 4, "-0.0000051", {}, OutOfRange),
        current("step_below_least", 4, "-0.00001", {}, OutOfRange),
        current("largest", 4, "21474.83647", 2147483647),
        current("below_the_tie_past_largest", 4, "21474.836474", 2147483647),
        current("tie_past_largest", 4, "21474.836475", {}, OutOfRange),
        current("past_largest", 4, "21474.83648", {}, OutOfRange),
        current("second_largest", 6, "21474.836474999", 2147483647),
        current("second_past_largest", 6, "21474.83648", {}, OutOfRange),
        current("third_least", 8, "-0.000005", 0),
        current("third_below_least", 8, "-0.00001", {}, OutOfRange),
        old("old_largest", 3, "21474.836474", 2147483647),
        old("old_past_largest", 3, "21474.836475", {}, OutOfRange),
        old("old_below_least", 3, "-0.0000051", {}, OutOfRange)),
    [](const auto& info) { return std::string(info.param.name); });

// A frequency x 1000000 (x 100000 on the R460H and R470H), the fraction dropped, from 0 to
// 2^32 - 1.
INSTANTIATE_TEST_SUITE_P(Frequency, CableChecksOnTheValueSent,
    ::testing::Values(current("least", 3, "0", 0), current("below_a_hertz", 3, "0.0000009", 0),
        current("below_least", 3, "-0.0000001", {}, OutOfRange),
        current("step_below_least", 3, "-0.000001", {}, OutOfRange),
        current("largest", 3, "4294.967295", 4294967295u),
        current("below_a_hertz_past_largest", 3, "4294.9672959", 4294967295u),
        current("past_largest", 3, "4294.967296", {}, OutOfRange),
        current("second_largest", 5, "4294.9672959", 4294967295u),
        current("second_past_largest", 5, "4294.967296", {}, OutOfRange),
        current("third_least", 7, "0.0000009", 0),
        current("third_below_least", 7, "-0.0000001", {}, OutOfRange),
        tenHertz("ten_hertz_largest", 3, "42949.6729599", 4294967295u),
        tenHertz("ten_hertz_past_largest", 3, "42949.67296", {}, OutOfRange),
        tenHertz("ten_hertz_below_ten_hertz", 3, "0.000009", 0),
        tenHertz("ten_hertz_below_least", 3, "-0.000001", {}, OutOfRange)),
    [](const auto& info) { return std::string(info.param.name); });

// The simulator program on a pseudo-terminal: a velocity in a list file that the record would
// carry as 0 is refused with the velocity's own message, and no cable goes over the real port.
using CableChecksOnTheValueSentOverPty = BrevikFrame;

TEST_F(CableChecksOnTheValueSentOverPty, AVelocityCarriedAsZeroIsNotSent)
{
    testsupport::PtySimulator simulator;
    ASSERT_NO_FATAL_FAILURE(startPtyInstrument(simulator));
    start();
    const QString list = path(QStringLiteral("slow.lst"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[File Information]\r\nFileType=COAX\r\n[LDF4]\r\nPropagationVelocity= .000004\r\n"
               "Freq 1 (MHz)= 1000\r\nInsert. Loss 1 (dB/m)= .1\r\n");
    file.close();
    user.queueFiles({list});
    triggerMenu("mnuFileOpen");
    ASSERT_NE(active(), nullptr);
    ASSERT_EQ(active()->sheet().cells().textMatrix(1, 2), "0.000004") << editortests::allMessages(user);
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(editortests::lastMessage(user), "Row 1, Prop. Vel.: must be above 0 and at most 1.")
        << editortests::allMessages(user);
    EXPECT_FALSE(editortests::shown(user, QStringLiteral("Cable upload completed!")));
    EXPECT_FALSE(cableListSentOverPty());
}

} // namespace
