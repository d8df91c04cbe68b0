/*
 * Drives the distance-to-fault dialog as a user would and follows its values into the conversion,
 * the stored settings and the public trace store. Each dialog test opens a sweep and then hands
 * runDialog a callback that types, picks and clicks while the dialog is showing; the results are
 * checked after it returns. List files, the distance unit and queued answers have to be in place
 * before the dialog runs, because it uses them while open. Settings outlast a single showing, so a
 * second one offers what the first stored.
 */
#include "DtfFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <ChartProperties.h>
#include <DatWriter.h>
#include <DialogValues.h>
#include <DistanceToFault.h>
#include <MessageBox.h>
#include <ProgramSettings.h>
#include <RegionalNumbers.h>
#include <SettingKeys.h>
#include <SettingValues.h>
#include <TestSupport.h>
#include <TraceStore.h>

namespace {

class DtfDialog : public DtfTest
{
protected:
    // Types into a value box as a user does: select all, type, leave the box.
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        box->clearFocus();
        // Sent by hand so that the box's handlers run even if the window never had real keyboard
        // focus. Where it had, clearFocus has already sent the signal, and the handlers run twice.
        Q_EMIT box->editingFinished();
    }
    static QStringList itemsOf(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    static void pick(QComboBox* box, const QString& item)
    {
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal has to be sent here for the dialog to load the item's values.
        Q_EMIT box->activated(index);
    }
    QString setting(const QString& key)
    {
        // The default tells a key that was never stored from one stored with an empty value.
        return programsettings::getSettingText(key, QStringLiteral("<none>"));
    }
};

struct ListCase
{
    const char* name;
    QByteArray content;
    QStringList items;
};

TEST_F(DtfDialog, ReadsListFilesAsWritten)
{
    // Only the exact heading [File Information] is left out; in lower case it is listed like a
    // cable. Blanks inside the brackets belong to the name, and [] gives an empty one. A line with
    // text before or after the brackets, such as [x]y or key=[v], is no heading. Both kinds of
    // line ending are read.
    const ListCase table[] = {
        {"SkipsFileInformationOnlyAsWritten",
            "[File Information]\r\nVersion=2\r\n[file "
            "information]\r\n[RG-58]\r\nPropagationVelocity=0.66\r\n",
            {"Custom", "file information", "RG-58"}},
        {"KeepsInnerBlanksAndEmptyBrackets", "  [ LMR 400 ]  \n[]\n\n[x]y\nkey=[v]\n",
            {"Custom", " LMR 400 ", ""}},
    };
    QTemporaryDir dir;
    for (const ListCase& c : table) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        // Closed before loading, so that the buffered content is on disk when the list is read.
        file.close();
        QComboBox box;
        EXPECT_TRUE(frmDTFParam::LoadCableList(path, &box)) << c.name;
        EXPECT_EQ(itemsOf(&box), c.items) << c.name;
    }
    QComboBox box;
    // A missing file is reported by the return value, yet the box still gets its Custom entry and
    // stays usable.
    EXPECT_FALSE(frmDTFParam::LoadCableList(dir.filePath(QStringLiteral("missing.lst")), &box));
    EXPECT_EQ(itemsOf(&box), QStringList {QStringLiteral("Custom")});
}

TEST_F(DtfDialog, ShowsTheUnaliasedRangeAndAsksBeyondIt)
{
    openSweep();
    runDialog([&](frmDTFParam& d) {
        EXPECT_TRUE(d.OptDTFMediaCoaxes[0]->isChecked()); // first use
        EXPECT_TRUE(d.optDataFormat[1]->isChecked()); // a VSWR trace
        // For coax this box holds the propagation velocity, despite its name; for a waveguide it
        // holds the cut-off frequency. The unaliased range is worked out again as soon as the box
        // is left.
        typeInto(d.txtDielectricConstant, QStringLiteral("0.8"));
        EXPECT_EQ(d.lblNonAliased->text(), QStringLiteral("120.00 m"));
        EXPECT_EQ(d.cboCableTypes[0]->currentText(), QStringLiteral("Custom"));
        // Just inside the limit of 120.00 m, so no question is asked; the second half of the test
        // goes just beyond it with 120.1.
        typeInto(d.txtStopDistance, QStringLiteral("119.9"));
        d.cmdOK->click();
    });
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_EQ(Public_Trace_Header[0].MeasDomain, 1);
    EXPECT_EQ(Last_Dialog_Code, 0); // the redraw of the new window cleared it

    openSweep();
    // Queued before the dialog runs, because the question comes up inside the click on OK.
    ui_.queueAnswer(ui::vbNo);
    runDialog([&](frmDTFParam& d) {
        typeInto(d.txtDielectricConstant, QStringLiteral("0.8"));
        typeInto(d.txtStopDistance, QStringLiteral("120.1"));
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible()); // No keeps the dialog open
    });
    ASSERT_EQ(ui_.messages().size(), 1);
    const QStringList lines = ui_.messages().first().text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("The stop distance is greater than the "));
    EXPECT_EQ(lines[5], QStringLiteral("beyond 120.00 m.  "));
    EXPECT_EQ(lines[7], QStringLiteral("Continue anyway?"));
    EXPECT_EQ(ui_.messages().first().buttons, ui::vbYesNo);
    // Still a frequency trace: answering No converted nothing.
    EXPECT_EQ(Public_Trace_Header[0].MeasDomain, 0);
}

TEST_F(DtfDialog, ShowsTheRangeInFeet)
{
    DTF_Distance_Unit = 0;
    openSweep();
    runDialog([&](frmDTFParam& d) {
        EXPECT_EQ(d.lblStopDistance->text(), QStringLiteral("Stop Distance (f)"));
        EXPECT_EQ(d.lblInsertionLoss->text(), QStringLiteral("Insertion Loss (dB/f)"));
        typeInto(d.txtDielectricConstant, QStringLiteral("0.8"));
        // The same 120 m as in the metric test, divided by 0.3048.
        EXPECT_EQ(d.lblNonAliased->text(), QStringLiteral("393.70 ft"));
    });
}

TEST_F(DtfDialog, AListedWaveguideInGigahertzReachesTheConversionInTheTraceUnit)
{
    writeList(QStringLiteral("wvguides.lst"),
        "[File Information]\r\n[WR-137]\r\nDtfWgCutoffFreq=6.2\r\ndtfWgInsertionLoss=0.1\r\n");
    // The sweep from 7000 to 7400 MHz lies above the 6200 MHz cut-off; one below it could not be
    // converted.
    openSweep(0, 201, 7000, 7400);
    runDialog([&](frmDTFParam& d) {
        d.OptDTFMediaWG->click();
        EXPECT_EQ(d.LblCableWg->text(), QStringLiteral("Waveguide :"));
        EXPECT_EQ(d.lblDielectricConstant->text(), QStringLiteral("Cut-Off Frequency(GHz)"));
        EXPECT_TRUE(d.cboWGType->isVisible());
        pick(d.cboWGType, QStringLiteral("WR-137"));
        EXPECT_EQ(d.txtDielectricConstant->text(), QStringLiteral("6.200"));
        EXPECT_EQ(d.txtInsertionLoss->text(), QStringLiteral("0.100"));
        typeInto(d.txtStopDistance, QStringLiteral("10"));
        d.cmdOK->click();
    });
    EXPECT_TRUE(ui_.messages().isEmpty());
    const TraceHeader& h = Public_Trace_Header[0];
    EXPECT_EQ(h.MeasDomain, 1);
    EXPECT_EQ(h.DtfType, 1);
    // The list and the box are in gigahertz and the trace in megahertz, so 6.2 arrives as 6200.
    // For a waveguide the trace's PropVelocity carries this same cut-off.
    EXPECT_NEAR(h.WaveguideCutoffFreq, 6200, 1e-9);
    EXPECT_NEAR(h.PropVelocity, 6200, 1e-9);
    EXPECT_NEAR(h.WaveguideInsertLoss, 0.1, 1e-12);
    EXPECT_EQ(setting(keys::MediaType), QStringLiteral("WAVEGUIDE"));
    EXPECT_EQ(setting(keys::DtfWaveguide), QStringLiteral("WR-137"));
    // Stored in the unit of the box, not of the trace, and without the zeros that the display
    // adds.
    EXPECT_EQ(setting(keys::DtfWgCutoffFreq), QStringLiteral("6.2"));
}

TEST_F(DtfDialog, RefusesBoxesThatHoldNoNumberAndVelocitiesOutOfRange)
{
    struct Case
    {
        const char* velocity;
        const char* stop;
        const char* message;
    };
    // Each row has one bad box. The velocity must be above 0 and may be exactly 1, so 0 and 1.001
    // are refused.
    const Case table[] = {
        {"0.8", "abc", "Stop Distance (m) must be a number."},
        {"0", "10", "The propagation velocity must be greater \nthan 0."},
        {"1.001", "10", "The propagation velocity must be less \nthan or equal to 1."},
    };
    // One sweep serves all the rows, because a refused OK leaves it unconverted.
    openSweep();
    for (const Case& c : table) {
        const qsizetype before = ui_.messages().size();
        runDialog([&](frmDTFParam& d) {
            typeInto(d.txtDielectricConstant, QString::fromLatin1(c.velocity));
            typeInto(d.txtStopDistance, QString::fromLatin1(c.stop));
            d.cmdOK->click();
            EXPECT_TRUE(d.isVisible()) << c.message;
        });
        ASSERT_EQ(ui_.messages().size(), before + 1);
        EXPECT_EQ(ui_.messages().last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(ui_.messages().last().icon, ui::vbExclamation);
        EXPECT_EQ(Public_Trace_Header[0].MeasDomain, 0);
    }
    // The box without a number stored nothing; the checks after it store as they always did.
    EXPECT_EQ(setting(keys::DtfWinMethod), QStringLiteral("<none>"));
}

using TypedNumbersEitherFormDtfDialog = DtfDialog;

TEST_F(TypedNumbersEitherFormDtfDialog, TheDialogsBoxesTakeTheUsersFormAndThePointFormAndStoreTheNumber)
{
    struct Case
    {
        const char* locale;
        const char* velocity;
        const char* stop;
        const char* message; // empty: taken
    };
    // Under de_DE both the comma and the point are read as the decimal sign; under C only the
    // point is, so "12,5" is refused there. The last row has a bad velocity with a good stop
    // distance, to show that the message names the right box.
    const Case table[] = {
        {"de_DE", "0,8", "12,5", ""},
        {"de_DE", "0.8", "12.5", ""},
        {"C", "0.8", "12.5", ""},
        {"C", "0.8", "12,5", "Stop Distance (m) must be a number."},
        {"de_DE", "0,8", "abc", "Stop Distance (m) must be a number."},
        {"C", "abc", "12.5", "Propagation Velocity must be a number."},
    };
    for (const Case& c : table) {
        // Lives for one pass of the loop, so each row runs under its own locale.
        const regionalnumbers::LocaleScope locale(c.locale);
        // Put back for each row; otherwise the 12.5 stored by an earlier row would hide that this
        // one stored nothing, or would pass for its result.
        programsettings::saveSettingText(keys::StopDistance, QStringLiteral("<none>"));
        openSweep();
        const qsizetype before = ui_.messages().size();
        runDialog([&](frmDTFParam& d) {
            typeInto(d.txtDielectricConstant, QString::fromLatin1(c.velocity));
            typeInto(d.txtStopDistance, QString::fromLatin1(c.stop));
            d.cmdOK->click();
            // A refused entry leaves the dialog open, so it is cancelled here; an accepted one has
            // already closed it.
            if (d.isVisible())
                d.cmdCancel->click();
        });
        const std::string what = std::string(c.locale) + " " + c.velocity + " " + c.stop;
        if (*c.message) {
            ASSERT_EQ(ui_.messages().size(), before + 1) << what;
            EXPECT_EQ(ui_.messages().last().text, QString::fromLatin1(c.message)) << what;
            // Holds even where the stop distance itself was good and only the velocity was
            // refused: a bad number in one box keeps the other from being stored.
            EXPECT_EQ(setting(keys::StopDistance), QStringLiteral("<none>")) << what;
        } else {
            EXPECT_EQ(ui_.messages().size(), before) << what;
            EXPECT_EQ(setting(keys::StopDistance), QStringLiteral("12.5"))
                << what << ": the number, with a point";
            EXPECT_DOUBLE_EQ(Public_Trace_Header[0].PropVelocity, 0.8) << what;
        }
    }
}

TEST_F(DtfDialog, EachCoaxOptionReadsItsOwnList)
{
    // Option 0 reads the 1000 MHz list, option 1 the 2000 MHz list and option 3 the 6000 MHz list.
    // Each list holds a different cable, so a mix-up would show in the items.
    writeList(QStringLiteral("cables1000Mhz.lst"),
        "[File Information]\r\n[RG-213]\r\nPropagationVelocity=0.66\r\nInsertionLoss=0.08\r\n");
    // cables2000Mhz.lst is missing.
    writeList(QStringLiteral("cables6000Mhz.lst"), "[LMR-600]\r\nPropagationVelocity=0.87\r\n");
    openSweep();
    runDialog([&](frmDTFParam& d) {
        EXPECT_EQ(itemsOf(d.cboCableTypes[0]), (QStringList {"Custom", "RG-213"}));
        // A missing list leaves its box with Custom alone and does not disturb the other options.
        EXPECT_EQ(itemsOf(d.cboCableTypes[1]), QStringList {"Custom"});
        pick(d.cboCableTypes[0], QStringLiteral("RG-213"));
        EXPECT_EQ(d.txtDielectricConstant->text(), QStringLiteral("0.660"));
        EXPECT_EQ(d.txtInsertionLoss->text(), QStringLiteral("0.080"));
        d.OptDTFMediaCoaxes[3]->click();
        EXPECT_TRUE(d.cboCableTypes[3]->isVisible());
        // The options share one place for their cable boxes, so choosing one has to hide the box
        // of the option before it.
        EXPECT_FALSE(d.cboCableTypes[0]->isVisible());
        pick(d.cboCableTypes[3], QStringLiteral("LMR-600"));
        // The newer layout has no single loss.
        EXPECT_EQ(d.txtInsertionLoss->text(), QStringLiteral("0.000"));
        typeInto(d.txtStopDistance, QStringLiteral("20"));
        d.cmdOK->click();
    });
    EXPECT_EQ(setting(keys::MediaType), QStringLiteral("COAX"));
    // The option flags are stored as -1 for the chosen one and 0 for the others, so the earlier
    // use of option 0 leaves no trace.
    EXPECT_EQ(setting(keys::MediaOption), QStringLiteral("0"));
    EXPECT_EQ(setting(keys::MediaOption60), QStringLiteral("-1"));
    EXPECT_EQ(setting(keys::DtfCable), QStringLiteral("LMR-600"));
    EXPECT_EQ(setting(keys::PropagationVelocity), QStringLiteral("0.87"));
    EXPECT_EQ(setting(keys::InsertionLoss), QStringLiteral("0"));
    EXPECT_EQ(setting(keys::StartDistance), QStringLiteral("0"));
    EXPECT_EQ(setting(keys::StopDistance), QStringLiteral("20"));
    EXPECT_EQ(setting(keys::DtfWinMethod), QStringLiteral("0"));
    // No format was clicked; 1 comes from the VSWR trace on which the dialog opened.
    EXPECT_EQ(setting(keys::DtfDataType), QStringLiteral("1"));

    // The next showing offers what was stored.
    openSweep();
    runDialog([&](frmDTFParam& d) {
        EXPECT_TRUE(d.OptDTFMediaCoaxes[3]->isChecked());
        EXPECT_EQ(d.cboCableTypes[3]->currentText(), QStringLiteral("LMR-600"));
        // The settings keep the bare numbers 0.87 and 20, and the boxes format them again: three
        // decimals for the velocity, one for the distance.
        EXPECT_EQ(d.txtDielectricConstant->text(), QStringLiteral("0.870"));
        EXPECT_EQ(d.txtStopDistance->text(), QStringLiteral("20.0"));
    });
}

using DescriptionsKeptDtfDialog = DtfDialog;

// The cable editor writes a description into both layouts of its lists; the dialog reads their
// cables, velocities and losses as it read lists without them.
TEST_F(DescriptionsKeptDtfDialog, ListsWithDescriptionsOfferTheirCablesAsBefore)
{
    // The values are written with a blank after the equals sign and no leading zero, so " .66" has
    // to read as 0.66. The description holds a comma, digits and a unit, none of which may end up
    // in the loss.
    writeList(QStringLiteral("cables1000Mhz.lst"),
        "[File Information]\r\nFileType=COAX\r\n[RG-213]\r\nPropagationVelocity= .66\r\n"
        "InsertionLoss= .08\r\nFrequency=1000\r\nDescription=Low loss, 0,08 dB/m\r\n");
    // This layout gives losses per frequency and leaves unused pairs empty. With no single
    // InsertionLoss key, the box shows 0.000 and not the 0.05 of the first pair.
    writeList(QStringLiteral("cables6000Mhz.lst"),
        "[File Information]\r\nFileType=COAX\r\n[LMR-600]\r\nPropagationVelocity= .87\r\n"
        "Freq 1 (MHz)= 1500.5\r\nInsert. Loss 1 (dB/m)=0.05\r\nFreq 2 (MHz)=\r\n"
        "Insert. Loss 2 (dB/m)=\r\nFreq 3 (MHz)=\r\nInsert. Loss 3 (dB/m)=\r\n"
        "Description=Foam, 6 GHz\r\n");
    openSweep();
    runDialog([&](frmDTFParam& d) {
        EXPECT_EQ(itemsOf(d.cboCableTypes[0]), (QStringList {"Custom", "RG-213"}));
        pick(d.cboCableTypes[0], QStringLiteral("RG-213"));
        EXPECT_EQ(d.txtDielectricConstant->text(), QStringLiteral("0.660"));
        EXPECT_EQ(d.txtInsertionLoss->text(), QStringLiteral("0.080"));
        d.OptDTFMediaCoaxes[3]->click();
        EXPECT_EQ(itemsOf(d.cboCableTypes[3]), (QStringList {"Custom", "LMR-600"}));
        pick(d.cboCableTypes[3], QStringLiteral("LMR-600"));
        EXPECT_EQ(d.txtDielectricConstant->text(), QStringLiteral("0.870"));
        EXPECT_EQ(d.txtInsertionLoss->text(), QStringLiteral("0.000"));
        d.cmdCancel->click();
    });
}

TEST_F(DtfDialog, WaveguideScreenshot)
{
    writeList(
        QStringLiteral("wvguides.lst"), "[WR-137]\r\nDtfWgCutoffFreq=4.3\r\ndtfWgInsertionLoss=0.05\r\n");
    // From 6000 to 8000 MHz, wholly above the list's cut-off of 4.3 GHz, so that a range can be
    // worked out for the picture.
    openSweep(0, 201, 6000, 8000);
    runDialog([&](frmDTFParam& d) {
        d.OptDTFMediaWG->click();
        pick(d.cboWGType, QStringLiteral("WR-137"));
        EXPECT_FALSE(d.lblNonAliased->text().isEmpty());
        EXPECT_TRUE(
            d.grab().save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("dtf-dialog.png"))));
    });
}

TEST_F(DtfDialog, ConvertsASweepOpenedFromAFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("feeder.dat"));
    fillSweep(0, 201, 1500, 1700);
    ASSERT_EQ(File_IO::Write_Dat_File(file), 1);
    // Clears the header left over from writing the file, so the trace opened next has to come from
    // the file itself.
    Public_Trace_Header[0] = TraceHeader {};

    // Queued before the menu item is chosen, because the file dialog takes its answer during that
    // call.
    ui_.queueFiles({file});
    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
    ASSERT_EQ(graphWindows().size(), 1);
    frmNewPEGraph* source = graphWindows().first();
    // A new user types the cable's velocity, its loss and the range.
    runDialog([&](frmDTFParam& d) {
        typeInto(d.txtDielectricConstant, QStringLiteral("0.8"));
        typeInto(d.txtInsertionLoss, QStringLiteral("0.02"));
        typeInto(d.txtStopDistance, QStringLiteral("30"));
        d.OptWindow[1]->click();
        d.cmdOK->click();
    });
    EXPECT_TRUE(ui_.messages().isEmpty());
    ASSERT_EQ(graphWindows().size(), 2);
    frmNewPEGraph* result = graphWindows().last();
    EXPECT_EQ(result->windowTitle(), QStringLiteral("Distance-To-Fault Plot(unsaved)"));
    EXPECT_EQ(own(source).MeasDomain, 0);
    result->parentWidget()->resize(800, 560);
    // Lets the resize and the repaint take effect before the window is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(
        result->grab().save(QDir(testsupport::artifactsDir()).filePath(QStringLiteral("dtf-plot.png"))));
}

} // namespace

namespace {

using DtfLossByMediumOfTheDialog = DtfDialog;

// A coax conversion of a waveguide-calibrated sweep shows the coax loss just entered, not the
// sweep's waveguide loss.
TEST_F(DtfLossByMediumOfTheDialog, ACoaxConversionOfAWaveguideCalibratedSweepShowsItsOwnLoss)
{
    frmNewPEGraph* source = openSweep();
    // Set on the window's own header after opening, so the source counts as calibrated for a
    // waveguide with a loss of 0.5, far from the 0.01 typed below.
    own(source).CalType = 1;
    own(source).WaveguideInsertLoss = 0.5;
    runDialog([&](frmDTFParam& d) {
        d.OptDTFMediaCoaxes[0]->click();
        typeInto(d.txtDielectricConstant, QStringLiteral("0.8"));
        typeInto(d.txtInsertionLoss, QStringLiteral("0.01"));
        typeInto(d.txtStopDistance, QStringLiteral("100"));
        d.cmdOK->click();
    });
    EXPECT_TRUE(ui_.messages().isEmpty());
    frmNewPEGraph* result = graphWindows().last();
    // If the conversion had opened no window, the last one would be the source, and the checks
    // below would read the wrong trace.
    ASSERT_NE(result, source);
    EXPECT_EQ(own(result).DtfType, AW_DTF::DTF_MEDIA_COAX);
    QStringList footer;
    // The footer is read from the chart's setting lines, so this checks the text that is shown and
    // not only the header field behind it.
    for (const QVariant& line : chartOf(result).entries(chart::SettingLine))
        footer << line.toString();
    EXPECT_TRUE(footer.join(QLatin1Char('\n')).contains(QStringLiteral("Ins.Loss:0.010dB/m")))
        << footer.join(QLatin1Char('\n')).toStdString();
}

} // namespace
