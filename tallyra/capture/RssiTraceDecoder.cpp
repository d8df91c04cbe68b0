/*
 * Turns one captured RSSI reply into a filled TraceHeader plus point data in slot 0 of the global
 * trace and GPS offset arrays. Run_Record_Decode supplies the field reader, the header and the
 * run, and the lambda names each stage through run.step before doing it. Header fields are read
 * first because the point loop needs NumPoints and RefLevelOffset from them. The signal-standard
 * name comes from a serial query made in the middle of the decode, with Serial_Reply_Text as the
 * shared buffer, so the communication link must be usable while this runs.
 */
#include "CaptureGlobals.h"
#include "DecodeRun.h"
#include "DecodedFields.h"
#include "TraceDecoders.h"

#include <GraphGlobals.h>
#include <RequestSenders.h>
#include <TraceStore.h>

namespace KorvCapture {

DecodeOutcome Decode_RSSI_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& l)
{
    return Run_Record_Decode(reply, RecordFields::MissingByte::ReadsZero,
        [&](const RecordFields& r, TraceHeader& h, DecodeRun& run) {
            run.step("identity");
            const qint64 first = RecordFields::required(l.Pos_FirstPoint, "first point");
            h.InstrumentFamily = family;
            h.MeasDomain = 0;
            h.FreqMultiplierToHz = float(l.FreqMultiplier);
            h.TraceCount = 1;
            h.SingleFrequency = -1;
            h.MeasMode = 59;
            Read_Count_And_Stamp(r, l.Pos_NumPoints, l.Pos_Date, l.Pos_Time, h);
            h.Designator = Captured_Trace_Name(r.text(l.Pos_Designator, 16).value_or(QString()));
            h.MainTitle = QStringLiteral("IA - RSSI");
            h.SubTitle = h.Designator;
            if (const auto firmware = r.text(l.Pos_Firmware, 4)) {
                h.FirmwareVersion = *firmware;
            }

            run.step("frequency and levels");
            // This pattern repeats for the header: an empty optional skips the assignment, so the
            // field keeps the value it had.
            if (const auto v = r.u32(l.Pos_CenterFreq)) {
                h.CenterFrequency = *v / l.FreqDivisor;
            }
            h.StartFrequency = h.CenterFrequency / 2;
            h.StopFrequency = h.CenterFrequency / 2;
            if (const auto v = r.u32(l.Pos_RefLevel)) {
                h.ScaleMax = (*v - 270000) / l.LevelDivisor;
            }
            // The scale spans ten divisions below the reference level, so a ScaleMax of 0 with 10
            // per division gives -100. A missing per-division value counts as 0 and makes both
            // ends equal.
            h.ScaleMin = h.ScaleMax - 10 * (r.u32(l.Pos_ScalePerDiv).value_or(0) / l.LevelDivisor);
            if (const auto v = r.u32(l.Pos_RBW)) {
                h.RBW = *v / l.FreqDivisor;
            }
            if (const auto v = r.u32(l.Pos_VBW)) {
                h.VBW = *v / l.FreqDivisor;
            }
            if (const auto v = r.u32(l.Pos_RefLevelOffset)) {
                // The offset is always in thousandths, whatever LevelDivisor is: a raw 275000
                // gives 5.
                h.RefLevelOffset = (*v - 270000) / 1000;
            }

            run.step("settings");
            // Going through quint32 first lets the full unsigned range wrap into the signed field:
            // 4294967196 is stored as -100.
            const auto asLong = [](std::optional<double> v, qint32& field) {
                if (v) {
                    field = qint32(quint32(*v));
                }
            };
            if (const auto v = r.u8(l.Pos_ExtRefFreq)) {
                h.ExtRefFreq = *v;
            }
            if (const auto v = r.u16(l.Pos_SignalStdIndex)) {
                h.SignalStdIndex = *v;
            }
            asLong(r.u16(l.Pos_Channel), h.RssiChannel);
            asLong(r.u32(l.Pos_RssiMin), h.RssiMin);
            asLong(r.u32(l.Pos_RssiMax), h.RssiMax);
            asLong(r.u32(l.Pos_RssiDuration), h.RssiDuration);
            if (const auto v = r.u8(l.Pos_RssiLinkType)) {
                h.RssiLinkType = *v;
            }
            asLong(r.u32(l.Pos_RssiSetting), h.RssiSetting);

            run.step("signal-standard name");
            // Cleared before the range test, so an index that sends no query cannot pick up the
            // text of an earlier reply.
            Serial_Reply_Text.clear();
            if (h.SignalStdIndex >= 0 && h.SignalStdIndex <= 255) {
                Signal_Std_Query_Index = quint16(h.SignalStdIndex);
                SerialComm::Get_Standard_Name_Ext(Comm_Control, qint16(Signal_Std_Query_Index));
            }
            const double link = h.RssiLinkType;
            Serial_Reply_Text += link == 1 ? u"-UL" : link == 2 ? u"-DL" : link == 3 ? u"-Both" : u"";
            h.SignalStdName = Serial_Reply_Text;
            h.AmplitudeUnit = 0;
            h.YUnits = QStringLiteral("dBm");
            h.MeasUnit = QStringLiteral("dBm");
            GPS_Latitude_Text.clear();
            GPS_Longitude_Text.clear();

            run.step("GPS");
            if (const auto v = r.s32(l.Pos_GpsLatitude)) {
                Set_Gps_Latitude(h, *v);
            }
            if (const auto v = r.s32(l.Pos_GpsLongitude)) {
                Set_Gps_Longitude(h, *v);
            }
            if (const auto v = r.u16(l.Pos_GpsAltitude)) {
                h.GpsAltitude = *v;
            }
            if (const auto v = r.s32(l.Pos_GpsLatitudeRaw)) {
                h.GpsLatitudeRaw = qint32(qint64(*v));
            }
            if (const auto v = r.s32(l.Pos_GpsLongitudeRaw)) {
                h.GpsLongitudeRaw = qint32(qint64(*v));
            }
            asLong(r.u16(l.Pos_GpsAltitudeRaw), h.GpsAltitudeRaw);
            // The versions are compared as text, character by character, which matches numeric
            // order only while there is one digit before the point.
            if (h.FirmwareVersion.trimmed() >= u"3.12") {
                if (const auto v = r.u8(l.Pos_SaStatusByte)) {
                    h.SaStatusFlag = qint16(*v);
                }
            }

            run.step("points");
            for (qint32 i = 0; i < h.NumPoints; ++i) {
                // The check runs before the writes of each point. When it throws, the points
                // before i have already replaced the old contents of the global arrays.
                if (!GpsOffsetArray::contains(0, i)) {
                    throw DecodeError(QStringLiteral("point %1 lies past the %2 GPS offsets of the store")
                                          .arg(i)
                                          .arg(GpsOffsetPoints));
                }
                // A point takes 8 bytes: a 4-byte level, then two 2-byte GPS offsets. Point 3
                // starts at first + 24, with its offsets at first + 28 and first + 30.
                const qint64 p = first + 8 * qint64(i);
                // With a LevelDivisor of 1000 and a RefLevelOffset of 5, a raw 215000 becomes -55
                // and is stored as -60. An empty optional makes value() throw here.
                Public_Trace_Mag[0][i]
                    = (r.u32(double(p)).value() - 270000) / l.LevelDivisor - h.RefLevelOffset;
                Public_Trace_Phase[0][i] = 0;
                Public_GPS_Lat_Offset.at(0, i) = r.u16(double(p + 4)).value();
                Public_GPS_Lon_Offset.at(0, i) = r.u16(double(p + 6)).value();
            }
        });
}

} // namespace KorvCapture
