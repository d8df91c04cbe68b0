/*
 * Brings the main window's two toolbars in line with the active graph window. The limit button and
 * box and the marker buttons follow the header of the window's own trace, while the second header,
 * current, matters only for keeping a typed limit. An RSSI trace just greys the mouse function
 * label on the second toolbar and gets only Save, Copy and Print on the first. Pictures are chosen
 * by an offset from a button's base image: 1 for greyed, 2 for pressed.
 */
#include "GraphToolbar.h"

#include "GraphGlobals.h"

#include <APIDeclares.h>
#include <MainToolbars.h>
#include <MeasModes.h>
#include <Numbers.h>
#include <OneOf.h>
#include <RequestValues.h>
#include <TraceHeader.h>
#include <TraceWindow.h>
#include <array>

namespace {

const QString LinearLimitPattern = QStringLiteral("#0.0####################");
const QString LinearOffLimitPattern = QStringLiteral("#0.0######################");
const QString LimitPattern = QStringLiteral("#0.0#");
const QString MultiText = QStringLiteral("MULTI");

void setButton(const MainToolbars& bars, QAction* button, bool enabled, int picture)
{
    button->setEnabled(enabled);
    bars.setImage(button, picture);
}

// The unit is trimmed first, so blanks round it do not matter; in the states without an active
// limit these two units take the pictures with many decimals.
bool isLinearUnit(const TraceHeader& own)
{
    const QString unit = own.MeasUnit.trimmed();
    return unit == QLatin1String("W") || unit == QLatin1String("V");
}

// Instruments whose limit box shows the value as typed rather than the line's drawn value.
bool keepsTypedLimit(const TraceHeader& current)
{
    if (current.LinearDisplay != 1)
        return false;
    if (isOneOf(current.InstrumentFamily, {17, 19, 22, 23, 25, 26}))
        return true;
    // For family 11 three more conditions must hold together: firmware from 2.17 on,
    // Limit_Value_Source other than 2 and Limit_Text_Entered other than 1.
    return text::val(current.FirmwareVersion.trimmed()) >= 2.17 && current.InstrumentFamily == 11
        && Limit_Value_Source != 2.0 && Limit_Text_Entered != 1.0;
}

void showSingleLimitOn(QLineEdit* box, const TraceHeader& own, const TraceHeader& current)
{
    // With no line drawn there is no drawn value to show, so the header's limit is taken, with
    // many decimals whatever the unit.
    if (Limit_Line_Shown == 0) {
        box->setText(text::formatLocalePicture(own.LimitValue, LinearLimitPattern));
        return;
    }
    // Returning here leaves the text in the box untouched.
    if (keepsTypedLimit(current))
        return;
    // The drawing of the line may still be settling its value.
    APIDeclares::Wait_ms(5);
    box->setText(text::formatLocalePicture(Displayed_Limit_Value, LimitPattern));
}

void updateLimit(const MainToolbars& bars, const TraceHeader& own, const TraceHeader& current)
{
    QAction* limit = bars.Toolbar2Button(QStringLiteral("Limit"));
    QLineEdit* box = bars.txtLimit;
    // release and press change button, picture and box together, so the box accepts input only
    // while the button is down.
    const auto release = [&] {
        limit->setChecked(false);
        bars.setImage(limit, Limit_Button_Image);
        box->setEnabled(false);
    };
    const auto press = [&] {
        limit->setChecked(true);
        bars.setImage(limit, Limit_Button_Image + 2);
        box->setEnabled(true);
    };
    switch (own.LimitStatus) {
    case LIMIT_NONE:
        release();
        box->setText(
            text::formatLocalePicture(own.LimitValue, isLinearUnit(own) ? LinearLimitPattern : LimitPattern));
        break;
    case LIMIT_SINGLE_OFF:
        release();
        box->setText(text::formatLocalePicture(
            own.LimitValue, isLinearUnit(own) ? LinearOffLimitPattern : LimitPattern));
        break;
    case LIMIT_SEGMENTED_OFF:
        release();
        box->setText(MultiText);
        break;
    case LIMIT_SINGLE_ON:
        press();
        showSingleLimitOn(box, own, current);
        break;
    case LIMIT_SEGMENTED_ON:
        press();
        box->setText(MultiText);
        break;
    // Any other status leaves button and box as they were.
    default:
        break;
    }
}

void updateMarkers(const MainToolbars& bars, const TraceHeader& own)
{
    // Element 0 is a filler so that n matches the button names M1 to M6 and the index into
    // Marker_Button_Images.
    const std::array<qint16, 7> markerOn {
        0, own.MarkerOn1, own.MarkerOn2, own.MarkerOn3, own.MarkerOn4, own.MarkerOn5, own.MarkerOn6};
    for (std::size_t n = 1; n <= 6; ++n) {
        QAction* marker = bars.Toolbar2Button(QStringLiteral("M%1").arg(n));
        const bool on = markerOn[n] == MARKER_ON;
        marker->setChecked(on);
        bars.setImage(marker, Marker_Button_Images[n] + (on ? 2 : 0));
    }
}

void updateToolbar2(const MainToolbars& bars, const TraceHeader& own, const TraceHeader& current)
{
    for (int n = 1; n <= 6; ++n)
        bars.Toolbar2Button(QStringLiteral("M%1").arg(n))->setEnabled(true);
    QAction* overlay = bars.Toolbar2Button(QStringLiteral("Overlay"));
    overlay->setEnabled(true);
    bars.Toolbar2Button(QStringLiteral("lblMouseFunc"))->setEnabled(true);
    bars.Toolbar2Button(QStringLiteral("Undo Zoom"))->setEnabled(!overlay->isChecked());
    bars.Toolbar2Button(QStringLiteral("Limit"))->setEnabled(true);
    updateLimit(bars, own, current);
    updateMarkers(bars, own);
}

void updateToolbar1(const MainToolbars& bars, const TraceHeader& own)
{
    const auto enable = [&](const char* key, int picture) {
        setButton(bars, bars.Toolbar1Button(QLatin1String(key)), true, picture);
    };
    enable("Save", Save_Button_Image);
    enable("Copy", Copy_Button_Image);
    enable("Print", Print_Button_Image);
    // For an RSSI trace the PlotProp, PlotInfo, DTF and Smith buttons keep their earlier state.
    if (own.MeasMode == measmode::Rssi)
        return;
    enable("PlotProp", PlotProp_Button_Image);
    enable("PlotInfo", PlotInfo_Button_Image);
    const bool reflection = own.MeasDomain != DOMAIN_DISTANCE
        && (own.MeasMode == measmode::ReturnLoss || own.MeasMode == measmode::Vswr
            || own.MeasMode == measmode::MilliRho);
    // DTF and Smith are offered only for a reflection measurement outside the distance domain;
    // otherwise the picture after the base one goes with the disabled button.
    const int greyed = reflection ? 0 : 1;
    setButton(bars, bars.Toolbar1Button(QStringLiteral("DTF")), reflection, DTF_Button_Image + greyed);
    setButton(bars, bars.Toolbar1Button(QStringLiteral("Smith")), reflection, Smith_Button_Image + greyed);
}

} // namespace

void updateGraphToolbar(MainToolbars& bars, const TraceHeader& own, const TraceHeader& current)
{
    if (own.MeasMode == measmode::Rssi)
        bars.lblMouseFunc->setEnabled(false);
    else
        updateToolbar2(bars, own, current);
    updateToolbar1(bars, own);
}
