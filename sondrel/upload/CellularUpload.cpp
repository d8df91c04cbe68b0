#include "CellularUpload.h"

#include "CellularLevels.h"
#include "Numbers.h"
#include "ParamValues.h"
#include "RecordEntry.h"
#include "RecordHeader.h"
#include "TextFields.h"

#include <QFile>

namespace DecodeMod {
namespace cellularupload {

constexpr qint32 VersionPos = 12;
constexpr qint32 VersionWidth = 4;

} // namespace cellularupload

qint32 LevelOffset(double FirmwareVersion)
{
    return qint32(sondrel::CellularLevelOffset(FirmwareVersion));
}

bool NewerCellularLayout(double FirmwareVersion)
{
    return FirmwareVersion >= sondrel::FirstVersionOfCellularLayout;
}

void PutCalStatus(UploadWriter& Writer, qint32 Pos, const QString& Status)
{
    const double value = text::parseNumber(Status).value_or(0);
    Writer.byte(Pos, "RefLelOffsetCalStatus", value);
}

double TextFirmwareVersion(const QString& TraceText)
{
    return sondrel::TextTraceVersion(TraceText).value_or(0);
}

std::unique_ptr<sondrel::PlotState> DecodeNewerRawFile(const QString& Path)
{
    using namespace cellularupload;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        FailUpload(Path + QStringLiteral(" cannot be read: ") + file.errorString());
    const QByteArray record = file.readAll();
    const double version
        = sondrel::FirmwareVersionNumber(BytesToString(record, VersionPos, VersionWidth)).value_or(0);
    if (!NewerCellularLayout(version))
        return nullptr;
    auto state = std::make_unique<sondrel::PlotState>();
    if (!sondrel::DecodeRecord(*state, record))
        FailUpload(Path + QStringLiteral(" holds no record that can be decoded"));
    return state;
}

} // namespace DecodeMod
