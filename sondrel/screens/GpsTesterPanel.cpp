/*
 * Draws the GPS tester's parameter table into ParamBox. The box is cleared and shown first, then
 * the title and the empty table are drawn, and nine label and value texts built from the GPS
 * record are printed over the grid. All values are read from the control's state at each call, so
 * nothing is carried from one drawing to the next.
 */
#include "CellularColours.h"
#include "CellularScreens.h"
#include "PlotCore.h"
#include "ScreenTexts.h"

namespace sondrel {
namespace gpstesterpanel {

using namespace cellularcolours;

constexpr float RowSize = 16;
constexpr qint32 NarrowValue = 150;
constexpr qint32 NoLimit = 0;
// The label column runs from 12 to 198; a label wider than its cell, less a margin each side,
// is written smaller. The margin also holds what a font drawn at a larger scale takes beyond
// its measured width.
constexpr qint32 LabelRoom = 164;

struct PanelRow
{
    const char* label;
    QString value;
    qint32 widthLimit;
};

} // namespace gpstesterpanel

void DrawGPSTesterPanel(PlotCore& Core)
{
    using namespace gpstesterpanel;
    picturebox::PictureBoxModel& box = Core.boxes().ParamBox;
    const GPST_Record& r = Core.state().GPST_Record;
    box.cls();
    box.setVisible(true);
    Core.PrintParamText(QStringLiteral("GPS Tester"), 90, 30, 20, 0, 0, -1);
    PlotCore::DrawParamTable(12, 100, 9, 28, 186, 0, 0, LabelCyan, ValueYellow, box);

    const GpsPositionTexts position
        = GpsPosition(r.GPSLatitude, r.GPSLongitude, r.GPSAltitude, GpsAbsence::BothMinusOne);
    // Only the latitude row's limit depends on this; longitude and altitude pass NoLimit either
    // way.
    const bool noPosition = position.Latitude == QLatin1String("N/A");
    // An N/A time loses whatever follows its first three characters. Other times keep eight, room
    // for hh:mm:ss.
    const QString lostTime
        = r.LostGPSTime.startsWith(QLatin1String("N/A")) ? r.LostGPSTime.left(3) : r.LostGPSTime.left(8);
    const PanelRow rows[] = {
        {"GPS Pass/Fail:", r.MeasurementStatus >= 1 ? QStringLiteral("Pass") : QStringLiteral("Fail"),
            NarrowValue},
        {"UTC Time: ", r.UTCTime.left(8), NarrowValue},
        {"Latitude: ", position.Latitude, noPosition ? NarrowValue : NoLimit},
        {"Longitude: ", position.Longitude, NoLimit},
        {"Altitude: ", position.Altitude, NoLimit},
        {"Tracked Satellites:", SignedSingleText(r.TrackedSatellites), NarrowValue},
        {"Fix Time:", r.GPSFixTime.left(8), NarrowValue},
        {"Last Failure:", lostTime, NarrowValue},
        {"Current Draw:", SignedSingleText(r.CurrentDraw) + QStringLiteral(" mA"), NarrowValue},
    };
    // Rows start 4 pixels below the table's top and step by its row height of 28, so the ninth is
    // at 104 + 8 * 28 = 328. Another row also needs the 9 given to DrawParamTable raised.
    qint32 y = 104;
    for (const PanelRow& row : rows) {
        Core.PrintParamText(QLatin1String(row.label), 14, y, RowSize, 0, LabelRoom, -1);
        Core.PrintParamText(row.value, 336, y, RowSize, -1, row.widthLimit, -1);
        y += 28;
    }
    box.setVisible(true);
}

} // namespace sondrel
