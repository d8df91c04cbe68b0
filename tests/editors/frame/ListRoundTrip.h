#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>

namespace editorframe {
class EditorFrame;
}
namespace ui {
class ScriptedUi;
}

// Lists opened and saved again through an editor's own commands, with no edit between.
namespace editortests {

// A case's test name with the locale it runs under ("velocity_four_de_DE").
template<typename Case>
std::string withLocale(const testing::TestParamInfo<std::tuple<Case, const char*>>& info)
{
    return std::string(std::get<0>(info.param).name) + '_' + std::get<1>(info.param);
}

// A number text in the tests' "." form as a cell shows it under the current locale.
QString shownDecimal(const QString& pointForm);

// Writes the list into the folder, opens it as File > Open does, then File > Save As to another
// file there, expecting no message: the saved file.
QByteArray openThenSaveAs(
    editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& folder, const QByteArray& list);
// The same: the value of the key in the section as the saved file holds it (nullopt when it has
// none).
std::optional<QString> openThenSaveAs(editorframe::EditorFrame& frame, ui::ScriptedUi& user,
    const QString& folder, const QByteArray& list, const QString& section, const QString& key);

} // namespace editortests
