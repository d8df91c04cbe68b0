#include "ListEditorColumns.h"

#include <gtest/gtest.h>

namespace {

using editorcolumns::Editor;
using editorcolumns::TypedCell;

// A column of a list editor's grid: a column of numbers with a number in the file's form and the
// text the file keeps of it, or a column of free text with a text that reads as a number.
struct Column
{
    Editor editor;
    int col;
    bool numbers;
    const char* sample;
    const char* stored;
};

const QList<Column> Columns {
    {Editor::CableCurrent, 1, false, "7.5", "7.5"},
    {Editor::CableCurrent, 2, true, "0.66", " .66"},
    {Editor::CableCurrent, 3, true, "1000.5", " 1000.5"},
    {Editor::CableCurrent, 4, true, "0.25", "0.25"},
    {Editor::CableCurrent, 5, true, "1500.5", "1500.5"},
    {Editor::CableCurrent, 6, true, "0.35", "0.35"},
    {Editor::CableCurrent, 7, true, "2000.5", "2000.5"},
    {Editor::CableCurrent, 8, true, "0.45", "0.45"},
    // The current layout keeps no description in its file: the cell alone shows it.
    {Editor::CableCurrent, 9, false, "2.5", "2.5"},
    {Editor::CableOld, 1, false, "7.5", "7.5"},
    {Editor::CableOld, 2, true, "0.66", " .66"},
    {Editor::CableOld, 3, true, "0.25", " .25"},
    {Editor::CableOld, 4, true, "1000.5", "1000.5"},
    {Editor::CableOld, 5, false, "2.5", "2.5"},
    {Editor::Waveguide, 1, false, "7.5", "7.5"},
    {Editor::Waveguide, 2, true, "6.557", " 6.557"},
    {Editor::Waveguide, 3, true, "0.11", " .11"},
    {Editor::Waveguide, 4, false, "10.5", "10.5"},
    {Editor::Waveguide, 5, false, "2.5", "2.5"},
    {Editor::AntennaPoints, 1, true, "7.5", " 7.5"},
    {Editor::AntennaPoints, 2, true, "2.5", " 2.5"},
};

QString withComma(const char* text)
{
    return QString::fromLatin1(text).replace(u'.', u',');
}

// The name the first row needs to be a list entry, where the name is not what is typed.
std::optional<TypedCell> rowName(Editor editor, int col)
{
    if (editor == Editor::AntennaPoints || col == 1)
        return std::nullopt;
    const QString name = editor == Editor::Waveguide ? QStringLiteral("WR90") : QStringLiteral("RG58");
    return TypedCell {1, name, name, name};
}

struct ColumnCase
{
    Editor editor;
    const char* locale;
    TypedCell cell;
};

// Each number in the file's form under both locales and in the comma form where the user writes
// it; each free text in both forms under both locales.
std::vector<ColumnCase> columnCases()
{
    std::vector<ColumnCase> cases;
    for (const Column& column : Columns) {
        const QString sample = QString::fromLatin1(column.sample);
        const QString stored = QString::fromLatin1(column.stored);
        if (column.numbers) {
            cases.push_back({column.editor, "C", {column.col, sample, sample, stored}});
            cases.push_back({column.editor, "de_DE", {column.col, sample, withComma(column.sample), stored}});
            cases.push_back({column.editor, "de_DE",
                {column.col, withComma(column.sample), withComma(column.sample), stored}});
            continue;
        }
        for (const char* locale : {"C", "de_DE"}) {
            for (const QString& text : {sample, withComma(column.sample)})
                cases.push_back({column.editor, locale, {column.col, text, text, text}});
        }
    }
    return cases;
}

void PrintTo(const ColumnCase& column, std::ostream* os)
{
    *os << editorcolumns::editorName(column.editor) << " column " << column.cell.col << " under "
        << column.locale << ": " << column.cell.typed.toStdString();
}

std::string caseName(const testing::TestParamInfo<ColumnCase>& info)
{
    QString typed = info.param.cell.typed;
    typed.replace(u'.', QStringLiteral("point")).replace(u',', QStringLiteral("comma"));
    return editorcolumns::editorName(info.param.editor) + "_col" + std::to_string(info.param.cell.col) + "_"
        + info.param.locale + "_" + typed.toStdString();
}

class GridColumnTable : public editorcolumns::ListEditorColumns,
                        public testing::WithParamInterface<ColumnCase>
{
};

// A column of numbers shows the number in the user's form and the file keeps it in its own; a
// column of free text shows and keeps the text as typed.
TEST_P(GridColumnTable, TheFileKeepsWhatTheColumnHolds)
{
    const ColumnCase& column = GetParam();
    start(column.editor, column.locale);
    QList<TypedCell> row;
    if (const auto name = rowName(column.editor, column.cell.col))
        row.append(*name);
    row.append(column.cell);
    expectRowKept(row);
}

INSTANTIATE_TEST_SUITE_P(Columns, GridColumnTable, testing::ValuesIn(columnCases()), caseName);

struct EditorCase
{
    Editor editor;
    const char* locale;
};

void PrintTo(const EditorCase& editor, std::ostream* os)
{
    *os << editorcolumns::editorName(editor.editor) << " under " << editor.locale;
}

class FreeTextKeptAnyLocale : public editorcolumns::ListEditorColumns,
                              public testing::WithParamInterface<EditorCase>
{
};

// A name, a span and a description that read as numbers are kept as typed beside a number typed
// with ".", which shows in the user's form and is saved in the file's.
TEST_P(FreeTextKeptAnyLocale, NamesSpansAndDescriptionsAreSavedAsTyped)
{
    const EditorCase& editor = GetParam();
    start(editor.editor, editor.locale);
    QList<TypedCell> row;
    bool numberTyped = false;
    for (const Column& column : Columns) {
        if (column.editor != editor.editor || (column.numbers && numberTyped))
            continue;
        numberTyped = numberTyped || column.numbers;
        const QString sample = QString::fromLatin1(column.sample);
        const QString shown = column.numbers && QLatin1String(editor.locale) == QLatin1String("de_DE")
            ? withComma(column.sample)
            : sample;
        row.append({column.col, sample, shown, QString::fromLatin1(column.stored)});
    }
    expectRowKept(row);
    screenshot(QStringLiteral("free-text-%1-%2")
                   .arg(QString::fromStdString(editorcolumns::editorName(editor.editor)),
                       QLatin1String(editor.locale)));
}

INSTANTIATE_TEST_SUITE_P(Editors, FreeTextKeptAnyLocale,
    testing::Values(EditorCase {Editor::CableCurrent, "C"}, EditorCase {Editor::CableCurrent, "de_DE"},
        EditorCase {Editor::CableOld, "C"}, EditorCase {Editor::CableOld, "de_DE"},
        EditorCase {Editor::Waveguide, "C"}, EditorCase {Editor::Waveguide, "de_DE"}),
    [](const auto& info) { return editorcolumns::editorName(info.param.editor) + "_" + info.param.locale; });

} // namespace
