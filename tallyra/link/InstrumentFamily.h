#pragma once

#include <QString>

// The road an instrument family takes through captures and uploads.
enum class FamilyGeneration
{
    Legacy,
    Directory,
    Newer
};

enum class TransferSpeed
{
    Keep9600, // no speed switch; the transfer-speed option becomes 9600
    SettingUpTo56000, // the option, lowered to 56000 when above
    Always115200, // the option becomes 115200
};

enum class StoredTraceSelection
{
    PlotNumbers,
    DirectoryDialog
};

enum class TraceRequestCommand
{
    Legacy, // CMD_GET_TRACE_LEGACY
    LegacyB, // CMD_GET_TRACE_LEGACY_B
    Current, // CMD_GET_TRACE, or CMD_GET_TRACE_16 from trace 256
};

enum class UploadDecision
{
    Accepted,
    RefusedUnsupported, // "Sorry, this Handheld Product does not support Plot Upload."
    RefusedModelMismatch, // "Target Model doesn't match with Current Trace"
    AcceptedUnlessTraceFamily24, // refused as a model mismatch for a trace of family 24
};

struct FamilyRoad
{
    FamilyGeneration generation = FamilyGeneration::Legacy;
    TransferSpeed speed = TransferSpeed::Keep9600;
    StoredTraceSelection selection = StoredTraceSelection::PlotNumbers;
    TraceRequestCommand request = TraceRequestCommand::Legacy;
    UploadDecision upload = UploadDecision::RefusedUnsupported;
};

// The road of a family code; firmware (compared as text) matters for family 19 only. Families
// the table does not know take the legacy road.
FamilyRoad familyRoad(int family, const QString& firmware);

// The transfer-speed option after the road's speed column has been applied to it.
qint32 transferSpeedFor(TransferSpeed speed, qint32 option);

// The refusal message of an upload, empty when the upload may go ahead.
QString uploadRefusal(UploadDecision decision, int traceFamily);
