#include "SmithWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <ChartDrag.h>
#include <DragIcons.h>
#include <MessageBox.h>
#include <ProgramInfo.h>
#include <ProgramSettings.h>
#include <SmithGlobals.h>
#include <TraceStore.h>

namespace {

class SmithOverlayExport : public SmithWindowTest
{
protected:
    // The user presses on the source chart (marker mode: no drag starts, the traces go to the
    // public store) and drops it on the target chart.
    static void dragOnto(frmNewPESmith* source, frmNewPESmith* target)
    {
        Right_Mouse_Func = 1;
        // This click is what publishes the source's traces; the drag data built next is made from
        // the Tag alone.
        QTest::mouseClick(source->Pesmith, Qt::LeftButton, {}, QPoint(2, 2));
        const auto data = chart::makeChartDragData(source->Tag);
        const QPoint at = target->Pesmith->rect().center();
        // The events are sent straight to the widget, so the enter event that normally precedes a
        // drop has to be sent by hand.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->Pesmith, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->Pesmith, &drop);
    }
};

TEST_F(SmithOverlayExport, ADropWithAnotherAmplitudeUnitIsRefused)
{
    frmNewPESmith* target = openSmithOf(10, [](int i) { return 0.05 * i; });
    frmNewPESmith* source = openSmithOf(10, [](int i) { return 0.03 * i; });
    // Changed before the press, so the published header already carries the differing unit.
    own(source).AmplitudeUnit = 2;
    dragOnto(source, target);
    ASSERT_FALSE(ui_.messages().isEmpty());
    const ui::ShownMessage& shown = ui_.messages().last();
    EXPECT_EQ(shown.text,
        QStringLiteral("Plot overlay can not proceed because\rgraph amplitude units are different."));
    EXPECT_EQ(shown.title, QStringLiteral("Plot Overlay"));
    EXPECT_EQ(shown.icon, ui::vbExclamation);
    // A refused drop leaves the target with its own trace only.
    EXPECT_EQ(own(target).TraceCount, 1);
}

// A Smith chart dragged over the empty area of the main window gets the refused picture, and
// the allowed one again over another Smith window.
TEST_F(SmithOverlayExport, DragOverEmptyAreaShowsTheRefusedPicture)
{
    frmNewPESmith* target = openSmithOf(10, [](int i) { return 0.05 * i; });
    frmNewPESmith* source = openSmithOf(10, [](int i) { return 0.03 * i; });
    // Both windows are kept small and in the top left corner, which leaves the opposite corner of
    // the area free. The assertion on childAt confirms that no window covers the point.
    for (frmNewPESmith* window : {source, target})
        window->parentWidget()->setGeometry(0, 0, 300, 200);
    QWidget* area = main_->mdiArea()->viewport();
    const QPoint empty(area->width() - 20, area->height() - 20);
    ASSERT_EQ(area->childAt(empty), nullptr);
    // The source chart is passed along as well, and its drag icon is the one examined below.
    const auto data = chart::makeChartDragData(source->Tag, source->Pesmith);
    const auto dragInto = [&data](QWidget* widget, QPoint at) {
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
    };
    // Pixmaps have no comparison by content, so both are turned into images first.
    const auto shows = [source](int picture) {
        return source->Pesmith->dragIcon().toImage() == imlDragIcons(picture).toImage();
    };

    dragInto(area, empty);
    EXPECT_TRUE(shows(2));
    dragInto(target->Pesmith, target->Pesmith->rect().center());
    EXPECT_TRUE(shows(1));
}

TEST_F(SmithOverlayExport, ADropOntoTenTracesWritesNothing)
{
    // The own trace and nine overlays fill all ten slots.
    frmNewPESmith* target = openSmithOf(10, [](int i) { return 0.05 * i; });
    for (int k = 1; k < 10; ++k)
        addOverlay(target, 10, [](int) { return 0.2; });
    // Slot 9 is recorded before the drop to show that the refused trace, with its 0.7, does not
    // overwrite the last overlay.
    const auto lastSlot = target->traces().Local_Trace_Mag[9];
    frmNewPESmith* source = openSmithOf(10, [](int) { return 0.7; });
    dragOnto(source, target);
    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Max number of overlay traces exceeded!"));
    EXPECT_EQ(ui_.messages().last().icon, ui::vbCritical);
    EXPECT_EQ(ui_.messages().last().title, App_Main::ProgramTitle);
    EXPECT_EQ(own(target).TraceCount, 10);
    EXPECT_EQ(target->traces().Local_Trace_Mag[9], lastSlot);
}

TEST_F(SmithOverlayExport, AVswrSmithTraceLandsInTheNextSlotInTheWindowsMode)
{
    frmNewPESmith* target = openSmithOf(10, [](int i) { return 0.05 * i; });
    // A Smith file whose trace was kept in VSWR.
    frmNewPESmith* source = openSmithOf(10, [](int) { return 3.0; });
    // The values were loaded as 3.0, and the header now declares them VSWR. The window is redrawn
    // with that mode before its trace is dragged.
    own(source).MeasMode = 1;
    source->Display_Graph_Now(0);
    ASSERT_EQ(smithStateOf(target).Modified, 0);
    dragOnto(source, target);
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_EQ(own(target).TraceCount, 2);
    EXPECT_EQ(target->traces().Local_Trace_Header[1].MeasMode, 3);
    // VSWR 3 arrives as rho (3 - 1) / (3 + 1) = 0.5, in the target's mode 3.
    EXPECT_NEAR(target->traces().Local_Trace_Mag[1][4], 0.5, 1e-12);
    // Taking in an overlay does not mark the target as modified.
    EXPECT_EQ(smithStateOf(target).Modified, 0);
    // Index 9 is the last of the ten points, so the drop has also redrawn the chart.
    EXPECT_FALSE(chartOf(target).isNullPoint(1, 9));
    EXPECT_EQ(Smith_Drag_Over_Flag, 1);
}

TEST_F(SmithOverlayExport, ASmithChartDroppedOnItselfDoesNothing)
{
    frmNewPESmith* target = openSmithOf(10, [](int i) { return 0.05 * i; });
    // Source and target share one Tag; the drop is ignored without a message and adds no overlay.
    dragOnto(target, target);
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_EQ(own(target).TraceCount, 1);
}

class SmithOverlayExportText : public SmithOverlayExport
{
protected:
    // A window whose export touches the special cases: a phase beyond a full turn, a unit shorter
    // than its column, a subtitle with blanks around it and an overlay without points.
    frmNewPESmith* openExample()
    {
        frmNewPESmith* smith = openSmithOf(
            3, [](int i) { return 0.25 * i; }, [](int i) { return i == 1 ? 600.0 : -180.0; });
        own(smith).XUnit = QStringLiteral("GHz");
        own(smith).SubTitle = QStringLiteral("  Mast 2 ");
        addOverlay(smith, 0, [](int) { return 0.0; });
        return smith;
    }
};

// Columns are split by tabs and lines by CR LF, with an empty line between subsets. The phase 600
// is brought down by one turn to 240 while -180 stays, GHz is padded to six characters, and the
// subtitle is trimmed. The empty overlay yields its headings and no rows. The text ends without a
// line end, which the file test adds.
const QString ExpectedText = QStringLiteral("Data Subset 1 : Mast 2\r\n"
                                            "Measurement Mode : Smith Chart\r\n"
                                            "Frequency(GHz   )\tMagnitude(Rho)\tPhase\r\n"
                                            "1000.00\t0.00\t-180.0\r\n"
                                            "1005.00\t0.25\t240.0\r\n"
                                            "1010.00\t0.50\t-180.0\r\n"
                                            "\r\n"
                                            "Data Subset 2 : Mast 2\r\n"
                                            "Measurement Mode : Smith Chart\r\n"
                                            "Frequency(GHz   )\tMagnitude(Rho)\tPhase");

TEST_F(SmithOverlayExportText, TheFileEndsWithOneLineEndAndTheClipboardWithout)
{
    frmNewPESmith* smith = openExample();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("smith.txt"));
    // For a file, 2 selects text and 1 the picture; for the clipboard below, 1 selects text.
    ASSERT_TRUE(smith->Export_Graph_To_File(2, path));
    QFile file(path);
    // Opened without text mode, so the CR LF pairs reach the comparison untranslated.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()), ExpectedText + QStringLiteral("\r\n"));

    ASSERT_TRUE(smith->Copy_Graph_To_Clipboard(1));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ExpectedText);
}

TEST_F(SmithOverlayExportText, AMissingFolderIsReportedAndWritesNoFile)
{
    frmNewPESmith* smith = openExample();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/smith.txt"));
    // The trailing blanks are cut from the name, so the message must show the path without them.
    EXPECT_FALSE(smith->Export_Graph_To_File(2, path + QStringLiteral("  ")));
    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error saving file ") + path);
    EXPECT_EQ(ui_.messages().last().title, QStringLiteral("File Save Error"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SmithOverlayExportText, ThePictureIsAnSvgOfTheChart)
{
    frmNewPESmith* smith = openExample();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("smith.svg"));
    ASSERT_TRUE(smith->Export_Graph_To_File(1, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The drawing area is fixed at 10240 by 7680 units, a ratio of 4 to 3.
    EXPECT_TRUE(file.readAll().contains("viewBox=\"0 0 10240 7680\""));
}

} // namespace

namespace {

// The name of the document's root element when the file is well-formed XML, else "".
QString xmlRoot(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QString root;
    // Reading goes on past the root to the end, so an error further down, such as a cut-off file,
    // also gives an empty result.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && root.isEmpty())
            root = reader.name().toString();
    }
    return reader.hasError() ? QString() : root;
}

// `smith` picks the kind of window and `what` names it in failure messages.
struct PictureCase
{
    const char* what;
    bool smith;
};

// File > Export > to SVG Picture, from a graph and a Smith window: the picture is an SVG file
// and is named so, whatever name the user typed without an extension.
class ExportSvgPicture : public SmithWindowTest, public testing::WithParamInterface<PictureCase>
{
};

TEST_P(ExportSvgPicture, WritesAnSvgNamedSvg)
{
    const PictureCase& c = GetParam();
    loadSweep(0, 20, [](int i) { return -10.0 - i; });
    // The two branches have different pointer types, so both are cast to the base class they
    // share.
    TraceWindow* window = c.smith ? static_cast<TraceWindow*>(openSmithOf(20, [](int i) { return 0.04 * i; }))
                                  : static_cast<TraceWindow*>(openGraph());
    ASSERT_NE(window, nullptr);
    // The menu command works on the active window, so a different active form would make the test
    // export the wrong one.
    ASSERT_EQ(main_->ActiveForm(), window);
    QTemporaryDir folder;
    // The answer must be queued before the menu is used, because the file dialog is asked for
    // during the command.
    ui_.queueFiles({folder.filePath(QStringLiteral("Sector 2"))});
    EXPECT_EQ(main_->menus().mnuFileExportMetafile->text(), QStringLiteral("to &SVG Picture"));
    choose(
        *main_, {main_->menus().mnuFile, main_->menus().mnuFileExport}, main_->menus().mnuFileExportMetafile);

    ASSERT_FALSE(ui_.fileRequests().isEmpty());
    const ui::FileDialogRequest& request = ui_.fileRequests().last();
    EXPECT_EQ(request.filter, QStringLiteral("All Files (*.*)|*.*|SVG Pictures (*.svg)|*.svg"));
    // The filter index counts from 1, so 2 is the SVG entry.
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExt, QStringLiteral("svg"));
    // Listing the whole folder also proves that no second file was written under the name without
    // an extension.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("Sector 2.svg")})
        << c.what;
    EXPECT_EQ(xmlRoot(folder.filePath(QStringLiteral("Sector 2.svg"))), QStringLiteral("svg")) << c.what;
    EXPECT_TRUE(ui_.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Export, ExportSvgPicture,
    testing::Values(PictureCase {"graph window", false}, PictureCase {"Smith window", true}));

} // namespace
