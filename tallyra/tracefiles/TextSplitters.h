#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// Splitting the lines of the plain-text trace files and of typed lists.
namespace File_IO {

// The pieces of text between occurrences of the delimiter (case-sensitive): the first piece
// as it stands, every later one trimmed; a text ending with the delimiter gives an empty last
// piece. An empty delimiter gives one empty piece per character. At most places pieces; an
// empty text gives none.
QStringList Split_Text(QStringView text, QStringView delimiter, int places);

// The n-th piece, counted from 1; empty where there is none.
QString part(const QStringList& parts, int n);

// The number of a text as the plain-text files hold it: blanks, tabs and line feeds anywhere
// are ignored, a text without a leading number gives 0; nullopt beyond a double's range.
std::optional<double> numberOfText(QStringView text);

// The same held in single precision; nullopt beyond a float's range.
std::optional<float> singleOfText(QStringView text);

// Up to six comma-separated single-precision numbers; the ones missing stay 0, and all six are
// 0 when one of them is out of range.
std::array<float, 6> Read_Six_Numbers(QStringView line);

// The numbers before and after the first comma (the second 0 without a comma); both 0 when
// one is out of range.
std::pair<float, float> Split_Number_Pair(QStringView text);

} // namespace File_IO
