#include "Codepage.h"
#include "PlotCore.h"
#include "UploadBuilders.h"
#include "UploadFields.h"

namespace sondrel {

UploadRecordText PlotCore::GetUpLoadTrace(const QString& TraceName) const
{
    const UploadRecord record = GetUpLoadTraceB(TraceName);
    return {text::fromCp1252(record.bytes), record.failure};
}

UploadRecord PlotCore::GetUpLoadTraceB(const QString& TraceName) const
{
    // A failed build ends inside the builders; only its reason leaves the control.
    try {
        if (!TraceName.isEmpty())
            return {DecodeMod::UpLoadTraceFromFile(TraceName), {}};
        return {DecodeMod::UpLoadTraceFromState(state_), {}};
    } catch (const DecodeMod::UploadFailure& failure) {
        return {{}, failure.reason};
    }
}

} // namespace sondrel
