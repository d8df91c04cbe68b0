/*
 * Checks what the distance-to-fault dialog offers for cables and waveguides, with and without the
 * shipped list files beside it. The first test compares the combo boxes with the names parsed from
 * the list files and spot-checks values for one entry at each coax frequency. The parameterised
 * test prepares saved settings and a trace header, opens the dialog and reads the velocity or
 * cut-off and the loss, first as opened and then after Custom is picked. Lists, settings and
 * header must be in place before runDialog, since the dialog takes its values from them.
 */
#include "DtfFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

#include <IniFile.h>
#include <ProgramSettings.h>
#include <SettingKeys.h>
#include <SettingValues.h>
#include <TestSupport.h>
#include <TraceStore.h>

namespace {

// Keeps the order of the box, so the comparisons below check order as well as content.
QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The dialog beside the lists that the build ships.
class DtfListsShipped : public DtfTest
{
};

TEST_F(DtfListsShipped, EveryMediumOffersTheShippedTypesWithTheirValuesAtItsFrequency)
{
    for (const QString& name : DtfTest::ShippedLists)
        ASSERT_TRUE(QFile::exists(DtfTest::shippedFile(name))) << name.toStdString();
    installShippedLists();
    const QStringList cables
        = ini::listEntryNames(testsupport::fileBytes(QStringLiteral(BREVIK_LISTS_DIR "/AllFreqCable.lst")));
    const QStringList waveguides = ini::listEntryNames(
        testsupport::fileBytes(QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst")));
    // A fixed count keeps the comparison from passing on two empty lists if the file could not be
    // read.
    ASSERT_EQ(cables.size(), 12);
    // "Coax 50-3 Foam" of the shipped lists at 1000, 2000, 2500 and 6000 MHz.
    const char* const losses[] = {"0.220", "0.320", "0.360", "0.720"};
    openSweep();
    runDialog([&](frmDTFParam& d) {
        for (int option = 0; option < frmDTFParam::CoaxOptions; ++option) {
            d.OptDTFMediaCoaxes[option]->click();
            // Custom is not an entry of the file; the dialog puts it ahead of the listed names.
            EXPECT_EQ(itemsOf(d.cboCableTypes[option]), QStringList {QStringLiteral("Custom")} + cables);
            pick(d.cboCableTypes[option], QStringLiteral("Coax 50-3 Foam"));
            EXPECT_EQ(d.txtDielectricConstant->text(), QStringLiteral("0.820")) << option;
            // The velocity is the same at all four frequencies but the loss rises with them, so a
            // list paired with the wrong button shows up here.
            EXPECT_EQ(d.txtInsertionLoss->text(), QLatin1String(losses[option])) << option;
        }
        pick(d.cboCableTypes[3], QStringLiteral("Coax 50-10 Low Loss"));
        EXPECT_TRUE(d.grab().save(
            QDir(testsupport::artifactsDir()).filePath(QStringLiteral("dtf-dialog-shipped-cable.png"))));
        d.OptDTFMediaWG->click();
        EXPECT_EQ(itemsOf(d.cboWGType), QStringList {QStringLiteral("Custom")} + waveguides);
        pick(d.cboWGType, QStringLiteral("WR284"));
        // The box that holds a cable's velocity shows the cut-off in GHz for a waveguide, hence
        // 2.078 here.
        EXPECT_EQ(d.txtDielectricConstant->text(), QStringLiteral("2.078"));
        EXPECT_EQ(d.txtInsertionLoss->text(), QStringLiteral("0.020"));
    });
}

struct CustomCase
{
    const char* name;
    // Picks the medium that is saved as the last one used and the combo box in which Custom is
    // picked.
    bool waveguide;
    bool lists;
    double traceVelocity; // of the trace the dialog converts; 0: the trace has none
    const char* storedVelocity; // the last OK's, "" none
    const char* shownOnOpen; // velocity or cut-off
    // Can differ from shownOnOpen although Custom is also the saved choice: in
    // CoaxWithoutListsLastOk the box opens with 1.000 and picking Custom brings 0.850.
    const char* shownOnCustom;
    const char* lossOnCustom;
};

class DtfCustomValues : public DtfListsShipped, public testing::WithParamInterface<CustomCase>
{
};

TEST_P(DtfCustomValues, CustomOffersTheTracesValuesOrTheLastOnesNeverNoVelocity)
{
    using namespace programsettings;
    const CustomCase& c = GetParam();
    if (c.lists)
        installShippedLists();
    saveSettingText(keys::MediaType, c.waveguide ? QStringLiteral("WAVEGUIDE") : QStringLiteral("COAX"));
    saveSettingText(keys::DtfCable, QStringLiteral("Custom"));
    saveSettingText(keys::DtfWaveguide, QStringLiteral("Custom"));
    saveSettingText(keys::DtfWgCutoffFreq, QStringLiteral("4.3"));
    saveSettingText(keys::DtfWgInsertionLoss, QStringLiteral("0.05"));
    // An empty text leaves the setting unwritten, which is how the cases reach the fallback of 1.
    if (*c.storedVelocity)
        saveSettingText(keys::PropagationVelocity, QLatin1String(c.storedVelocity));
    fillSweep(1, 201, 1500, 1700);
    Public_Trace_Header[0].PropVelocity = c.traceVelocity;
    // Differs from the 0.05 saved as the waveguide loss, so the 0.030 expected throughout shows
    // that the trace's loss wins over the saved one.
    Public_Trace_Header[0].InsertionLoss = 0.03;
    // The graph is opened after the header is changed, so the dialog converts a trace that already
    // carries these values.
    openGraph(1, 0);
    runDialog([&](frmDTFParam& d) {
        EXPECT_EQ(d.txtDielectricConstant->text(), QLatin1String(c.shownOnOpen));
        QComboBox* box = c.waveguide ? d.cboWGType : d.cboCableTypes[0];
        pick(box, QStringLiteral("Custom"));
        EXPECT_EQ(d.txtDielectricConstant->text(), QLatin1String(c.shownOnCustom));
        EXPECT_EQ(d.txtInsertionLoss->text(), QLatin1String(c.lossOnCustom));
    });
}

INSTANTIATE_TEST_SUITE_P(Media, DtfCustomValues,
    testing::Values(
        // Without a list a cable starts at velocity 1; Custom takes the trace's, else the last OK's, else 1.
        CustomCase {"CoaxWithoutListsTraceWithoutVelocity", false, false, 0, "", "1.000", "1.000", "0.030"},
        CustomCase {"CoaxWithoutListsLastOk", false, false, 0, "0.85", "1.000", "0.850", "0.030"},
        CustomCase {"CoaxWithoutListsTraceVelocity", false, false, 0.7, "0.85", "1.000", "0.700", "0.030"},
        CustomCase {"CoaxWithListsTraceVelocity", false, true, 0.7, "", "0.700", "0.700", "0.030"},
        CustomCase {"CoaxWithListsLastOk", false, true, 0, "0.85", "0.850", "0.850", "0.030"},
        // A waveguide's cut-off in the trace's velocity is no velocity.
        CustomCase {"CoaxWithListsTraceHoldsACutoff", false, true, 2078, "", "1.000", "1.000", "0.030"},
        // A waveguide keeps the last OK's cut-off with the lists, and has none without them.
        CustomCase {"WaveguideWithLists", true, true, 0, "", "4.300", "4.300", "0.030"},
        CustomCase {"WaveguideWithoutLists", true, false, 0.7, "", "0.000", "0.000", "0.030"}),
    [](const testing::TestParamInfo<CustomCase>& info) { return std::string(info.param.name); });

} // namespace
