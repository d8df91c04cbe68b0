/*
 * Splits each input into a reply kind, an identification and the reply bytes, and passes them to
 * the one reader that the kind selects. The cable and antenna readers first derive the layout from
 * the identification; the others need only the bytes. Each reader checks a length or an announced
 * count before it decodes, and fills sheets or tables made for that input alone, so no cell
 * carries over to the next one. The decoded values are discarded: the run is there to exercise the
 * reading.
 */
#include "EditorReplyFuzzInput.h"

#include <QApplication>
#include <QByteArray>
#include <QByteArrayView>

#include <AntennaRecords.h>
#include <AntennaTable.h>
#include <CableRecords.h>
#include <CableSheet.h>
#include <GridModel.h>
#include <SerialComm.h>
#include <SignalBlock.h>
#include <SignalCheck.h>
#include <WaveguideRecords.h>
#include <WaveguideSheet.h>
#include <cstddef>
#include <cstdint>

// The list editors' readers of the instrument's replies, on the bytes of a reply as the
// queries read them into their sheets and tables: the cable list (block or old replies, by the
// platform of the identification that comes first), an antenna (its layout by the
// identification), the waveguide entries and the waveguide block, and the signal-standard
// block with the check that follows its download.
namespace {

void cableList(const QByteArray& identification, QByteArrayView reply)
{
    using namespace brevik::cablerecords;
    const std::optional<double> family = familyOf(identification);
    // The result is dropped; the call only runs the model's parsing, even on an identification
    // that yields no family.
    modelOf(identification);
    if (!family)
        return;
    grid::GridModel cells;
    brevik::CableSheet sheet(cells);
    if (isCurrentFamily(*family)) {
        sheet.buildLayout(brevik::ListLayout::Current);
        if (reply.size() < ListHeadLength)
            return;
        const int count = editorframe::SerialComm::Bytes2_To_Unsigned(reply.sliced(2));
        // Records go into rows from 1 on, so a sheet of 101 rows takes a count of 100 and refuses
        // 101.
        if (count > cells.rows() - 1)
            return;
        // Record 1 starts right after the head and each later one RecordLength bytes further on.
        for (int i = 1; i <= count; ++i)
            writeCurrentRecord(cells, i, reply, ListHeadLength + qsizetype(RecordLength) * (i - 1), *family);
    } else {
        sheet.buildLayout(brevik::ListLayout::Old);
        // A row is written only when its whole reply is there, which keeps sliced() within the
        // bytes: two and a half replies fill rows 1 and 2, and the rest is ignored. The sheet's
        // last row also ends the loop.
        for (int row = 1; row < cells.rows() && reply.size() >= qsizetype(row) * OldReplyLength; ++row)
            writeOldReply(cells, row, reply.sliced(qsizetype(row - 1) * OldReplyLength, OldReplyLength));
    }
}

void antenna(QByteArrayView identification, QByteArrayView reply)
{
    using namespace ostrane::antennarecords;
    const UnitIdentity unit = UnitIdentity::of(identification);
    // This one flag decides the head length, the reply length and the point reading, so all three
    // must get the same value.
    const bool extended = unit.extendedLayout();
    if (reply.size() < headLength(extended))
        return;
    replyLength(reply, extended);
    // The step test takes the first point's value, so it runs only when the reply was read and has
    // a point.
    if (const std::optional<QueriedAntenna> read = readReply(reply, extended); read && !read->points.empty())
        unit.tenHzSteps(read->points.front().first);
}

void waveguideEntries(QByteArrayView reply)
{
    grid::GridModel cells;
    waveguide::WaveguideSheet sheet(cells);
    sheet.buildLayout();
    using waveguide::records::EntryReplyLength;
    for (int row = 1; row < cells.rows() && reply.size() >= qsizetype(row) * EntryReplyLength; ++row)
        waveguide::records::writeEntryReply(
            cells, row, reply.sliced(qsizetype(row - 1) * EntryReplyLength, EntryReplyLength));
}

void waveguideBlock(QByteArrayView reply)
{
    using namespace waveguide::records;
    if (reply.size() < BlockHeadLength)
        return;
    grid::GridModel cells;
    waveguide::WaveguideSheet sheet(cells);
    sheet.buildLayout();
    // Read as unsigned: a byte of 200 would be -56 as a signed char and pass the test against the
    // row count.
    const int count = quint8(reply[3]);
    if (count > cells.rows() - 1)
        return;
    // k counts records from 0 while rows start at 1, so the record right after the head goes into
    // row 1.
    for (int k = 0; k < count; ++k)
        writeBlockRecord(cells, k + 1, reply, BlockHeadLength + qsizetype(BlockRecordLength) * k);
}

void signalStandards(QByteArrayView reply)
{
    using namespace pellaro::signalblock;
    // decodeBlock runs only on a reply whose count announcedCount accepts.
    if (!announcedCount(reply))
        return;
    DecodedBlock decoded = decodeBlock(reply);
    pellaro::Check_Table(decoded.table, {});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Must come before the QApplication, which picks its platform plugin while it is constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const EditorReplyFuzzInput input = EditorReplyFuzzInput::parse(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    using Reply = EditorReplyFuzzInput::Reply;
    switch (input.reply) {
    case Reply::CableList:
        cableList(input.identification, input.bytes);
        break;
    case Reply::Antenna:
        antenna(input.identification, input.bytes);
        break;
    case Reply::WaveguideEntries:
        waveguideEntries(input.bytes);
        break;
    case Reply::WaveguideBlock:
        waveguideBlock(input.bytes);
        break;
    case Reply::SignalStandards:
    // Count shares this case, so an input with that value still runs a reader.
    case Reply::Count:
        signalStandards(input.bytes);
        break;
    }
    return 0;
}
