#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <EditorFrame.h>
#include <RegionalNumbers.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The list editors' grids a user types into, each in the editor's own window: the cable list in
// both layouts, the waveguide list and the antenna's points in Edit Factors.
namespace editorcolumns {

enum class Editor
{
    CableCurrent,
    CableOld,
    Waveguide,
    AntennaPoints
};

std::string editorName(Editor editor);

// Column col of the editor's grid receives typed; the cell shows shown and the saved file keeps
// stored under the column's key (the section's name for the name column).
struct TypedCell
{
    int col;
    QString typed;
    QString shown;
    QString stored;
};

// One editor in a frame of its own under a locale, with its own settings folder and a scripted
// user: cells typed into the first row, then saved through File > Save As.
class ListEditorColumns : public ::testing::Test
{
protected:
    void TearDown() override;

    void start(Editor editor, const char* locale);
    // Types the cells into the first row (the antenna's first point) as a user does, then expects
    // each to show its shown text, the list saved through File > Save As to be the whole file the
    // editor writes for that row's stored texts, and no message on the way.
    void expectRowKept(const QList<TypedCell>& cells);
    // The grid's window with the typed row in view, as a PNG under the artifacts.
    void screenshot(const QString& name);
    // The list saved through File > Save As; nothing when no file was written.
    std::optional<QByteArray> savedAs();

private:
    // The texts the cells show once typed, by column.
    QMap<int, QString> typeRow(const QList<TypedCell>& cells);
    QByteArray expectedFile(const QMap<int, QString>& stored) const;

    Editor editor_ = Editor::CableCurrent;
    std::unique_ptr<regionalnumbers::LocaleScope> locale_;
    testsupport::ScopedConfigHome config;
    QTemporaryDir files;

protected:
    ui::ScriptedUi user;
    std::unique_ptr<editorframe::EditorFrame> frame;
};

} // namespace editorcolumns
