#include "CaptureDestination.h"

#include <QStringList>

#include <RequestValues.h>

namespace KorvCapture {

CaptureDestination Announced_Destination()
{
    if (Capture_To_Store != 1.0) {
        return CaptureDestination::Screen;
    }
    return Capture_To_Dat_Files == 1.0 ? CaptureDestination::DatFiles : CaptureDestination::Database;
}

bool Is_Refused(const QString& listTag, CaptureDestination destination)
{
    // The kinds the trace-view control keeps, and the auto-saved spectrogram: its sweeps go to
    // the control and never reach the trace store that the database and .dat files are written
    // from, so a file or row of it would hold no spectrogram.
    static const QStringList controlKinds {QStringLiteral("CDMA"), QStringLiteral("HIPM"),
        QStringLiteral("GSM"), QStringLiteral("T1"), QStringLiteral("E1"), QStringLiteral("PMET"),
        QStringLiteral("EVDO"), QStringLiteral("iDEN"), QStringLiteral("SPG")};
    const QString tag = listTag.trimmed();
    if (tag == QLatin1String("???")) {
        return true;
    }
    switch (destination) {
    case CaptureDestination::Screen:
        return false;
    case CaptureDestination::Database:
    case CaptureDestination::DatFiles:
        return controlKinds.contains(tag);
    }
    return false;
}

} // namespace KorvCapture
