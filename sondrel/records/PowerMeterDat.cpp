/*
 * Loads a power meter trace from a scrambled export. The text is unscrambled, flattened into a
 * list of fields and read by field number. The header is reset, filled and written out as lines
 * before the record goes through the same steps, and the redraw comes last. A field past the end
 * of the list leaves its target at the value it had after the reset.
 */
#include "KindTextLines.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "PowerMeterRecord.h"
#include "RecordHeader.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceKinds.h"

#include <QStringList>

#include <optional>

namespace sondrel {
namespace powermeterdat {

constexpr qint16 DatRecordLength = 152;
constexpr quint8 PowerMeterKind = 64;
constexpr qint32 NoPosition = -1;
constexpr qint16 NoAltitude = -30000;

// The export's values as comma-separated fields: quotes and line ends separate like commas,
// runs of separators count once, and an empty quoted field keeps its place.
QStringList datFields(QString text)
{
    // The order matters: an empty quoted field is marked with ~ before quotes become commas, or it
    // would vanish when runs of commas are merged. So "A","","B" turns into ,A,,~,,B, then ,A,~,B,
    // and at last A,,B, which splits into A, an empty field, B and a trailing empty field.
    text.replace(QStringLiteral(",\"\","), QStringLiteral(",~,"));
    text.replace(u'"', u',');
    text.replace(QStringLiteral("\r\n"), QStringLiteral(","));
    // A replace does not look again at what it has just inserted, so each pass only halves a run,
    // rounding up. Three passes bring a run of up to eight commas down to one.
    for (int pass = 0; pass < 3; ++pass)
        text.replace(QStringLiteral(",,"), QStringLiteral(","));
    text.remove(u'~');
    if (text.startsWith(u','))
        text.remove(0, 1);
    return text.split(u',');
}

// The export's fields by number; a number past the last field has none.
class DatFields
{
public:
    explicit DatFields(QStringList fields)
        : fields_(std::move(fields))
    {
    }

    std::optional<QString> text(qsizetype number) const
    {
        return number < fields_.size() ? std::optional<QString>(fields_[number]) : std::nullopt;
    }

    // The number the field begins with ("." as separator); 0 when it begins with none.
    std::optional<double> leading(qsizetype number) const
    {
        const std::optional<QString> field = text(number);
        return field ? std::optional<double>(text::val(*field)) : std::nullopt;
    }

    void readFixed(qsizetype number, qsizetype width, QString& target) const
    {
        if (const std::optional<QString> field = text(number))
            target = field->leftJustified(width, u' ', true);
    }

    void readSingle(qsizetype number, float& target) const
    {
        if (const std::optional<double> value = leading(number))
            target = float(*value);
    }

    template<typename Whole> void readWhole(qsizetype number, Whole& target) const
    {
        if (const std::optional<Whole> value = WholeNumber<Whole>(leading(number)))
            target = *value;
    }

    // A status of 0 or 1 written as a number of its own, not through its leading digits.
    void readOnOff(qsizetype number, QString& target) const
    {
        const std::optional<QString> field = text(number);
        if (!field)
            return;
        // A text that is not a number, or a number that does not fit a quint8, leaves the target
        // alone.
        if (const std::optional<quint8> code = WholeNumber<quint8>(text::parseNumber(*field)))
            target = DecodeMod::OnOffToText(*code);
    }

private:
    QStringList fields_;
};

} // namespace powermeterdat

void LoadPowerMeterDat(PlotCore& Core, const QString& TraceString)
{
    using namespace powermeterdat;
    // A text that cannot be unscrambled becomes an empty one, which splits into a single empty
    // field. The load still goes on and replaces the current header and record with default
    // values.
    const DatFields fields(datFields(DecodeMod::UnscrambleDat(TraceString).value_or(QString())));
    PlotState& state = Core.state();

    PlotRecordHeader& header = state.Record_Header = {};
    header.RecordLength = DatRecordLength;
    fields.readFixed(7, 7, header.Model);
    fields.readFixed(8, 4, header.Version);
    header.Kind = PowerMeterKind;
    fields.readFixed(6, 10, header.Date);
    fields.readFixed(5, 8, header.Time);
    if (const std::optional<QString> name = fields.text(4))
        header.RefName = *name;
    fields.readWhole(14, header.DataPoints);
    WriteHeaderParams(state);

    PM_Record& record = state.PM_Record = {};
    fields.readWhole(11, record.MeterMode);
    fields.readWhole(12, record.MeterUnit);
    fields.readSingle(15, record.StartFrequency);
    fields.readSingle(16, record.StopFrequency);
    fields.readSingle(17, record.CenterFreq);
    fields.readSingle(18, record.FreqSpan);
    fields.readOnOff(20, record.PowerOffsetStatus);
    fields.readSingle(21, record.PowerOffset);
    fields.readOnOff(22, record.PowerRelativeStatus);
    fields.readSingle(23, record.PowerRelative);
    if (const std::optional<quint8> averaging = WholeNumber<quint8>(fields.leading(24)))
        record.AveragingLevel = DecodeMod::AveragingToText(*averaging);
    // Neither status is taken from a field: both get the text for code 0, though the reference
    // frequency is read.
    record.PowerZeroStatus = DecodeMod::OnOffToText(0);
    record.ExternalRefStatus = DecodeMod::OnOffToText(0);
    fields.readSingle(25, record.ExternalRefFreq);
    if (const std::optional<qint16> standard = WholeNumber<qint16>(fields.leading(26)))
        record.SignalStandard = DecodeMod::SignalStdToText(*standard);
    record.SignalStandardLinkType = QStringLiteral("Unknown");
    fields.readWhole(27, record.ChannelSelection);
    record.GPSLatitude = NoPosition;
    record.GPSLongitude = NoPosition;
    record.GPSAltitude = NoAltitude;
    fields.readSingle(28, record.Reading);

    state.Trace_Mode = state.Record_Header.Kind;
    WritePMETParams(state);
    state.Trace_Saved = false;
    RedrawRecord(Core);
}

void PlotCore::LoadPowerMeterDat(const QString& TraceString)
{
    // The qualifier is needed: inside the member the plain name finds this one-argument member and
    // hides the free function.
    sondrel::LoadPowerMeterDat(*this, TraceString);
}

} // namespace sondrel
