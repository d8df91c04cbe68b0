#pragma once

#include "PlotState.h"

#include <QByteArray>
#include <QString>

// The builders of the upload records, one per kind and source: the shown trace (its header, its
// kind's record and the firmware version of that trace), a text trace file, or a record file as
// the instrument sent it (.RAW). They read their sources and change nothing, so two builds give
// the same bytes. A record that cannot be built honestly raises DecodeMod::UploadFailure.
namespace DecodeMod {

using sondrel::PlotRecordHeader;

QByteArray UpLoadVNAFromRecord(const PlotRecordHeader& Header, const sondrel::VnaRecord& Record);
QByteArray UpLoadVNAFromRaw(const QString& Path);
QByteArray UpLoadVNAFromText(const QString& Path);

QByteArray UpLoadE1T1FromRecord(const PlotRecordHeader& Header, const sondrel::E1T1_Record& Record);
QByteArray UpLoadE1T1FromRaw(const QString& Path);
QByteArray UpLoadE1T1FromText(const QString& Path);

QByteArray UpLoadPMFromRecord(const PlotRecordHeader& Header, const sondrel::PM_Record& Record);
QByteArray UpLoadPMFromRaw(const QString& Path);
QByteArray UpLoadPMFromText(const QString& Path);

QByteArray UpLoadCDMAFromRecord(
    const PlotRecordHeader& Header, const sondrel::CdmaRecord& Record, double FirmwareVersion);
QByteArray UpLoadCDMAFromRaw(const QString& Path);
QByteArray UpLoadCDMAFromText(const QString& Path);

QByteArray UpLoadCSFromRecord(const PlotRecordHeader& Header, const sondrel::CS_Record& Record);

QByteArray UpLoadEvDOFromRecord(
    const PlotRecordHeader& Header, const sondrel::EvdoRecord& Record, double FirmwareVersion);
QByteArray UpLoadEvDOFromRaw(const QString& Path);
QByteArray UpLoadEvDOFromText(const QString& Path);

QByteArray UpLoadGSMFromRecord(
    const PlotRecordHeader& Header, const sondrel::GsmRecord& Record, double FirmwareVersion);
QByteArray UpLoadGSMFromRaw(const QString& Path);
QByteArray UpLoadGSMFromText(const QString& Path);

QByteArray UpLoadSPAFromRecord(const PlotRecordHeader& Header, const sondrel::SpaRecord& Record);
QByteArray UpLoadSPAFromRaw(const QString& Path);
QByteArray UpLoadSPAFromText(const QString& Path);

// The record of a trace file, by its extension and, for .RAW, its kind byte; "" when the file
// has no upload.
QByteArray UpLoadTraceFromFile(const QString& Path);
// The record of the shown trace, by its kind; "" when the kind has no upload.
QByteArray UpLoadTraceFromState(const sondrel::PlotState& State);

} // namespace DecodeMod
