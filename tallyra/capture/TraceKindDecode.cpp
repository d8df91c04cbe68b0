#include "TraceKindDecode.h"

#include "CaptureGlobals.h"
#include "TraceDecoders.h"
#include "frmPowerMeter.h"

#include <APIDeclares.h>
#include <CaTraceLayout.h>
#include <NulToSpace.h>
#include <SaTraceLayout.h>
#include <TraceStore.h>
#include <algorithm>
#include <map>

namespace {

// Bytes 39 to 54 of a record: the trace's reference name.
constexpr int NameStart = 39;
constexpr int NameBytes = 16;

DecodeOutcome decodeCa(const StoredCaptureRun& run, QByteArray& payload)
{
    Capture_Mode_Tag.clear();
    return KorvCapture::Decode_CA_Trace(run.family, payload, CA_Layout);
}

DecodeOutcome decodeTransmission(const StoredCaptureRun& run, QByteArray& payload)
{
    Capture_Mode_Tag.clear();
    return KorvCapture::Decode_Transmission_Trace(run.family, payload, TG_Layout);
}

DecodeOutcome decodeSpectrum(const StoredCaptureRun& run, QByteArray& payload, const QString& tag)
{
    KorvCapture::Set_SA_Layout(run.family, SA_Layout, run.firmware);
    Capture_Mode_Tag = tag;
    return KorvCapture::Decode_SA_Trace(run.family, payload, SA_Layout);
}

void identify(const StoredCaptureRun& run)
{
    Public_Trace_Header[0].Model = run.model;
    Public_Trace_Header[0].SerialNumber = run.serial;
}

QString referenceName(const QByteArray& payload)
{
    return APIDeclares::To_Unicode(File_IO::Nul_To_Space_Bytes(payload.mid(NameStart - 1, NameBytes)));
}

void nameTrace(const StoredCaptureRun& run, const QByteArray& payload, qint16 measMode)
{
    Public_Trace_Header[0].MeasMode = measMode;
    identify(run);
    Public_Trace_Header[0].SubTitle = referenceName(payload);
}

// The control decodes these kinds itself from the payload; the header only names the trace.
DecodeOutcome fillControlKind(
    const StoredCaptureRun& run, const QByteArray& payload, qint16 measMode, const QString& extension)
{
    nameTrace(run, payload, measMode);
    Public_Trace_Header[0].Designator = Public_Trace_Header[0].SubTitle + extension;
    return DecodeOutcome::success();
}

const std::map<qint16, std::pair<qint16, QString>>& controlKinds()
{
    static const std::map<qint16, std::pair<qint16, QString>> kinds {{57, {57, QStringLiteral(".CS")}},
        {64, {64, QStringLiteral(".PMET")}}, {65, {65, QStringLiteral(".PMON")}},
        {67, {67, QStringLiteral(".HIPM")}}, {144, {144, QStringLiteral(".CDMA")}},
        {145, {145, QStringLiteral(".GSM")}}, {146, {146, QStringLiteral(".EVDO")}},
        {147, {147, QStringLiteral(".iDEN")}}, {148, {148, QStringLiteral(".GPST")}}};
    return kinds;
}

// The kinds both tables decode the same way; nullopt for the others.
std::optional<DecodeOutcome> decodeCommonKind(const StoredCaptureRun& run, qint16 mode, QByteArray& payload)
{
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 16:
    case 17:
    case 33:
    case 34:
        return decodeCa(run, payload);
    case 32:
        return decodeTransmission(run, payload);
    case 48:
    case 49:
        return decodeSpectrum(run, payload, QString());
    case 96:
        return decodeSpectrum(run, payload, QStringLiteral("TG"));
    case 97:
        return decodeSpectrum(run, payload, QStringLiteral("TGF"));
    default:
        return std::nullopt;
    }
}

using LayoutSetter = bool (*)(qint16, SA_Trace_Layout&, const QString&);
using LayoutDecoder = DecodeOutcome (*)(qint16, QByteArray&, const SA_Trace_Layout&);

// The program's own decoders of the power-meter and E1/T1 kinds. They work on a copy: the reply
// stays for the control window, and the trace keeps the name it has on the instrument, as when it
// is read at once (an emptied reply and an empty name would open an empty window without a
// caption and propose the bare extension as the file's name).
DecodeOutcome decodeNamedKind(const StoredCaptureRun& run, QByteArray& payload, LayoutSetter setLayout,
    LayoutDecoder decoder, qint16 measMode, const QString& extension)
{
    Capture_Mode_Tag.clear();
    setLayout(run.family, SA_Layout, run.firmware);
    QByteArray record = payload;
    const DecodeOutcome outcome = decoder(run.family, record, SA_Layout);
    fillControlKind(run, payload, measMode, extension);
    return outcome;
}

DecodeOutcome decodePowerKind(const StoredCaptureRun& run, QByteArray& payload, LayoutSetter setLayout,
    LayoutDecoder decoder, qint16 measMode, const QString& extension)
{
    identify(run);
    const DecodeOutcome outcome = decodeNamedKind(run, payload, setLayout, decoder, measMode, extension);
    KorvCapture::Present_Power_Meter_Reading();
    return outcome;
}

constexpr qint16 PowerMeterMode = 64;
constexpr qint16 HighAccuracyPowerMode = 67;

} // namespace

namespace KorvCapture {

DecodeOutcome Decode_Stored_Trace(const StoredCaptureRun& run, qint16 mode, QByteArray& payload)
{
    if (auto common = decodeCommonKind(run, mode, payload)) {
        return *common;
    }
    if (mode == 59) {
        Set_RSSI_Layout(SA_Layout);
        Capture_Mode_Tag.clear();
        return Decode_RSSI_Trace(run.family, payload, SA_Layout);
    }
    if (mode == 66) {
        nameTrace(run, payload, 66);
        return Decode_CA_Trace(run.family, payload, CA_Layout);
    }
    if (mode == 112 || mode == 113) {
        Capture_Mode_Tag.clear();
        return fillControlKind(run, payload, Captured_Trace_Mode == 112 ? 112 : 113, QStringLiteral(".ET1"));
    }
    if (const auto found = controlKinds().find(mode); found != controlKinds().end()) {
        if (mode == 64) {
            Capture_Mode_Tag.clear();
        }
        return fillControlKind(run, payload, found->second.first, found->second.second);
    }
    return DecodeOutcome::success();
}

DecodeOutcome Decode_Late_Trace(const StoredCaptureRun& run, qint16 mode, QByteArray& payload)
{
    switch (mode) {
    case PowerMeterMode:
        return decodePowerKind(run, payload, Set_PowerMeter_Layout, Decode_PowerMeter_Trace, PowerMeterMode,
            QStringLiteral(".PMET"));
    case HighAccuracyPowerMode:
        return decodePowerKind(
            run, payload, Set_HIPM_Layout, Decode_HIPM_Trace, HighAccuracyPowerMode, QStringLiteral(".HIPM"));
    case 112:
    case 113:
        return decodeNamedKind(run, payload, Set_E1T1_Layout, Decode_E1T1_Trace,
            Captured_Trace_Mode == 112 ? 112 : 113, QStringLiteral(".ET1"));
    default:
        // The other kinds the control draws are named and handed on as when read at once: left
        // undecoded they would open an empty graph window.
        return Decode_Stored_Trace(run, mode, payload);
    }
}

bool Shown_In_Reading_Window(qint16 mode)
{
    return mode == PowerMeterMode || mode == HighAccuracyPowerMode;
}

bool Holds_AutoSaved_Spectrogram(const QByteArray& payload)
{
    return std::any_of(payload.cbegin(), payload.cend(), [](char byte) { return byte != '\0'; });
}

} // namespace KorvCapture
