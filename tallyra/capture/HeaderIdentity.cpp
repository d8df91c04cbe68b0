/*
 * Prepares element 0 of the public trace store around a decode: one function wipes it before a
 * reply is decoded, the other stamps instrument and display settings on it afterwards.
 */
#include "HeaderIdentity.h"

#include <ProgramSettings.h>
#include <TraceStore.h>

namespace KorvCapture {

void Set_Header_Identity(const QString& model, const QString& firmware, quint32 serial)
{
    TraceHeader& h = Public_Trace_Header[0];
    h.Model = model.trimmed();
    h.FirmwareVersion = firmware.trimmed();
    h.SerialNumber = serial;
    // Here 0 in Default_Scaling gives -1 and every other value gives 0; ThickLines likewise is -1
    // only for a line width of 1.
    h.YStyle = Default_Scaling == 0 ? -1 : 0;
    h.ThickLines = Line_Width == 1 ? -1 : 0;
    h.ShowCalStatus = Footer_Cal_Status;
    h.ShowBiasTee = Footer_BiasTee_Status;
    h.ShowModelSerial = Footer_Model_Status;
    h.ShowTimeDate = Footer_TimeDate_Status;
    h.ShowDtfParameters = Footer_PropVel_Status;
    h.ShowMeasurements = Footer_ACPR_Status;
    h.ShowSubtitle = Footer_Subtitle_Status;
    h.ShowOverlayIndicator = Footer_Overlay_Status;
    h.ShowImpedance = Footer_Impedance_Status;
}

void Reset_Carried_Header_Fields()
{
    TraceHeader& h = Public_Trace_Header[0];
    // Copied out first, because the assignment below replaces the whole header.
    const qint16 family = h.InstrumentFamily;
    const qint16 showSubtitle = h.ShowSubtitle;
    const auto operatorName = h.OperatorName;
    h = TraceHeader {};
    h.InstrumentFamily = family;
    h.ShowSubtitle = showSubtitle;
    h.OperatorName = operatorName;
    h.TransmissionCal = QStringLiteral("100");
    App_Main::ResetPublicHeader();
}

} // namespace KorvCapture
