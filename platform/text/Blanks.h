#pragma once

#include <QChar>
#include <QStringView>

// Blanks are spaces and tabs: what the file formats trim around names, values and numbers.
namespace text {

bool isBlank(QChar c);
QStringView trimBlanks(QStringView text);

} // namespace text
