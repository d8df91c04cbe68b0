#pragma once

#include "DecodeOutcome.h"

#include <QByteArray>

#include <CaTraceLayout.h>
#include <LegacyTraceLayout.h>
#include <LinkResult.h>
#include <PortTransport.h>
#include <SaTraceLayout.h>

// The decoders of the traces the program reads itself: each turns an instrument record into
// public header 0 and public trace 0. reply is the record with its 2-byte length prefix; a
// decoder keeps a copy and empties the caller's variable. The port is open while the decoders
// that ask the instrument for more run.
namespace KorvCapture {

DecodeOutcome Decode_CA_Trace(qint16 family, QByteArray& reply, const CA_Trace_Layout& layout);
DecodeOutcome Decode_Transmission_Trace(qint16 family, QByteArray& reply, const CA_Trace_Layout& layout);
// Reads the marker reply to the request just sent on the open port into the markers of public
// header 0.
LinkResult Read_Marker_Reply(CommControl& comm = Comm_Control);
DecodeOutcome Decode_SA_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& layout);
DecodeOutcome Decode_RSSI_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& layout);
// The power-meter decoders also fill Power_Meter_Readout.
DecodeOutcome Decode_PowerMeter_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& layout);
DecodeOutcome Decode_HIPM_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& layout);
DecodeOutcome Decode_E1T1_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& layout);
DecodeOutcome Decode_Legacy_Trace(qint16 family, QByteArray& bytes, const Legacy_Trace_Layout& layout);

} // namespace KorvCapture
