/*
 * Exercises the print dialog: its page styles, size bars and preview, the orientation it stores,
 * and its ways out by printing, cancelling, Esc or a failed write. The fixture opens one sweep
 * window, and inPrintDialog opens the dialog and runs a lambda on it while it is up. CurrentStyle,
 * HScale, VScale and SinglePlot are static members of frmPrintDial and so outlive each dialog:
 * tests set them before an opening to choose the starting state and read them to see what was
 * kept. The orientation is kept in the program settings instead, and the answers to the printer
 * and file questions are queued before the click that asks for them.
 */
#include "PrintFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <CurrentPrinter.h>
#include <CutControls.h>
#include <MessageBox.h>
#include <ReadOnlyFolder.h>
#include <SettingValues.h>
#include <frmPrintDial.h>
#include <frmPrintDialPreview.h>

namespace {

class PrintDialog : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        openSweep(1);
    }

    static QString storedOrientation()
    {
        // "none" is the default for a setting that was never written, so a test that expects it
        // proves that nothing was stored.
        return programsettings::getSettingText("PrintOrientation%", "none");
    }
};

TEST_F(PrintDialog, TheFirstOpeningShowsAFullPageForAllPlots)
{
    inPrintDialog([](frmPrintDial& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Plot");
        EXPECT_EQ(dialog.lblPrintTo->text(), "Print to: Print to File (PDF)");
        EXPECT_TRUE(dialog.OptPrintStyle[0]->isChecked());
        EXPECT_EQ(dialog.PnHScroll->value(), 100);
        EXPECT_EQ(dialog.PnVScroll->value(), 100);
        EXPECT_FALSE(dialog.PnHScroll->isEnabled());
        EXPECT_FALSE(dialog.PnVScroll->isEnabled());
        EXPECT_FALSE(dialog.PnChkMultiPt->isChecked());
        EXPECT_FALSE(dialog.PnChkMultiPt->isEnabled());
        EXPECT_TRUE(dialog.PnOptAllPt->isChecked());
        EXPECT_EQ(dialog.Picture1->Shape1, QRectF(360, 120, 1335, 1935));
        // The plot lies 120 inside the page on each side: 360 + 120 = 480 and 120 + 120 = 240,
        // with 1335 - 240 = 1095 and 1935 - 240 = 1695 left for its size.
        EXPECT_EQ(dialog.Picture1->plotShapes[0], QRectF(480, 240, 1095, 1695));
        EXPECT_EQ(dialog.Picture1->plotShapeVisible, (std::array<bool, 4> {true, false, false, false}));
        EXPECT_EQ(dialog.PnText1->text(), "100");
    });
}

// One style and what its click must lead to. across and down are the values the bars show,
// storedAcross and storedDown what HScale and VScale hold afterwards; the two pairs differ for
// styles that move the bars without storing. barsEnabled also covers the multi-plot box, and
// rectangles counts the plots drawn in the preview.
struct StyleRow
{
    int style;
    int across;
    int down;
    bool ticked;
    bool barsEnabled;
    int storedAcross;
    int storedDown;
    int rectangles;
};

class PrintDialogStyles : public PrintDialog, public testing::WithParamInterface<StyleRow>
{
};

TEST_P(PrintDialogStyles, AStyleSetsTheBarsTheBoxAndTheStoredSizes)
{
    const StyleRow& row = GetParam();
    // Opened on "Custom", which keeps the stored sizes and the single-plot choice.
    frmPrintDial::CurrentStyle = 5;
    // No style sets 70 or 60 itself, so finding them afterwards proves that the click left the
    // stored sizes alone.
    frmPrintDial::HScale = 70;
    frmPrintDial::VScale = 60;
    frmPrintDial::SinglePlot = true;
    inPrintDialog([&](frmPrintDial& dialog) {
        dialog.OptPrintStyle[row.style]->click();
        EXPECT_EQ(dialog.PnHScroll->value(), row.across);
        EXPECT_EQ(dialog.PnVScroll->value(), row.down);
        EXPECT_EQ(dialog.PnText2->text(), QString::number(row.down));
        EXPECT_EQ(dialog.PnChkMultiPt->isChecked(), row.ticked);
        EXPECT_EQ(dialog.PnChkMultiPt->isEnabled(), row.barsEnabled);
        EXPECT_EQ(dialog.PnHScroll->isEnabled(), row.barsEnabled);
        EXPECT_EQ(frmPrintDial::HScale, row.storedAcross);
        EXPECT_EQ(frmPrintDial::VScale, row.storedDown);
        EXPECT_EQ(frmPrintDial::CurrentStyle, row.style);
        // Styles 1 to 4 print every open plot; 0 and 5 keep the single-plot choice.
        EXPECT_EQ(dialog.PnOpt1Pt->isChecked(), row.style == 0 || row.style == 5);
        EXPECT_EQ(std::count(dialog.Picture1->plotShapeVisible.begin(),
                      dialog.Picture1->plotShapeVisible.end(), true),
            row.rectangles);
    });
}

// Styles 0 and 1 overwrite the stored sizes, 2 to 4 move only the bars, and 5 puts the stored 70
// and 60 back on them. Only 5 enables the bars. The height falls as more plots share the page: 48
// for two, 32 for three, 23 for four in a column, and 48 by 48 for the two by two layout.
INSTANTIATE_TEST_SUITE_P(Table, PrintDialogStyles,
    testing::Values(StyleRow {0, 100, 100, false, false, 100, 100, 1},
        StyleRow {1, 100, 48, true, false, 100, 48, 2}, StyleRow {2, 100, 32, true, false, 70, 60, 3},
        StyleRow {3, 100, 23, true, false, 70, 60, 4}, StyleRow {4, 48, 48, true, false, 70, 60, 4},
        StyleRow {5, 70, 60, false, true, 70, 60, 1}));

TEST_F(PrintDialog, ReopeningAfterFourPlotsAndCancelBringsTheStyleBack)
{
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.OptPrintStyle[3]->click();
        dialog.PnCmCancel->click();
    });
    inPrintDialog([](frmPrintDial& dialog) {
        // Cancel does not undo the style: the click itself has already set CurrentStyle.
        EXPECT_TRUE(dialog.OptPrintStyle[3]->isChecked());
        EXPECT_TRUE(dialog.PnChkMultiPt->isChecked());
        EXPECT_TRUE(dialog.PnOptAllPt->isChecked());
        EXPECT_EQ(dialog.PnVScroll->value(), 23);
        // Custom after 3 Plots shows the stored sizes, not 100 and 32.
        dialog.OptPrintStyle[2]->click();
        // Styles 3 and 2 did not store their sizes, so Custom still finds 100 and 100 although the
        // height bar stood at 23 and then at 32.
        dialog.OptPrintStyle[5]->click();
        EXPECT_EQ(dialog.PnHScroll->value(), 100);
        EXPECT_EQ(dialog.PnVScroll->value(), 100);
    });
    EXPECT_FALSE(QFile::exists(pdfPath()));
    EXPECT_EQ(storedOrientation(), "none");
}

TEST_F(PrintDialog, StoredSizesOutsideTheBarsComeBackAsFullSize)
{
    frmPrintDial::CurrentStyle = 5;
    // One below and one above the range of 20 to 100. Both come back as 100, not as the nearest
    // end: 19 does not become 20.
    frmPrintDial::HScale = 19;
    frmPrintDial::VScale = 101;
    inPrintDialog([](frmPrintDial& dialog) {
        EXPECT_EQ(dialog.PnHScroll->value(), 100);
        EXPECT_EQ(dialog.PnVScroll->value(), 100);
    });
}

TEST_F(PrintDialog, ThePreviewPageFollowsTheOrientation)
{
    // A queued setup answers one press of the setup button, so the second opening below needs its
    // own.
    ui_.queuePrinterSetup({QStringLiteral("Print to File (PDF)"), ui::PrinterLandscape, std::nullopt, 1});
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.OptPrintStyle[3]->click();
        dialog.PnCmSetup->click();
        EXPECT_EQ(dialog.Picture1->Shape1, QRectF(120, 480, 1815, 1215));
        // The landscape page leaves 1215 - 240 = 975 for the plots. Four of 206.25 with three gaps
        // of 50 fill it exactly, which puts each top 256.25 below the one before: 600, 856.25 and
        // so on.
        const std::array<double, 4> tops {600, 856.25, 1112.5, 1368.75};
        for (std::size_t i = 0; i < tops.size(); ++i)
            EXPECT_EQ(dialog.Picture1->plotShapes[i], QRectF(240, tops[i], 1575, 206.25)) << i;
        dialog.PnCmCancel->click();
    });
    // Only "&Print" writes the orientation, and each opening takes the stored one again.
    EXPECT_EQ(storedOrientation(), "none");
    ui_.queuePrinterSetup({QStringLiteral("Print to File (PDF)"), ui::PrinterLandscape, std::nullopt, 1});
    inPrintDialog([](frmPrintDial& dialog) {
        EXPECT_EQ(dialog.Picture1->Shape1, QRectF(360, 120, 1335, 1935));
        dialog.PnCmSetup->click();
        dialog.PnCmOK->click();
    });
    EXPECT_EQ(storedOrientation(), "2");
    // Nothing is clicked in this opening, so the landscape page can come only from the stored "2".
    inPrintDialog(
        [](frmPrintDial& dialog) { EXPECT_EQ(dialog.Picture1->Shape1, QRectF(120, 480, 1815, 1215)); });
}

struct OrientationRow
{
    const char* stored;
    int orientation;
};

class PrintDialogOrientation : public PrintDialog, public testing::WithParamInterface<OrientationRow>
{
};

TEST_P(PrintDialogOrientation, TheOpeningTakesTheStoredOrientation)
{
    programsettings::saveSettingText("PrintOrientation%", QString::fromLatin1(GetParam().stored));
    // The empty lambda is enough, as the opening alone must set the printer's orientation.
    inPrintDialog([](frmPrintDial&) {});
    EXPECT_EQ(ui::currentPrinter().orientation(), GetParam().orientation);
}

// The setting is a number kept as text: "2" gives landscape and "1" portrait, while a word such as
// "landscape" is taken as portrait.
INSTANTIATE_TEST_SUITE_P(Texts, PrintDialogOrientation,
    testing::Values(OrientationRow {"2", ui::PrinterLandscape}, OrientationRow {"1", ui::PrinterPortrait},
        OrientationRow {"landscape", ui::PrinterPortrait}, OrientationRow {"", ui::PrinterPortrait}));

TEST_F(PrintDialog, EscOnASizeBarClosesWithoutPrinting)
{
    bool closed = false;
    inPrintDialog([&](frmPrintDial& dialog) {
        // Custom has to be chosen first: under the other styles the bars are disabled, and a
        // disabled widget cannot take the focus or the key.
        dialog.OptPrintStyle[5]->click();
        dialog.PnHScroll->setFocus();
        QTest::keyClick(dialog.PnHScroll, Qt::Key_Escape);
        closed = !dialog.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(QFile::exists(pdfPath()));
    EXPECT_EQ(storedOrientation(), "none");
}

TEST_F(PrintDialog, EnterOnThePreviewPrints)
{
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.Picture1->setFocus();
        // The key goes to the preview itself, which has to pass it on as a press of the print
        // button. One open plot at full size makes one page.
        QTest::keyClick(dialog.Picture1, Qt::Key_Return);
    });
    EXPECT_EQ(pdf().pageCount(), 1);
}

// A PDF into a folder nobody can write to, or into one that is not there.
class OneMessagePerFailure : public PrintDialog, public testing::WithParamInterface<bool>
{
};

TEST_P(OneMessagePerFailure, APdfThatCannotBeWrittenIsNamedNotTakenForAPrinterFault)
{
    const testsupport::ReadOnlyFolder readOnly;
    ASSERT_TRUE(readOnly.refusal().isEmpty()) << readOnly.refusal().toStdString();
    // True picks a folder that exists but refuses new files, false a folder that was never made.
    // Both must end in the same message.
    const QString target = GetParam() ? readOnly.filePath("print.pdf") : folder_.filePath("gone/print.pdf");
    ui_.queueFiles({target});
    inPrintDialog([](frmPrintDial& dialog) { dialog.PnCmOK->click(); });
    // Exactly one box may appear, so a general printer message after the one that names the file
    // would fail here. The ASSERT also keeps last() away from an empty list.
    ASSERT_EQ(ui_.messages().size(), 1);
    const ui::ShownMessage& message = ui_.messages().last();
    EXPECT_EQ(message.text,
        "The file " + target
            + " could not be written.\rPlease choose a folder and a name that can be written.");
    EXPECT_EQ(message.title, "Printer Error");
    EXPECT_EQ(message.icon, ui::vbExclamation);
    EXPECT_FALSE(QFile::exists(target));
}

INSTANTIATE_TEST_SUITE_P(Folders, OneMessagePerFailure, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "ReadOnly" : "Missing"; });

TEST_F(PrintDialog, CancellingTheFileQuestionLeavesTheDialogOpenAndWritesNothing)
{
    bool stillOpen = false;
    ui_.queueCancel();
    inPrintDialog([&](frmPrintDial& dialog) {
        dialog.PnCmOK->click();
        // Read inside the lambda, because the dialog is closed by the time inPrintDialog returns.
        stillOpen = dialog.isVisible();
        // The request is recorded even though it was answered with a cancel, so its filter and
        // flags can still be checked.
        const ui::FileDialogRequest& asked = ui_.fileRequests().last();
        EXPECT_EQ(asked.filter, "PDF Files (*.pdf)|*.pdf");
        EXPECT_EQ(asked.defaultExt, "pdf");
        EXPECT_TRUE(asked.flags & ui::cdlOFNOverwritePrompt);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(storedOrientation(), "none");
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

struct StoredSizes
{
    qint16 across;
    qint16 down;
};

void PrintTo(const StoredSizes& sizes, std::ostream* os)
{
    *os << sizes.across << " x " << sizes.down << " %";
}

class PrintDialogShowsItsSizes : public PrintDialog, public testing::WithParamInterface<StoredSizes>
{
protected:
    static void expectLabelsShowTheBars(const frmPrintDial& dialog, const std::string& when)
    {
        // The label is compared with the bar's present value and not with a constant, so the same
        // check serves every style and size.
        EXPECT_EQ(dialog.PnText1->text(), QString::number(dialog.PnHScroll->value())) << when;
        EXPECT_EQ(dialog.PnText2->text(), QString::number(dialog.PnVScroll->value())) << when;
    }
};

// Whatever size was stored, at its lowest too (where a bar stands when the dialog is made), the
// labels beside the bars name their values: at the opening on each style and after each click.
TEST_P(PrintDialogShowsItsSizes, AtEveryOpeningOnEveryStyle)
{
    for (qint16 opening = 0; opening <= 5; ++opening) {
        // Set again on each pass, since the clicks of the pass before leave their own style
        // behind, and styles 0 and 1 their sizes too.
        frmPrintDial::CurrentStyle = opening;
        frmPrintDial::HScale = GetParam().across;
        frmPrintDial::VScale = GetParam().down;
        inPrintDialog([&](frmPrintDial& dialog) {
            const std::string opened = "opened on style " + std::to_string(opening);
            expectLabelsShowTheBars(dialog, opened);
            // Only an opening on Custom shows the stored sizes; the other styles bring their own.
            // The picture is taken for 20 by 20 alone.
            if (opening == 5) {
                EXPECT_EQ(dialog.PnText1->text(), QString::number(GetParam().across)) << opened;
                EXPECT_EQ(dialog.PnText2->text(), QString::number(GetParam().down)) << opened;
                if (GetParam().across == 20 && GetParam().down == 20) {
                    QDir().mkpath(testsupport::artifactsDir());
                    EXPECT_TRUE(dialog.grab().save(
                        QDir(testsupport::artifactsDir()).filePath("print-dialog-custom-20.png")));
                }
            }
            // The round comes back to Custom after the styles that store their sizes (0 and 1) and
            // after those that only move the bars (2, 3 and 4).
            for (int style : {5, 0, 5, 1, 2, 5, 3, 4, 5}) {
                dialog.OptPrintStyle[style]->click();
                expectLabelsShowTheBars(dialog, opened + ", then style " + std::to_string(style));
            }
            dialog.PnCmCancel->click();
        });
    }
}

// A QScrollBar sends valueChanged only when its value really changes. Setting 20 on a bar that
// already stands at 20 sends nothing, so a label that waited for the signal would not be filled.
// The uneven pairs show whether the two bars or their labels are swapped.
INSTANTIATE_TEST_SUITE_P(Stored, PrintDialogShowsItsSizes,
    testing::Values(StoredSizes {20, 20}, StoredSizes {50, 50}, StoredSizes {100, 100}, StoredSizes {20, 100},
        StoredSizes {100, 20}));

TEST_F(PrintDialog, ScreenshotOfTheQuartersLayout)
{
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.OptPrintStyle[4]->click();
        // save() does not create folders, and mkpath() also succeeds when the folder is already
        // there.
        QDir().mkpath(testsupport::artifactsDir());
        EXPECT_TRUE(dialog.grab().save(QDir(testsupport::artifactsDir()).filePath("print-dialog-2x2.png")));
        EXPECT_EQ(testsupport::cutControls(dialog), QStringList());
        // The preview shows the four quarters of the page.
        EXPECT_EQ(dialog.Picture1->plotShapeVisible, (std::array<bool, 4> {true, true, true, true}));
    });
}

} // namespace
