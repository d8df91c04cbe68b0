#include "KindTextLoad.h"

#include "PlotCore.h"
#include "RecordHeader.h"
#include "TraceChecksum.h"

namespace sondrel {

bool LoadKindText(PlotCore& Core, const QString& TraceString, const QString& Path, const KindTextSteps& Steps)
{
    if (!DecodeMod::VerifyTraceChecksum(TraceString, Path))
        return false;
    PlotState& s = Core.state();
    ParseTextHeader(s, TraceString);
    Steps.readRecord(s, TraceString);
    // The kind the file's "Mode:" line names, whichever loader read it.
    s.Trace_Mode = s.Record_Header.Kind;
    Steps.fillSlot(Core);
    Steps.writeParams(s);
    s.Trace_Saved = false;
    Core.RedrawTrace();
    return true;
}

} // namespace sondrel
