/*
 * Turns each input into a simulated instrument, a set of capture globals and a record, then runs
 * the one decoder that the input's kind selects. The decoders take their context from globals, so
 * the order counts: the store is cleared, the virtual clock and the simulated port factory are
 * installed, the port is opened, and setCaptureState fills the globals before decode() runs.
 * Within decode() a setter fills a layout global that the decoder then reads.
 */
#include "DecoderFixtures.h"
#include "DecoderFuzzInput.h"
#include "FuzzHarness.h"

#include <QString>

#include <CaptureGlobals.h>
#include <Clock.h>
#include <PortTransport.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <TraceDecoders.h>
#include <TraceStore.h>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// The instrument of one input: its answers to the setup-block and standard-name queries.
std::shared_ptr<sim::SimEngine> instrumentFor(const DecoderFuzzInput& input)
{
    sim::SimConfig config;
    config.family = input.family;
    config.firmware = input.firmware;
    sim::StoredTrace trace;
    trace.setupA = input.setupA;
    trace.setupB = input.setupB;
    config.traces.push_back(trace);
    // Entries 0 and 12 both get the input's single name.
    config.standardNames[0] = input.standardName;
    config.standardNames[12] = input.standardName;
    return std::make_shared<sim::SimEngine>(std::move(config));
}

void setCaptureState(const DecoderFuzzInput& input)
{
    const QString firmware = QString::fromLatin1(input.firmware);
    Instrument_Firmware = firmware;
    // Bit 0 of the flags sets the current plot, bit 1 the linked trace, and bits 2 and 3 the mode
    // tag. Flags of 10 (binary 1010) give CURRENT_NONE, 1.0 and tag index 2, "TGF".
    Current_Plot_Capture = (input.flags & 1) ? CURRENT_REQUESTED : CURRENT_NONE;
    Linked_Trace_Capture = (input.flags & 2) ? 1.0 : 0.0;
    // "TG" stands twice so that all four values of the two-bit index have an entry.
    const char* tags[] = {"", "TG", "TGF", "TG"};
    Capture_Mode_Tag = QLatin1String(tags[(input.flags >> 2) & 3]);
    // The mode is the record's sixteenth byte, or 0 for a shorter record. The cast to quint8 keeps
    // a value such as 239 from turning negative where char is signed.
    Captured_Trace_Mode = input.record.size() > 15 ? quint8(input.record[15]) : 0;
    Captured_Mode_Special = Captured_Trace_Mode == 112 || Captured_Trace_Mode == 113
            || Captured_Trace_Mode == 114 || Captured_Trace_Mode == 239
        ? 1
        : 0;
    Capture_Trace_Number = 1;
    Capture_Trace_Number_2 = 1;
}

void decode(const DecoderFuzzInput& input)
{
    using namespace KorvCapture;
    const qint16 family = input.family;
    const QString firmware = QString::fromLatin1(input.firmware);
    QByteArray record = input.record;
    using decoderfixtures::Kind;
    // The remainder folds a kind past the last one back into the range: a kind equal to KindCount
    // selects the first decoder.
    switch (Kind(input.kind % decoderfixtures::KindCount)) {
    case Kind::Cable:
        Set_CA_Layout(family, CA_Layout, 0, firmware);
        Decode_CA_Trace(family, record, CA_Layout);
        break;
    case Kind::Transmission:
        // Uses the same setter as the cable case, but with 32 in place of 0 and a layout global of
        // its own.
        Set_CA_Layout(family, TG_Layout, 32, firmware);
        Decode_Transmission_Trace(family, record, TG_Layout);
        break;
    case Kind::Spectrum:
        // SA_Layout is shared by this case and the next five, so each must call its own setter
        // first; otherwise it would decode with the layout an earlier input left.
        Set_SA_Layout(family, SA_Layout, firmware);
        Decode_SA_Trace(family, record, SA_Layout);
        break;
    case Kind::Rssi:
        Set_RSSI_Layout(SA_Layout);
        Decode_RSSI_Trace(family, record, SA_Layout);
        break;
    case Kind::PowerMeter:
        Set_PowerMeter_Layout(family, SA_Layout, firmware);
        Decode_PowerMeter_Trace(family, record, SA_Layout);
        break;
    case Kind::HighAccuracyPowerMeter:
        Set_HIPM_Layout(family, SA_Layout, firmware);
        Decode_HIPM_Trace(family, record, SA_Layout);
        break;
    case Kind::E1T1:
        Set_E1T1_Layout(family, SA_Layout, firmware);
        Decode_E1T1_Trace(family, record, SA_Layout);
        break;
    case Kind::Legacy:
        Set_Legacy_Layout(QString::number(family), Legacy_Layout);
        // Family and firmware are assigned after the setter, so the input's values stand whatever
        // the setter put there.
        Legacy_Layout.Family = family;
        Legacy_Layout.Firmware = firmware;
        Decode_Legacy_Trace(family, record, Legacy_Layout);
        break;
    }
}

} // namespace

// Every decoder on the input's record, with the in-decode queries answered by a simulated
// instrument on the virtual clock.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzharness::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DecoderFuzzInput input = DecoderFuzzInput::parse(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    fuzzharness::clearStore();
    timing::VirtualClock clock;
    // Installed before the port is opened. The scoped objects are destroyed in reverse order, so
    // each override ends before the clock or factory it refers to is gone.
    timing::ScopedClock scopedClock(clock);
    sim::SimulatedPortFactory ports(instrumentFor(input));
    serial::ScopedPortFactory factory(ports.factory());
    Comm_Port = 1;
    SerialComm::Open_Port(Comm_Control, 1, 9600, 0);
    setCaptureState(input);
    decode(input);
    // Comm_Control is global and outlives this call, but the simulated ports are locals, so the
    // port is closed while they still exist.
    Comm_Control.close();
    return 0;
}
