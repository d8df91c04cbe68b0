/*
 * Supplies a return-loss trace, the upload record expected for it, and a raw CDMA record for tests
 * to share. The trace and its record are two views of the same values, written separately so that
 * one checks the other: a change to a field in the first needs the matching change in the second.
 * A further helper copies a sample into one slot of the public store.
 */
#include "UploadSamples.h"

#include "RecordBytes.h"
#include "UploadGolden.h"

#include <TraceStore.h>
#include <algorithm>

SampleTrace returnLossSample()
{
    SampleTrace sample;
    TraceHeader& h = sample.header;
    h.InstrumentFamily = 16;
    h.FirmwareVersion = "4.20";
    h.Model = "S331D";
    h.SerialNumber = 40123;
    h.NumPoints = 130;
    h.MeasDomain = 0;
    h.MeasMode = 0;
    h.TraceCount = 1;
    h.StartFrequency = 100;
    h.StopFrequency = 200;
    h.FreqMultiplier = 10;
    h.ScaleMax = 0;
    h.ScaleMin = -50;
    h.MarkerPoint1 = 10;
    h.MarkerOn1 = -1;
    h.LimitValue = -15;
    h.LimitStatus = 3;
    h.CalStatus = -1;
    h.LimitSegments[0] = {1, 120, -20, 150, -25};
    h.AvgCableLoss = 0.25;
    h.CalibrationKind = 1;
    h.GpsLatitudeDeg = 12.3;
    h.GpsLongitudeDeg = -33.5;
    h.GpsAltitude = 100;
    h.StampDate = "7/4/2005";
    h.StampTime = "9:05:00";
    h.SubTitle = QStringLiteral("Feeder A");
    h.TransmissionCal = QStringLiteral("100");
    sample.magnitudes.fill(-20);
    sample.magnitudes[0] = 0;
    std::fill(sample.phases.begin(), sample.phases.begin() + 130, -1.5);
    return sample;
}

QByteArray returnLossSampleRecord()
{
    Golden g;
    g.u16(1290).u8(0).zeros(4).text("07/04/2005", 10).text("09:05:00", 8).text("Feeder A", 16, '\0').u16(130);
    g.u32(10000000).u32(20000000).zeros(4); // 10-Hz units
    // Levels go out in thousandths without their sign, so the scale minimum of -50 becomes 50000
    // and the limit of -15 becomes 15000.
    g.u32(0).u32(50000); // scale
    g.u16(10).zeros(10); // markers
    g.u32(15000); // limit
    g.u8(0).u8(1).u32(12000000).u16(20000).u32(15000000).u16(25000);
    // The four unused limit segments keep their place and their number, so the fields after them
    // do not move.
    for (int segment = 1; segment < 5; ++segment) {
        g.u8(quint32(segment)).u8(0).zeros(12);
    }
    g.zeros(8).u16(10).zeros(10); // distances, markers again
    g.u32(0).u32(0).u32(25000); // velocity, insertion loss, average cable loss
    g.u8(1).u8(0).u8(33).u8(0); // status bytes 1 to 4
    // Latitude and longitude are signed millionths of a degree: -33.5 becomes -33500000.
    g.u8(1).u16(2).s32(12300000).s32(-33500000).u16(100).zeros(1);
    g.blanks(24).blanks(21);
    g.u16(10).zeros(68);
    // Magnitudes go out as 1000 * 10^(dB / 20), so 0 dB gives 1000 and -20 dB gives 100. Phases
    // are in tenths: -1.5 gives -15.
    g.u32(1000).s32(-15);
    for (int point = 1; point < 130; ++point) {
        g.u32(100).s32(-15);
    }
    return g;
}

void putInPublicStore(const SampleTrace& sample, int slot)
{
    // Header, magnitudes and phases must land in the same slot; the slot's frequencies are left as
    // they were.
    Public_Trace_Header[size_t(slot)] = sample.header;
    std::copy(sample.magnitudes.begin(), sample.magnitudes.end(), Public_Trace_Mag[slot]);
    std::copy(sample.phases.begin(), sample.phases.end(), Public_Trace_Phase[slot]);
}

QByteArray controlCdmaRecord()
{
    return RecordBytes(1839)
        .text(5, "KV-3000")
        .text(12, "3.14")
        .u8(16, 144)
        .text(21, "12/15/2026")
        .text(31, "16:45:00")
        .text(39, "Site 9")
        .u16(55, 128)
        .u32(166, 60000)
        .bytes();
}
