#include "SampleDatFiles.h"

#include "CableLossRecord.h"

#include <QFile>

#include <CaptureGlobals.h>
#include <DatWriter.h>
#include <DistanceToFault.h>
#include <HeaderIdentity.h>
#include <ProgramSettings.h>
#include <TraceDecoders.h>
#include <TraceStore.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace sampledatfiles {
namespace {

// The sample analyser, as its config (family23.json) identifies it.
constexpr qint16 Family = 23;
constexpr const char* Model = "KV2310";
constexpr quint32 Serial = 305419896;
constexpr int KindByte = 15; // 0-based place of the trace mode
constexpr double FeederVelocity = 0.88;
constexpr double FeederLossPerMetre = 0.06; // dB

bool fail(const QString& why)
{
    std::fprintf(stderr, "sample-files: %s\n", qPrintable(why));
    return false;
}

std::optional<QByteArray> record(const QDir& samples, const char* name)
{
    QFile file(samples.filePath(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        fail(file.fileName() + QStringLiteral(": ") + file.errorString());
        return std::nullopt;
    }
    return QByteArray::fromHex(file.readAll());
}

// A decode as a capture runs it: a clean start, so that no trace carries the fields of the one
// before, and the identified unit's identity and the program's display settings stamped after.
bool captured(const std::function<DecodeOutcome()>& decode)
{
    KorvCapture::Reset_Carried_Header_Fields();
    const DecodeOutcome outcome = decode();
    if (!outcome.done)
        return fail(outcome.step + QStringLiteral(": ") + outcome.reason);
    KorvCapture::Set_Header_Identity(QLatin1String(Model), Instrument_Firmware, Serial);
    return true;
}

bool decodeCable(QByteArray reply)
{
    return captured([&reply] {
        Captured_Trace_Mode = quint8(reply[KindByte]);
        KorvCapture::Set_CA_Layout(Family, CA_Layout, 0, Instrument_Firmware);
        return KorvCapture::Decode_CA_Trace(Family, reply, CA_Layout);
    });
}

bool decodeSpectrum(QByteArray reply)
{
    return captured([&reply] {
        Captured_Trace_Mode = 48;
        KorvCapture::Set_SA_Layout(Family, SA_Layout, Instrument_Firmware);
        return KorvCapture::Decode_SA_Trace(Family, reply, SA_Layout);
    });
}

bool save(const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QLatin1String(name));
    // One trace, as the capture's .dat files hold it.
    Public_Trace_Header[0].TraceCount = 1;
    return File_IO::Write_Dat_File(path) == 1 || fail(path + QStringLiteral(" was not written"));
}

} // namespace

bool write(const QDir& instrumentSamples, const QDir& folder)
{
    const std::optional<QByteArray> feeder = record(instrumentSamples, "feeder-a.hex");
    const std::optional<QByteArray> sector = record(instrumentSamples, "sector-2.hex");
    if (!feeder || !sector)
        return false;
    Instrument_Firmware = QStringLiteral("3.20");
    if (!decodeCable(*feeder) || !save(folder, "return-loss.dat"))
        return false;
    DTF_Distance_Unit = 1;
    // The feeder's cable as the distance-to-fault dialog puts it in the trace before converting.
    Public_Trace_Header[0].PropVelocity = FeederVelocity;
    Public_Trace_Header[0].InsertionLoss = FeederLossPerMetre;
    const double eps = 1 / (FeederVelocity * FeederVelocity);
    AW_DTF::DistanceToFault(
        AW_DTF::DTF_FORMAT_RETURN_LOSS, 0, 40, eps, FeederLossPerMetre, 1e9, 1, AW_DTF::DTF_MEDIA_COAX);
    if (Public_Trace_Header[0].MeasDomain != 1)
        return fail(QStringLiteral("the distance-to-fault conversion made no distance trace"));
    if (!save(folder, "distance-to-fault.dat"))
        return false;
    if (!decodeCable(cablelossrecord::record()) || !save(folder, "cable-loss.dat"))
        return false;
    return decodeSpectrum(*sector) && save(folder, "analyser-sweep.dat");
}

} // namespace sampledatfiles
