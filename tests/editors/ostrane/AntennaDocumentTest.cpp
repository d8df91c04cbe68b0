/*
 * Drives the antenna list editor through its menus, buttons and dialogs, then checks the grid, the
 * antenna headers, the Modified flag, the messages shown and the files saved. Answers, file
 * choices and dialog handlers are set up before the action that uses them. Antenna n sits in grid
 * row n and in Local_Antenna_Header()[n], row 0 being the title row. The suite names are aliases
 * of one fixture, OstraneFrame, so they group the tests without changing their setup.
 */
#include "OstraneFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <FileDialog.h>
#include <GridTyping.h>
#include <GridView.h>
#include <MessageBox.h>
#include <Twips.h>
#include <frmAntennaFactor.h>
#include <gtest/gtest.h>

namespace {

using AntennaDocument = OstraneFrame;

// Finds the button by its object name. A missing button fails the test but leaves only this
// function, so the caller's next lines still run.
void click(QWidget& window, const char* button)
{
    auto* pushButton = window.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(pushButton, nullptr) << button;
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

TEST_F(AntennaDocument, StartsWithTenEmptyRowsUnderTheThreeLines)
{
    start();
    ostrane::frmDocument& doc = *active();
    EXPECT_EQ(doc.windowTitle(), "Untitled 1");
    EXPECT_EQ(frame->windowTitle(), "Ostrane");
    const grid::GridModel& cells = doc.grid().cells();
    // The title row and ten antennas make 11 rows.
    EXPECT_EQ(cells.rows(), 11);
    EXPECT_EQ(cells.textMatrix(0, 1), "Antenna");
    EXPECT_EQ(cells.textMatrix(0, 2), "Description");
    EXPECT_EQ(cells.textMatrix(10, 0), "10");
    QStringList lines;
    for (const QLabel* label : doc.findChildren<QLabel*>())
        lines << label->text();
    EXPECT_TRUE(lines.contains("Click on <Clear Antenna> to clear the antenna definition."));
    EXPECT_EQ(lines.size(), 3);
}

TEST_F(AntennaDocument, EditAntennaOnTheTitleRowEditsAntenna1AndMarksAChange)
{
    start();
    ostrane::frmDocument& doc = *active();
    // The title row stands for no antenna, so the button is expected to fall back to antenna 1.
    doc.grid().cells().setRow(0);
    QString shownNumber;
    // Registered before the click, because the dialog keeps that click from returning until CmdOK
    // closes it; shownNumber is therefore filled by the time it is compared.
    whenModal<ostrane::frmAntennaFactor>([&](ostrane::frmAntennaFactor& dialog) {
        shownNumber = dialog.findChild<QLabel*>("lblNumber")->text();
        dialog.findChild<QLineEdit*>("txtName")->setText(QStringLiteral("Dipole"));
        click(dialog, "CmdOK");
    });
    click(doc, "CmdEditAntenna");
    EXPECT_EQ(shownNumber, "1");
    EXPECT_EQ(doc.Local_Antenna_Header()[1].Name, "Dipole");
    EXPECT_EQ(doc.grid().cells().textMatrix(1, 1), "Dipole");
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);
}

TEST_F(AntennaDocument, EditAntennaCancelledChangesNothing)
{
    start();
    ostrane::frmDocument& doc = *active();
    doc.grid().cells().setRow(3);
    whenModal<ostrane::frmAntennaFactor>([&](ostrane::frmAntennaFactor& dialog) {
        dialog.findChild<QLineEdit*>("txtName")->setText(QStringLiteral("Dipole"));
        click(dialog, "CmdCancel");
    });
    click(doc, "CmdEditAntenna");
    EXPECT_EQ(doc.Local_Antenna_Header()[3].Name, "");
    EXPECT_FALSE(frame->documentSlots().state(1).Modified);
    EXPECT_TRUE(user.messages().isEmpty());
}

TEST_F(AntennaDocument, ClearAntennaAsksAndEmptiesTheRowOnOk)
{
    start();
    ostrane::frmDocument& doc = *active();
    doc.Local_Antenna_Header()[6].Name = QStringLiteral("Log-periodic");
    doc.Local_Antenna_Header()[6].Frequency[1] = 80;
    // Brings the headers written above into the grid; the refill must not set Modified, which is
    // still expected to be false after the cancelled question.
    doc.Fill_Antenna_Grid();
    doc.grid().cells().setRow(6);
    user.queueAnswer(ui::vbCancel);
    click(doc, "CmdClearAnenna");
    EXPECT_EQ(doc.grid().cells().textMatrix(6, 1), "Log-periodic");
    EXPECT_FALSE(frame->documentSlots().state(1).Modified);

    user.queueAnswer(ui::vbOK);
    click(doc, "CmdClearAnenna");
    // One question per press so far, the cancelled one and the confirmed one.
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_EQ(user.messages()[1].text, "Erase Antenna 6 : <Log-periodic> ?");
    EXPECT_EQ(user.messages()[1].title, "Antenna Factors Edit");
    EXPECT_EQ(user.messages()[1].icon, ui::vbExclamation);
    EXPECT_EQ(doc.grid().cells().textMatrix(6, 1), "");
    EXPECT_EQ(doc.Local_Antenna_Header()[6].Frequency[1], 0);
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);

    // On the title row there is no antenna to clear: no answer is queued, and the count staying at
    // 2 shows that nothing was asked.
    doc.grid().cells().setRow(0);
    click(doc, "CmdClearAnenna");
    EXPECT_EQ(user.messages().size(), 2);
}

TEST_F(AntennaDocument, TheWindowStopsAtItsSmallestSize)
{
    start();
    auto* window = qobject_cast<QMdiSubWindow*>(active()->parentWidget());
    window->resize(100, 100);
    // Lets pending events run, so that the resize has settled before the frame is measured.
    QTest::qWait(0);
    // The window's size is that of its frame, title bar included.
    EXPECT_EQ(window->frameGeometry().size(), ui::twipsSize(6800, 4800));
    const QPushButton* clear = active()->findChild<QPushButton*>("CmdClearAnenna");
    EXPECT_TRUE(active()->rect().contains(clear->geometry())) << "the buttons stay inside";
}

TEST_F(AntennaDocument, CopyGivesTheBlockTextWhileCutAndPasteChangeNothing)
{
    start();
    ostrane::frmDocument& doc = *active();
    doc.Local_Antenna_Header()[2].Name = QStringLiteral("Horn");
    doc.Fill_Antenna_Grid();
    doc.grid().cells().select(2, 1, 2, 1);
    triggerMenu("mnuEditCopy");
    // A tab and a carriage return follow the text even for a single cell. The text put on the
    // clipboard below has the same form, so its shape is not what keeps the paste from changing
    // the grid.
    EXPECT_EQ(QApplication::clipboard()->text(), "Horn\t\r");
    doc.grid().cells().select(2, 1, 2, 1);
    triggerMenu("mnuEditCut");
    QApplication::clipboard()->setText(QStringLiteral("Other\t\r"));
    doc.grid().cells().select(3, 1, 3, 1);
    triggerMenu("mnuEditPaste");
    EXPECT_EQ(doc.grid().cells().textMatrix(2, 1), "Horn");
    EXPECT_EQ(doc.grid().cells().textMatrix(3, 1), "");
    EXPECT_FALSE(frame->documentSlots().state(1).Modified);
}

TEST_F(AntennaDocument, SaveAsProposesTheUntitledNameAndAsksBeforeReplacing)
{
    start();
    user.queueFiles({path(QStringLiteral("list.ant"))}, 2);
    triggerMenu("mnuFileSaveAs");
    ASSERT_EQ(user.fileRequests().size(), 1);
    EXPECT_EQ(user.fileRequests()[0].fileName, "Untitled.ant");
    EXPECT_EQ(user.fileRequests()[0].filter, "All Files (*.*)|*.*|Antenna Files(*.ant)|*.ant");
    EXPECT_TRUE(user.fileRequests()[0].flags & ui::cdlOFNOverwritePrompt);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("list.ant"))));
    EXPECT_EQ(active()->windowTitle(), path(QStringLiteral("list.ant")));
}

TEST_F(AntennaDocument, ARefusedSaveSaysWhyAndKeepsTheDocumentModified)
{
    start();
    ostrane::frmDocument& doc = *active();
    doc.Local_Antenna_Header()[1].Name = QStringLiteral("Horn");
    // The names differ only in case and still count as the same; the message quotes the second
    // spelling, "horn".
    doc.Local_Antenna_Header()[2].Name = QStringLiteral("horn");
    // Set by hand, since the names were written straight into the headers and not through the
    // dialog, whose OK marks a change.
    frame->documentSlots().state(1).Modified = true;
    const QString target = path(QStringLiteral("twice.ant"));
    user.queueFiles({target}, 2);
    triggerMenu("mnuFileSave");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(
        user.messages()[0].text, "Error saving " + target + "\r\nAntennas 1 and 2: the same name \"horn\".");
    EXPECT_EQ(user.messages()[0].icon, ui::vbCritical);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(frame->documentSlots().state(1).Modified);
    EXPECT_EQ(doc.windowTitle(), "Untitled 1");
}

TEST_F(AntennaDocument, OpeningAFileShowsItsAntennasAndAnUnreadableOneSaysSo)
{
    start();
    const QString list = path(QStringLiteral("one.ant"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Biconical]\r\nDescription=Wide\r\n");
    file.close();
    user.queueFiles({list}, 2);
    triggerMenu("mnuFileOpen");
    EXPECT_EQ(active()->grid().cells().textMatrix(1, 1), "Biconical");
    // Descriptions are padded with blanks to 70 characters: 4 for "Wide" and 66 more.
    EXPECT_EQ(active()->grid().cells().textMatrix(1, 2), "Wide" + testsupport::blanks(66));
    EXPECT_FALSE(frame->documentSlots().state(1).Modified);

    // A folder under a list's name exists but cannot be read as a file, which gives a loading
    // failure without relying on permissions.
    const QString folder = path(QStringLiteral("folder.ant"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(active()->load(folder));
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().constLast().text, "Error loading " + folder);
}

using AntennaGainsKept = OstraneFrame;

// The "Gain_<i>" values of a section of an antenna list, by point.
QMap<int, double> gainsIn(const QString& list, const QString& section)
{
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<int, double> gains;
    bool inSection = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // trimmed() drops the carriage return that splitting at the line feed leaves behind, so a
        // heading can be compared whole: [Dipole 2] is not taken for [Dipole].
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'['))
            inSection = line == u'[' + section + u']';
        else if (inSection && line.startsWith(QStringLiteral("Gain_")))
            gains.insert(line.section(u'=', 0, 0).mid(5).toInt(), line.section(u'=', 1).trimmed().toDouble());
    }
    return gains;
}

TEST_F(AntennaGainsKept, SaveAsWritesTheGainsOfAntennasNeverOpened)
{
    // Factors tied to the gains by AF = 20 log10(f) - 29.78 - G at 10, 100 and 1000 MHz.
    const QString list = path(QStringLiteral("three.ant"));
    // The first Yagi point checks as 20 - 29.78 - 6.5 = -16.28, and the Dipole's as 40 - 29.78 -
    // 2.15 = 8.07.
    ASSERT_TRUE(testsupport::writeFileBytes(list,
        "[Yagi]\r\nDescription=Six elements\r\n"
        "Frequency_1= 10\r\nFactor_1=-16.28\r\nGain_1= 6.5\r\n"
        "Frequency_2= 100\r\nFactor_2= 2.22\r\nGain_2= 8\r\n"
        "Frequency_3= 1000\r\nFactor_3= 20.72\r\nGain_3= 9.5\r\n"
        "[Dipole]\r\nDescription=Half wave\r\n"
        "Frequency_1= 100\r\nFactor_1= 8.07\r\nGain_1= 2.15\r\n"
        "[Omni]\r\nDescription=Mast top\r\n"
        "Frequency_1= 1000\r\nFactor_1= 27.22\r\nGain_1= 3\r\n"));
    start();
    user.queueFiles({list}, 2);
    triggerMenu("mnuFileOpen");
    ostrane::frmDocument& doc = *active();
    // Pins the order of the file, so that the edit below opens Dipole and leaves Yagi and Omni
    // unopened.
    ASSERT_EQ(doc.grid().cells().textMatrix(2, 1), "Dipole");

    doc.grid().cells().setRow(2);
    whenModal<ostrane::frmAntennaFactor>([&](ostrane::frmAntennaFactor& dialog) {
        dialog.findChild<QLineEdit*>("txtName")->setText(QStringLiteral("Dipole 2"));
        click(dialog, "CmdOK");
    });
    click(doc, "CmdEditAntenna");
    const QString saved = path(QStringLiteral("saved.ant"));
    user.queueFiles({saved}, 2);
    triggerMenu("mnuFileSaveAs");

    const QMap<int, double> yagi = gainsIn(saved, QStringLiteral("Yagi"));
    EXPECT_NEAR(yagi.value(1), 6.5, 1e-9);
    EXPECT_NEAR(yagi.value(2), 8, 1e-9);
    EXPECT_NEAR(yagi.value(3), 9.5, 1e-9);
    // The default -1 tells a missing key from a stored 0: the saved list must hold Gain_4 with the
    // value 0.
    EXPECT_EQ(yagi.value(4, -1), 0) << "a point without a frequency has no gain";
    EXPECT_NEAR(gainsIn(saved, QStringLiteral("Omni")).value(1), 3, 1e-9);
    EXPECT_NEAR(gainsIn(saved, QStringLiteral("Dipole 2")).value(1), 2.15, 1e-9) << "the edited antenna too";
}

using EditFactorsOverEveryCell = OstraneFrame;

// With every cell selected (Ctrl+A) a typed gain is checked on its own row: taken without a
// word, its factor computed, the titles left alone and the point saved.
TEST_F(EditFactorsOverEveryCell, ATypedGainIsTakenAndSavedWithoutAMessage)
{
    start();
    ostrane::frmDocument& doc = *active();
    QStringList shown;
    whenModal<ostrane::frmAntennaFactor>([&](ostrane::frmAntennaFactor& dialog) {
        grid::GridView& view = dialog.grid();
        // The frequency goes in first because the factor depends on it: 20 log10(100) - 29.78 + 2
        // = 12.22.
        editortests::typeIntoCell(view, 1, 1, QStringLiteral("100"));
        view.cells().select(1, 2, 1, 2);
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        editortests::typeIntoCurrentCell(view, QStringLiteral("-2"));
        const grid::GridModel& cells = view.cells();
        // Read before CmdOK closes the dialog; the two titles show whether typing with the title
        // row selected overwrote them.
        shown = {
            cells.textMatrix(0, 1), cells.textMatrix(0, 2), cells.textMatrix(1, 2), cells.textMatrix(1, 3)};
        click(dialog, "CmdOK");
    });
    click(doc, "CmdEditAntenna");
    // The text after << is evaluated only when the check fails, so first() is not called on an
    // empty list.
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().first().text.toStdString();
    EXPECT_EQ(shown, (QStringList {"Frequency (MHz)", "Antenna Gain (dBi)", "-2", "12.22"}));

    const QString saved = path(QStringLiteral("saved.ant"));
    user.queueFiles({saved}, 2);
    triggerMenu("mnuFileSaveAs");
    const QByteArray bytes = testsupport::fileBytes(saved);
    // The antenna was given no name, so its section is expected as Empty_1, and its empty
    // description is written as 70 blanks.
    EXPECT_TRUE(bytes.contains("[Empty_1]\r\nDescription=" + QByteArray(70, ' ')
        + "\r\nFrequency_1= 100\r\nFactor_1= 12.22\r\nGain_1=-2\r\n"))
        << bytes.left(400).toStdString();
}

using ChildWindowsInside = OstraneFrame;

TEST_F(ChildWindowsInside, TheAntennaListOpensAtItsDesignedSizeTitleBarIncluded)
{
    start();
    // Adds what the frame takes around the viewport, making the viewport itself 1280 by 900: a
    // 1300 x 980 frame with a 1290 x 920 viewport becomes 1290 x 960.
    frame->resize(frame->size() - frame->area().viewport()->size() + QSize(1280, 900));
    triggerMenu("mnuFileNew");
    // The window, frame and title bar included, is the designed size; the inside is what the
    // frame leaves.
    QMdiSubWindow* child = frame->area().activeSubWindow();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->frameGeometry().size(), ui::twipsSize(12140, 4850));
    EXPECT_GT(active()->y(), 0) << "the title bar stands above the inside";
    // Strictly less, because the window's frame also takes some height below the inside.
    EXPECT_LT(active()->height(), ui::twipsToPixels(4850) - active()->y());
    EXPECT_TRUE(frame->area().viewport()->rect().contains(child->geometry()));
    EXPECT_TRUE(frame->grab().save(QDir(testsupport::artifactsDir()).filePath("ostrane-document-open.png")));
}

using OversizedFiles = OstraneFrame;

TEST_F(OversizedFiles, AFiftyMegabyteAntennaListIsRefusedAtOnceAndTheNextListOpens)
{
    start();
    const QString huge = path(QStringLiteral("huge.ant"));
    ASSERT_TRUE(testsupport::writeRepeatedLines(
        huge, "[File Information]\r\nModel=S331\r\n", "[Horn]\r\nFrequency_1= 1000\r\n", 50));
    user.queueFiles({huge}, 2);
    triggerMenu("mnuFileOpen");
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text,
        "Error loading " + huge
            + "\r\nThe file is too large: 50.0 MB, where a file of its kind is at most 1.0 MB.");

    // The refusal must leave the editor usable: the next list loads, and the message count stays
    // at 1.
    const QString list = path(QStringLiteral("next.ant"));
    ASSERT_TRUE(testsupport::writeFileBytes(list, "[Biconical]\r\nDescription=Wide\r\n"));
    user.queueFiles({list}, 2);
    triggerMenu("mnuFileOpen");
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->grid().cells().textMatrix(1, 1), "Biconical");
    EXPECT_EQ(user.messages().size(), 1);
}

} // namespace
