/*
 * Maps a family code to the way its captures and uploads are handled, as a bundle of independent
 * choices. familyRoad picks the bundle through three small builders, and transferSpeedFor and
 * uploadRefusal later turn two of its fields into a speed and a message.
 */
#include "InstrumentFamily.h"

#include <OneOf.h>

namespace {

FamilyRoad legacyRoad(TraceRequestCommand request)
{
    return {FamilyGeneration::Legacy, TransferSpeed::Keep9600, StoredTraceSelection::PlotNumbers, request,
        UploadDecision::RefusedUnsupported};
}

FamilyRoad directoryRoad(TransferSpeed speed, UploadDecision upload)
{
    return {FamilyGeneration::Directory, speed, StoredTraceSelection::DirectoryDialog,
        TraceRequestCommand::Legacy, upload};
}

FamilyRoad newerRoad(UploadDecision upload)
{
    return {FamilyGeneration::Newer, TransferSpeed::Always115200, StoredTraceSelection::DirectoryDialog,
        TraceRequestCommand::Current, upload};
}

} // namespace

FamilyRoad familyRoad(int family, const QString& firmware)
{
    if (isOneOf(family, {2, 4})) {
        return legacyRoad(TraceRequestCommand::LegacyB);
    }
    if (family == 6) {
        return directoryRoad(TransferSpeed::SettingUpTo56000, UploadDecision::RefusedUnsupported);
    }
    if (isOneOf(family, {7, 10})) {
        return directoryRoad(TransferSpeed::SettingUpTo56000, UploadDecision::RefusedModelMismatch);
    }
    if (isOneOf(family, {11, 13, 14, 15})) {
        return directoryRoad(TransferSpeed::Always115200, UploadDecision::RefusedModelMismatch);
    }
    if (family == 12) {
        return directoryRoad(TransferSpeed::Always115200, UploadDecision::Accepted);
    }
    if (family == 19) {
        // The comparison is by text and strict: "1.58" stays on the directory road, "1.59" takes
        // the newer one. Trimming matters, since "1.58" with a trailing space would otherwise
        // compare as greater.
        return firmware.trimmed() > QStringLiteral("1.58")
            ? newerRoad(UploadDecision::Accepted)
            : directoryRoad(TransferSpeed::Always115200, UploadDecision::Accepted);
    }
    if (isOneOf(family, {16, 17, 22, 23, 24, 25, 26, 30})) {
        return newerRoad(UploadDecision::Accepted);
    }
    if (family == 31) {
        return newerRoad(UploadDecision::AcceptedUnlessTraceFamily24);
    }
    // Also catches negative and unknown codes, which therefore cannot upload.
    return legacyRoad(TraceRequestCommand::Legacy);
}

qint32 transferSpeedFor(TransferSpeed speed, qint32 option)
{
    switch (speed) {
    case TransferSpeed::Keep9600:
        return 9600;
    case TransferSpeed::SettingUpTo56000:
        // An option of 115200 becomes 56000, while 38400 stays as it is.
        return qMin<qint32>(option, 56000);
    case TransferSpeed::Always115200:
        return 115200;
    }
    return option;
}

// traceFamily counts only for the last decision: with family 31 as the target, a trace of family
// 24 is refused and one of family 23 passes.
QString uploadRefusal(UploadDecision decision, int traceFamily)
{
    const QString mismatch = QStringLiteral("Target Model doesn't match with Current Trace");
    switch (decision) {
    case UploadDecision::Accepted:
        return {};
    case UploadDecision::RefusedUnsupported:
        return QStringLiteral("Sorry, this Handheld Product does not support Plot Upload.");
    case UploadDecision::RefusedModelMismatch:
        return mismatch;
    case UploadDecision::AcceptedUnlessTraceFamily24:
        return traceFamily == 24 ? mismatch : QString();
    }
    return {};
}
