/*
 * Decodes an E1/T1 record into the trace header and public trace 0. Run_Record_Decode supplies the
 * record reader, the header and the run; the body then works through identity, settings and
 * counters, texts and histogram, naming each step as it begins. Positions come from the layout. A
 * setting, counter or text that reads as absent leaves its header field alone, while the histogram
 * goes into the global trace arrays and overwrites the first 100 points of trace 0.
 */
#include "DecodeRun.h"
#include "DecodedFields.h"
#include "TraceDecoders.h"

#include <BigEndianFields.h>
#include <Codepage.h>
#include <NulToSpace.h>
#include <TraceStore.h>

namespace KorvCapture {

namespace {
constexpr int HistogramEntries = 100;
// Entries lie back to back, so the table spans 100 x 5 = 500 bytes.
constexpr int HistogramEntryBytes = 5;
} // namespace

DecodeOutcome Decode_E1T1_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& l)
{
    return Run_Record_Decode(reply, RecordFields::MissingByte::ReadsZero,
        [&](const RecordFields& r, TraceHeader& h, DecodeRun& run) {
            run.step("identity");
            // The histogram position is obtained before any header field is filled, although it is
            // not used until the last step.
            const qint64 histogram = RecordFields::required(l.Pos_E1T1_Histogram, "histogram");
            Read_Mode_Record_Identity(r, l, h, family);

            run.step("settings and counters");
            // Counters above 2^31 keep their 4-byte pattern in the signed fields.
            const auto set = [](std::optional<double> v, qint32& field) {
                if (v) {
                    // Going through quint32 keeps the bits: 3000000000 is stored as -1294967296. A
                    // direct conversion from double to qint32 would be undefined for such a value.
                    field = qint32(quint32(*v));
                }
            };
            set(r.u8(l.Pos_E1T1_ReceiveInput), h.E1T1_ReceiveInput);
            set(r.u8(l.Pos_E1T1_FramingMode), h.E1T1_FramingMode);
            set(r.u8(l.Pos_E1T1_LineCoding), h.E1T1_LineCoding);
            set(r.u8(l.Pos_E1T1_TxLevel), h.E1T1_TxLevel);
            set(r.u8(l.Pos_E1T1_ClockSource), h.E1T1_ClockSource);
            set(r.u8(l.Pos_E1T1_ErrorInsertType), h.E1T1_ErrorInsertType);
            set(r.u8(l.Pos_E1T1_LoopCode), h.E1T1_LoopCode);
            set(r.u8(l.Pos_E1T1_LoopType), h.E1T1_LoopType);
            set(r.u8(l.Pos_E1T1_CRCMethod), h.E1T1_CRCMethod);
            set(r.u8(l.Pos_E1T1_DisplayType), h.E1T1_DisplayType);
            set(r.u8(l.Pos_E1T1_Impedance), h.E1T1_Impedance);
            set(r.u8(l.Pos_E1T1_Pattern), h.E1T1_Pattern);
            set(r.u8(l.Pos_E1T1_PatternInvert), h.E1T1_PatternInvert);
            set(r.u16(l.Pos_E1T1_InsertBitError), h.E1T1_InsertBitError);
            set(r.u16(l.Pos_E1T1_InsertBPVError), h.E1T1_InsertBPVError);
            set(r.u16(l.Pos_E1T1_InsertFrameError), h.E1T1_InsertFrameError);
            set(r.u8(l.Pos_E1T1_MeasurementDuration), h.E1T1_MeasurementDuration);
            set(r.u8(l.Pos_E1T1_HistogramResolution), h.E1T1_HistogramResolution);
            set(r.u8(l.Pos_E1T1_FrameSyncStatus), h.E1T1_FrameSyncStatus);
            set(r.u8(l.Pos_E1T1_PatternSyncStatus), h.E1T1_PatternSyncStatus);
            set(r.u8(l.Pos_E1T1_CarrierStatus), h.E1T1_CarrierStatus);
            set(r.u8(l.Pos_E1T1_RxAlarms), h.E1T1_RxAlarms);
            set(r.u32(l.Pos_E1T1_BPVErrorCount), h.E1T1_BPVErrorCount);
            set(r.u32(l.Pos_E1T1_CRCErrorCount), h.E1T1_CRCErrorCount);
            set(r.u32(l.Pos_E1T1_FrameErrorCount), h.E1T1_FrameErrorCount);
            set(r.u32(l.Pos_E1T1_LOFErrorCount), h.E1T1_LOFErrorCount);
            set(r.u32(l.Pos_E1T1_EBitErrorCount), h.E1T1_EBitErrorCount);
            set(r.u32(l.Pos_E1T1_ErroredSeconds), h.E1T1_ErroredSeconds);
            set(r.u32(l.Pos_E1T1_BitCount), h.E1T1_BitCount);
            set(r.u32(l.Pos_E1T1_BitErrors), h.E1T1_BitErrors);
            set(r.u32(l.Pos_E1T1_UserPattern), h.E1T1_UserPattern);

            run.step("texts");
            // The texts keep the blanks their zero bytes became.
            const auto setText = [&r](double position, int length, QString& field) {
                if (const auto bytes = r.raw(position, length)) {
                    // Zero bytes are replaced before the code page conversion and nothing is
                    // trimmed here.
                    field = text::fromCp1252(File_IO::Nul_To_Space_Bytes(*bytes));
                }
            };
            setText(l.Pos_E1T1_StartTime, 8, h.E1T1_StartTime);
            setText(l.Pos_E1T1_StopTime, 11, h.E1T1_StopTime);
            setText(l.Pos_E1T1_ElapsedTime, 11, h.E1T1_ElapsedTime);
            setText(l.Pos_E1T1_BitErrorRate, 8, h.E1T1_BitErrorRate);

            run.step("histogram");
            // Prefix_Byte is a global, so clearing it drops any value left from earlier use.
            Prefix_Byte = 0;
            for (int i = 0; i < HistogramEntries; ++i) {
                // Layout positions count from 1: with the histogram at 201, entry 0 starts at
                // offset 200 and entry 99 at 695. The start is capped at the record's size because
                // sliced must not begin past the end; a record that stops short then gives an
                // empty view.
                const QByteArrayView entry = QByteArrayView(r.bytes()).sliced(
                    qMin(histogram - 1 + HistogramEntryBytes * i, r.bytes().size()));
                const double count = SerialComm::Bytes5_To_Prefixed_Unsigned(entry);
                // Prefix_Byte has to be read after this entry's conversion and before the next
                // one, as the global holds a single value.
                Public_Trace_Mag[0][i] = Prefix_Byte;
                Public_Trace_Phase[0][i] = count;
            }
            set(r.u16(l.Pos_E1T1_Value16), h.E1T1_Value16);
            set(r.u32(l.Pos_E1T1_Value32), h.E1T1_Value32);
        });
}

} // namespace KorvCapture
