/*
 * Checks that a plot window's control, the main toolbar's buttons M1 to M6 and the popup's items
 * agree on what is switched on, also when another window becomes active. The tests open sample
 * files, act through the popup and compare the control's markers with the pressed buttons as two
 * strings built in the same form. One test does the same for the GSM view, comparing the control's
 * state with the popup's check marks.
 */
#include "HostPopupFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <MainToolbars.h>
#include <Plot.h>

namespace {

using sondrel::PlotBoxes;

class MarkersAgreeEverywhere : public HostPopupTest
{
protected:
    QAction* marker(int n) const { return main_->toolbars().Toolbar2Button(QStringLiteral("M%1").arg(n)); }

    // The pressed marker buttons, "" when none is.
    QString pressedMarkers() const
    {
        QString pressed;
        for (int n = 1; n <= 6; ++n) {
            if (marker(n)->isChecked())
                pressed += QStringLiteral("M%1 ").arg(n);
        }
        return pressed.trimmed();
    }
    // The markers the window's control has on, named as the buttons are.
    static QString markersOn(PlotHostWindow& host)
    {
        QString on;
        for (qint16 i = 0; i < 6; ++i) {
            // The control counts markers from 0 and the buttons from 1, so index 2 is written as
            // M3; without the shift the two strings could not match.
            if (host.control().MarkerState(i))
                on += QStringLiteral("M%1 ").arg(i + 1);
        }
        return on.trimmed();
    }
};

TEST_F(MarkersAgreeEverywhere, ClearAllFromThePopupReleasesTheToolbarsMarkers)
{
    PlotHostWindow* cdma = openSample(QStringLiteral("cdma.CDMA"));
    ASSERT_NE(cdma, nullptr);
    ASSERT_FALSE(cdma->control().MarkerState(2)) << "the sample's marker 3 is off";
    // Popup items count from 0 too, so item 2 is marker 3. The sample has it off, which makes this
    // pick a switch-on rather than a switch-off.
    pick(*cdma, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuMarkers(2)"));
    ASSERT_TRUE(markersOn(*cdma).startsWith(QStringLiteral("M1"))) << "the sample's marker 1 is on";
    EXPECT_EQ(pressedMarkers(), markersOn(*cdma));

    pick(*cdma, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuMarkers(7)"));
    for (qint16 i = 0; i < 6; ++i)
        EXPECT_FALSE(cdma->control().MarkerState(i)) << "marker " << i + 1;
    EXPECT_EQ(pressedMarkers(), QString());
    // Released must not mean disabled: this window still has markers to offer, so the buttons stay
    // usable after the clearing.
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(marker(n)->isEnabled()) << "M" << n;
    const OpenedPopup opened = rightPress(*cdma, at<&PlotBoxes::CDMAHolder>);
    EXPECT_EQ(opened.items.at("menuMarkers(0)"), Shown);
    EXPECT_EQ(opened.items.at("menuMarkers(2)"), Shown);
}

TEST_F(MarkersAgreeEverywhere, AWindowWithoutMarkerButtonsShowsNoneOfTheLastWindowPressed)
{
    PlotHostWindow* cdma = openSample(QStringLiteral("cdma.CDMA"));
    ASSERT_NE(cdma, nullptr);
    pick(*cdma, at<&PlotBoxes::CDMAHolder>, QStringLiteral("menuMarkers(3)"));
    // The names are saved before other windows open, so that the last check can tell whether the
    // CDMA window's own markers came back.
    const QString cdmaMarkers = markersOn(*cdma);
    ASSERT_TRUE(cdmaMarkers.contains(QStringLiteral("M4"))) << cdmaMarkers.toStdString();
    ASSERT_EQ(pressedMarkers(), cdmaMarkers);

    for (const char* sample : {"gsm.GSM", "spectrogram.SPG", "e1.ET1"}) {
        ASSERT_NE(openSample(QString::fromLatin1(sample)), nullptr) << sample;
        EXPECT_EQ(pressedMarkers(), QString()) << sample;
        for (int n = 1; n <= 6; ++n)
            EXPECT_FALSE(marker(n)->isEnabled()) << sample << " M" << n;
    }
    // The plot window sits inside an MDI subwindow, its parent widget, and the MDI area activates
    // subwindows, hence the cast.
    main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cdma->parentWidget()));
    EXPECT_EQ(pressedMarkers(), cdmaMarkers) << "the CDMA window's own markers again";
}

TEST_F(MarkersAgreeEverywhere, TheGsmViewChecksNameTheViewOnScreenFromEveryPlace)
{
    PlotHostWindow* gsm = openSample(QStringLiteral("gsm.GSM"));
    ASSERT_NE(gsm, nullptr);
    ASSERT_EQ(gsm->control().core().state().GSM_View, 2) << "the sample is in the slot view";
    OpenedPopup opened = rightPress(*gsm, at<&PlotBoxes::GSMHolder>);
    EXPECT_EQ(opened.items.at("menuGSMSlot"), ShownChecked);
    EXPECT_EQ(opened.items.at("menuGSMSpec"), Shown);

    pick(*gsm, at<&PlotBoxes::GSMBox>, QStringLiteral("menuGSMFrame"));
    ASSERT_EQ(gsm->control().core().state().GSM_View, 1);
    // The popup is opened again because the earlier result still describes the slot view. Now the
    // frame item alone may carry the check, and the slot item must have lost it.
    opened = rightPress(*gsm, at<&PlotBoxes::GSMHolder>);
    EXPECT_EQ(opened.items.at("menuGSMFrame"), ShownChecked);
    EXPECT_EQ(opened.items.at("menuGSMSpec"), Shown);
    EXPECT_EQ(opened.items.at("menuGSMSlot"), Shown);
}

// A spectrogram opened from its file has no markers of its own: its popup's marker commands
// switch none on, and the toolbar offers none.
TEST_F(MarkersAgreeEverywhere, ASpectrogramFromAFileOffersMarkerCommandsThatSwitchNoneOn)
{
    PlotHostWindow* spectrogram = openSample(QStringLiteral("spectrogram.SPG"));
    ASSERT_NE(spectrogram, nullptr);
    // The pick also returns the popup it was made from, so one press gives both the items offered
    // and the effect of the command to check.
    const OpenedPopup opened
        = pick(*spectrogram, at<&PlotBoxes::SpectroHolder>, QStringLiteral("menuMarkers(0)"));
    EXPECT_EQ(opened.menu, QStringLiteral("menuPopUpHeader"));
    EXPECT_EQ(opened.items.at("menuMarkerHead"), Shown);
    EXPECT_EQ(opened.items.at("menuGPSCoords"), Shown);
    EXPECT_EQ(markersOn(*spectrogram), QString());
    EXPECT_FALSE(marker(1)->isEnabled());
    EXPECT_FALSE(marker(1)->isChecked());
}

} // namespace
