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

QString Refusal_Text(const QString& listTag, CaptureDestination destination)
{
    // The kinds the trace-view control keeps, and the auto-saved spectrogram: its sweeps go to
    // the control and never reach the trace store that the database and .dat files are written
    // from, so a file or row of it would hold no spectrogram.
    static const QStringList controlKinds {QStringLiteral("CDMA"), QStringLiteral("HIPM"),
        QStringLiteral("GSM"), QStringLiteral("T1"), QStringLiteral("E1"), QStringLiteral("PMET"),
        QStringLiteral("EVDO"), QStringLiteral("iDEN"), QStringLiteral("SPG")};
    // The control's other kinds: a .dat capture saves them as the control's own text trace files,
    // but the database holds only what the trace store holds, and its store would refuse them
    // after the download.
    static const QStringList textFileKinds {
        QStringLiteral("CS"), QStringLiteral("PMON"), QStringLiteral("GPS-Test")};
    const QString tag = listTag.trimmed();
    if (tag == QLatin1String("???")) {
        return QStringLiteral("This mode trace can't be Displayed");
    }
    const bool refused = (destination != CaptureDestination::Screen && controlKinds.contains(tag))
        || (destination == CaptureDestination::Database && textFileKinds.contains(tag));
    if (!refused) {
        return QString();
    }
    const QString target = destination == CaptureDestination::Database
        ? QStringLiteral("stored in a database")
        : QStringLiteral("saved as .dat files");
    return QStringLiteral("%1 plots can't be %2. Capture them to the screen and save them from their window.")
        .arg(tag, target);
}

} // namespace KorvCapture
