/*
 * Checks that the control in each host window starts from the defaults of its property bag,
 * overlaid with the few settings the window stores. The expected map comes from a fresh control
 * that read an empty bag, so a changed default moves both sides and only the stored settings are
 * spelled out here. A second test looks at the holders' back colours in windows that have not
 * loaded a trace.
 */
#include "HostPopupFixture.h"

#include <QApplication>

#include <Color.h>
#include <Plot.h>

namespace {

struct BagCase
{
    const char* sample;
    const char* window;
    // False only in the GSM row, where ShowParams must keep the default of the bag.
    bool storesShowParams;
    bool buttonFaceBackground; // else white
};

void PrintTo(const BagCase& c, std::ostream* os)
{
    *os << c.window;
}

// Reduces a Qt colour to the qint32 form in which the properties hold BackColor; alpha is dropped.
qint32 colourOf(const QColor& colour)
{
    return ui::rgb(colour.red(), colour.green(), colour.blue());
}

// The properties of a control loaded from a bag that holds nothing: every default of the bag.
QVariantMap bagDefaults()
{
    sondrel::Plot control;
    control.ReadProperties({});
    return control.WriteProperties();
}

class HostWindowBag : public HostPopupTest, public testing::WithParamInterface<BagCase>
{
};

using HostWindowBagHolders = HostPopupTest;

TEST_P(HostWindowBag, TheControlHoldsTheBagDefaultsUnderTheWindowsStoredSettings)
{
    const BagCase& c = GetParam();
    PlotHostWindow* host = openSample(QString::fromLatin1(c.sample));
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->Name(), QLatin1String(c.window));

    // What the window's design stores, over the defaults of every other property.
    QVariantMap expected = bagDefaults();
    // The button colour is read from the running palette, since it can differ between desktops.
    expected[QStringLiteral("BackColor")] = c.buttonFaceBackground
        ? colourOf(QApplication::palette().color(QPalette::Button))
        : colourOf(Qt::white);
    expected[QStringLiteral("BorderStyle")] = 2;
    expected[QStringLiteral("AutoScaleY")] = false;
    if (c.storesShowParams)
        expected[QStringLiteral("ShowParams")] = true;
    sondrel::Plot& control = host->control();
    // The whole maps are compared, so a property that differs without being listed above fails
    // too.
    EXPECT_EQ(control.WriteProperties(), expected);
    EXPECT_TRUE(control.AllowPopupMenu()) << "the bag's default";
    EXPECT_EQ(control.ForeColor(), 0) << "the bag's default";
}

TEST_F(HostWindowBagHolders, EveryHolderButTheIdenOneTakesTheStoredBackColour)
{
    // White windows just made by their pools, before a trace's screen paints any holder. The
    // channel scanner's and the spectrogram's holders take the colour only from a bag.
    const qint32 iDenDefault = sondrel::Plot().core().boxes().idenHolder.backColor();
    const qint32 back = colourOf(Qt::white);
    for (WindowKind kind : {WindowKind::CSGraph, WindowKind::SpectroGraph}) {
        auto* host = dynamic_cast<PlotHostWindow*>(showNewWindow(kind));
        ASSERT_NE(host, nullptr);
        sondrel::PlotBoxes& boxes = host->control().core().boxes();
        // The iDEN holder is told apart by its address, and has to keep the back colour of a
        // control that was never given a bag.
        for (const picturebox::PictureBoxModel* holder : boxes.holders()) {
            const qint32 expected = holder == &boxes.idenHolder ? iDenDefault : back;
            EXPECT_EQ(holder->backColor(), expected)
                << host->Name().toStdString() << " " << holder->name().toStdString();
        }
        EXPECT_EQ(boxes.ParamBox.backColor(), back);
    }
}

// The window name is also the test name, so each name in the table must be unique and made of
// characters that a test name may hold.
INSTANTIATE_TEST_SUITE_P(Windows, HostWindowBag,
    testing::Values(BagCase {"e1.ET1", "frmE1T1Graph", true, true},
        BagCase {"power-meter.PMET", "frmNewPowerMeter", true, false},
        BagCase {"spectrogram.SPG", "frmSpectroGraph", true, false},
        BagCase {"channel-scan.CS", "frmCSGraph", true, false},
        BagCase {"cdma.CDMA", "frmNewPECDMA", true, false},
        BagCase {"evdo.EVDO", "frmEvDOGraph", true, false}, BagCase {"gsm.GSM", "frmGSMGraph", false, false},
        BagCase {"gps-tester.GPST", "frmiDenGPSGraph", true, false},
        BagCase {"iden.IDEN", "frmiDenGraph", true, false}),
    [](const testing::TestParamInfo<BagCase>& info) { return std::string(info.param.window); });

} // namespace
