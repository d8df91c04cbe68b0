/*
 * Drives a list editor's real window from typed cells to the saved bytes and compares them with a
 * file built here independently of the editor. start must run first, since it fixes the editor,
 * the locale and the frame that the other methods use. expectRowKept then types the row, saves it
 * and builds the expected file from the same cells' stored texts. The cable editors also depend on
 * process-wide globals, which start sets before it creates the frame.
 */
#include "ListEditorColumns.h"

#include "LeaveAnsweringNo.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <BrevikProfile.h>
#include <CableGlobals.h>
#include <EditorDocument.h>
#include <EditorInstrument.h>
#include <GridTyping.h>
#include <GridView.h>
#include <MessageBox.h>
#include <OstraneProfile.h>
#include <WaveguideProfile.h>

namespace editorcolumns {

namespace {

// The name becomes the section header of the saved file, not a key, so listKeys starts at column
// 2.
constexpr int NameColumn = 1;
// These counts fix the shape of the expected antenna file: 10 sections of 1 + 60 * 3 = 181 lines,
// after two header lines.
constexpr int AntennaCount = 10;
constexpr int PointCount = 60;
constexpr int DescriptionLength = 70;

// The keys of the grid columns after the name, in file order, and the list's file type.
struct ListKeys
{
    QByteArray fileType;
    // QMap iterates by ascending column, and expectedFile relies on that to write the keys in file
    // order.
    QMap<int, QByteArray> keys;
};

// Gives empty keys for the antenna's points; expectedFile builds that file by antennaFile and does
// not come here for it.
ListKeys listKeys(Editor editor)
{
    switch (editor) {
    case Editor::CableCurrent:
        return {"COAX",
            {{2, "PropagationVelocity"}, {3, "Freq 1 (MHz)"}, {4, "Insert. Loss 1 (dB/m)"},
                {5, "Freq 2 (MHz)"}, {6, "Insert. Loss 2 (dB/m)"}, {7, "Freq 3 (MHz)"},
                {8, "Insert. Loss 3 (dB/m)"}, {9, "Description"}}};
    case Editor::CableOld:
        return {
            "COAX", {{2, "PropagationVelocity"}, {3, "InsertionLoss"}, {4, "Frequency"}, {5, "Description"}}};
    case Editor::Waveguide:
        return {"Waveguide",
            {{2, "DtfWgCutoffFreq"}, {3, "dtfWgInsertionLoss"}, {4, "Frequency"}, {5, "Description"}}};
    case Editor::AntennaPoints:
        break;
    }
    return {};
}

// The comparison is byte for byte, so the CR LF belongs to the expectation and stored texts must
// stay within Latin-1.
QByteArray line(const QByteArray& key, const QString& value)
{
    return key + '=' + value.toLatin1() + "\r\n";
}

// Ten antennas, the first point of the first one holding the stored frequency (column 1), gain
// (column 2) and factor (column 3).
QByteArray antennaFile(const QMap<int, QString>& stored)
{
    // An untouched value is a blank and a zero; a column of the first point that the test did not
    // type falls back to it too.
    const QString zero = QStringLiteral(" 0");
    QByteArray file = "[File Information]\r\nModel=VK5093E\r\n";
    for (int n = 1; n <= AntennaCount; ++n) {
        file += "[Empty_" + QByteArray::number(n) + "]\r\n";
        file += line("Description", testsupport::blanks(DescriptionLength));
        for (int i = 1; i <= PointCount; ++i) {
            const bool typed = n == 1 && i == 1;
            const QByteArray point = QByteArray::number(i);
            // The file puts the factor before the gain, although the gain's column 2 comes before
            // the factor's column 3.
            file += line("Frequency_" + point, typed ? stored.value(1, zero) : zero);
            file += line("Factor_" + point, typed ? stored.value(3, zero) : zero);
            file += line("Gain_" + point, typed ? stored.value(2, zero) : zero);
        }
    }
    return file;
}

} // namespace

std::string editorName(Editor editor)
{
    switch (editor) {
    case Editor::CableCurrent:
        return "CableCurrent";
    case Editor::CableOld:
        return "CableOld";
    case Editor::Waveguide:
        return "Waveguide";
    case Editor::AntennaPoints:
        return "AntennaPoints";
    }
    return {};
}

void ListEditorColumns::TearDown()
{
    // The window closes while the scripted user and the locale still exist, as closing may ask a
    // question; without a frame the call does nothing.
    editortests::leaveAnsweringNo(frame, user);
    brevik::Skip_Platform_Prompt = 0;
}

void ListEditorColumns::start(Editor editor, const char* locale)
{
    editor_ = editor;
    // The locale is in force before the frame is built, so the window is created and filled under
    // it.
    locale_ = std::make_unique<regionalnumbers::LocaleScope>(locale);
    const bool cable = editor == Editor::CableCurrent || editor == Editor::CableOld;
    if (cable) {
        // Both cable layouts run on one profile; this global is what tells them apart.
        brevik::Cable_Platform = editor == Editor::CableCurrent ? 2 : 1;
        brevik::Skip_Platform_Prompt = 1;
        brevik::Instrument_Family = 0;
        brevik::Convert_Mode = 0;
    }
    frame = std::make_unique<editorframe::EditorFrame>(cable ? brevik::brevikProfile()
            : editor == Editor::Waveguide                    ? waveguide::waveguideProfile()
                                                             : ostrane::ostraneProfile());
    frame->start();
    // A failed assertion leaves start only, so a test that must stop there has to check for the
    // fatal failure itself.
    ASSERT_TRUE(testsupport::waitFor([this] { return frame->isVisible(); }));
}

void ListEditorColumns::expectRowKept(const QList<TypedCell>& cells)
{
    const QMap<int, QString> shown = typeRow(cells);
    QMap<int, QString> stored;
    for (const TypedCell& cell : cells) {
        EXPECT_EQ(shown.value(cell.col), cell.shown) << "column " << cell.col;
        stored.insert(cell.col, cell.stored);
    }
    const std::optional<QByteArray> saved = savedAs();
    // Guards the dereference below, and prints the messages told so far, which may explain the
    // missing file.
    ASSERT_TRUE(saved) << "no file written: " << editortests::allMessages(user);
    EXPECT_EQ(*saved, expectedFile(stored));
    // Checked last, so that it covers messages from the typing as well as from the save.
    EXPECT_TRUE(user.messages().isEmpty()) << editortests::allMessages(user);
}

QMap<int, QString> ListEditorColumns::typeRow(const QList<TypedCell>& cells)
{
    // Each text is read as soon as its own cell is done, before the next cell is typed.
    QMap<int, QString> shown;
    const auto type = [&cells, &shown](grid::GridView& view) {
        for (const TypedCell& cell : cells) {
            editortests::typeIntoCell(view, 1, cell.col, cell.typed);
            shown.insert(cell.col, view.cells().textMatrix(1, cell.col));
        }
    };
    editorframe::EditorDocument* document = frame->activeDocument();
    if (editor_ != Editor::AntennaPoints) {
        type(document->grid());
        return shown;
    }
    // The antenna's points are typed in Edit Factors, which keeps them on OK.
    auto* editAntenna = document->findChild<QPushButton*>(QStringLiteral("CmdEditAntenna"));
    // The typing is passed as a callback that runs on the open dialog and ends with OK, so the
    // points are kept before the save.
    const bool shownDialog = testsupport::whileModalShown([editAntenna] { editAntenna->click(); },
        [&type](QWidget& dialog) {
            type(*dialog.findChild<grid::GridView*>(QStringLiteral("Grid")));
            dialog.findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
        });
    EXPECT_TRUE(shownDialog) << "Edit Factors did not open";
    return shown;
}

std::optional<QByteArray> ListEditorColumns::savedAs()
{
    const QString list = files.filePath(QStringLiteral("saved.lst"));
    // A file left by an earlier save in the same test would pass for this one's result.
    QFile::remove(list);
    user.queueFiles({list}, 2);
    QAction* saveAs = frame->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"));
    // ASSERT macros need a function returning void, hence the expectation followed by an early
    // return.
    EXPECT_NE(saveAs, nullptr);
    if (!saveAs)
        return std::nullopt;
    saveAs->trigger();
    if (!QFile::exists(list))
        return std::nullopt;
    return testsupport::fileBytes(list);
}

// For CableOld with stored texts "A" in column 1 and "80" in column 2, the file is the
// FileType=COAX header, [A], PropagationVelocity=80, then InsertionLoss=, Frequency= and
// Description= with nothing after the sign: a column not typed still has its line.
QByteArray ListEditorColumns::expectedFile(const QMap<int, QString>& stored) const
{
    if (editor_ == Editor::AntennaPoints)
        return antennaFile(stored);
    const ListKeys list = listKeys(editor_);
    QByteArray file = "[File Information]\r\n" + line("FileType", QString::fromLatin1(list.fileType));
    file += '[' + stored.value(NameColumn).toLatin1() + "]\r\n";
    for (auto key = list.keys.cbegin(); key != list.keys.cend(); ++key)
        file += line(key.value(), stored.value(key.key()));
    return file;
}

void ListEditorColumns::screenshot(const QString& name)
{
    frame->resize(1100, 500);
    editorframe::EditorDocument* document = frame->activeDocument();
    document->showMaximized();
    grid::GridView& view = document->grid();
    view.scrollTo(view.cells().index(1, 1));
    // The save returns false when the picture cannot be written, for instance because the folder
    // is missing.
    ASSERT_TRUE(
        frame->grab().save(QDir(testsupport::artifactsDir()).filePath(name + QStringLiteral(".png"))));
}

} // namespace editorcolumns
