/*
 * Fills the state's common trace header from a binary record or from a text trace, and writes it
 * out as the first lines of the parameter list. Both entry points bring texts to the same fixed
 * widths and finish with WriteHeaderParams, which starts the list afresh. Kind-specific lines
 * therefore have to be added afterwards.
 */
#include "RecordHeader.h"

#include "CodeText.h"
#include "Numbers.h"
#include "RecordReaders.h"
#include "ShownParameterLines.h"
#include "TextFields.h"
#include "TraceKinds.h"

namespace sondrel {
namespace recordheader {

constexpr int ModelWidth = 7;
constexpr int VersionWidth = 4;
constexpr int DateWidth = 10;
constexpr int TimeWidth = 8;

// A fixed-width text of the header: cut at its first NUL, left-aligned, padded with blanks or cut.
QString fixedText(const QString& value, int width)
{
    // The last argument makes leftJustified cut as well as pad: at width 4, "3.2" becomes "3.2 "
    // and "3.205" becomes "3.20".
    return DecodeMod::CutAtNul(value).leftJustified(width, u' ', true);
}

QString line(const char* key, const QString& value)
{
    return QLatin1StringView(key) + u'\t' + value;
}

} // namespace recordheader

// Positions count from 1. A field beyond a short buffer reads as 0, so a missing length word fails
// the later length check.
void DecodeHeader(PlotState& State, QByteArrayView Buffer)
{
    using namespace recordheader;
    const QByteArray bytes = Buffer.toByteArray();
    PlotRecordHeader& header = State.Record_Header;
    header.RecordLength = ChartMod::GetInt16(Buffer, 1);
    header.Model = fixedText(DecodeMod::BytesToString(bytes, 5, ModelWidth), ModelWidth);
    header.Version = fixedText(DecodeMod::BytesToString(bytes, 12, VersionWidth), VersionWidth);
    header.Kind = ChartMod::GetByte(Buffer, 16);
    header.Date = fixedText(DecodeMod::BytesToString(bytes, 21, DateWidth), DateWidth);
    header.Time = fixedText(DecodeMod::BytesToString(bytes, 31, TimeWidth), TimeWidth);
    header.RefName = DecodeMod::FieldText(bytes, 39, 16);
    header.DataPoints = ChartMod::GetInt16(Buffer, 55);
    WriteHeaderParams(State);
}

void ParseTextHeader(PlotState& State, const QString& TraceString)
{
    using namespace recordheader;
    const auto value = [&TraceString](const char* key) {
        return DecodeMod::GetTextValue(TraceString, QLatin1StringView(key).toString());
    };
    // Built apart from the state, so no field of an earlier header survives.
    PlotRecordHeader header;
    header.RecordLength = DecodeMod::readInteger(value("Trace length"));
    header.Model = fixedText(value("Model"), ModelWidth);
    header.Version = fixedText(value("Version"), VersionWidth);
    header.Kind = DecodeMod::TextToMode(value("Mode:"));
    header.Date = fixedText(value("Date"), DateWidth);
    header.Time = fixedText(value("Time"), TimeWidth);
    header.RefName = ChartMod::BaseFileName(value("Ref Number:"));
    header.DataPoints = DecodeMod::readInteger(value("DataPoints"));
    State.Record_Header = header;
    // The name is already without folder and extension: "C:\data\site.spa" gives "site".
    State.Trace_Name = DecodeMod::TrimNulls(header.RefName);
    WriteHeaderParams(State);
}

void WriteHeaderParams(PlotState& State)
{
    using namespace recordheader;
    const PlotRecordHeader& header = State.Record_Header;
    // Assigning the list drops every earlier line, so this has to run before any AddParam for the
    // same trace.
    State.lstParameters = {
        line("Trace length:", QString::number(header.RecordLength)),
        line("Model:", header.Model),
        line("Version:", header.Version),
        line("Mode:", DecodeMod::ModeToText(header.Kind)),
        line("Date:", header.Date),
        line("Time:", header.Time),
        line("Ref Number:", ChartMod::BaseFileName(header.RefName)),
        line("DataPoints:", QString::number(header.DataPoints)),
    };
    // Checked in debug builds only; HeaderParamLines has to change together with the list above.
    Q_ASSERT(State.lstParameters.size() == HeaderParamLines);
}

void AddParam(PlotState& State, const QString& Text)
{
    State.lstParameters.append(Text);
}

std::optional<double> FirmwareVersionNumber(const QString& Version)
{
    return text::parseNumber(Version);
}

} // namespace sondrel
