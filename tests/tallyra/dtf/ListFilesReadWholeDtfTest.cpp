/*
 * Feeds a shared table of number texts through cable and waveguide lists and checks that the
 * dialog shows each value complete. listOf builds a list file in memory, the test writes one for
 * each medium before the dialog opens, and then picks the entries one by one. The run is repeated
 * in a plain and a German locale.
 */
#include "DtfFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <ListNumberCases.h>
#include <Numbers.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>

namespace {

using listnumbers::NumberCase;

// One entry per number case, named by the case, with the case's text under both keys.
QByteArray listOf(const QByteArray& fileType, const QByteArray& valueKey, const QByteArray& lossKey)
{
    QByteArray list = "[File Information]\r\nFileType=" + fileType + "\r\n";
    for (const NumberCase& c : listnumbers::cases())
        list += '[' + QByteArray(c.name) + "]\r\n" + valueKey + '=' + c.file + "\r\n" + lossKey + '=' + c.file
            + "\r\n";
    return list;
}

class ListFilesReadWholeDtf : public DtfTest, public testing::WithParamInterface<const char*>
{
};

// The dialog takes each listed cable's and waveguide's values as the editors read them: whole,
// whatever their length.
TEST_P(ListFilesReadWholeDtf, TheDialogShowsEveryListedNumberReadWhole)
{
    // The scope stays open for the whole test, so the dialog and the expected texts are formatted
    // in the same locale, while the text in the files does not change with it.
    const regionalnumbers::LocaleScope scope(GetParam());
    writeList(QStringLiteral("cables1000Mhz.lst"), listOf("COAX", "PropagationVelocity", "InsertionLoss"));
    writeList(QStringLiteral("wvguides.lst"), listOf("Waveguide", "DtfWgCutoffFreq", "dtfWgInsertionLoss"));
    openSweep();
    runDialog([&](frmDTFParam& d) {
        const auto expectShown = [&](const NumberCase& c, const char* medium) {
            // The expected text comes from the case's number, not from the file's text: 0.5 would
            // be 0.500, or 0,500 in the German locale. Both boxes share it because listOf writes
            // the same text under both keys.
            const QString shown = text::formatLocalePicture(c.number, u"0.000");
            EXPECT_EQ(d.txtDielectricConstant->text(), shown) << medium << ", " << c.name;
            EXPECT_EQ(d.txtInsertionLoss->text(), shown) << medium << ", " << c.name;
        };
        d.OptDTFMediaCoaxes[0]->click();
        for (const NumberCase& c : listnumbers::cases()) {
            pick(d.cboCableTypes[0], QLatin1String(c.name));
            expectShown(c, "cable");
        }
        d.OptDTFMediaWG->click();
        for (const NumberCase& c : listnumbers::cases()) {
            pick(d.cboWGType, QLatin1String(c.name));
            expectShown(c, "waveguide");
        }
        pick(d.cboWGType, QStringLiteral("fifteen_digits_fifteen_characters"));
        // The locale is part of the file name, so the two runs do not overwrite each other's
        // picture.
        EXPECT_TRUE(d.grab().save(
            QDir(testsupport::artifactsDir())
                .filePath(QStringLiteral("dtf-dialog-read-whole-%1.png").arg(QLatin1String(GetParam())))));
        d.cmdCancel->click();
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, ListFilesReadWholeDtf,
    testing::Values(regionalnumbers::Plain.name, regionalnumbers::German.name),
    [](const auto& info) { return std::string(info.param); });

} // namespace
