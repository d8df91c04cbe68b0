#pragma once

#include <QIcon>
#include <QString>

// The pictures of the list editors' toolbar, drawn by the program: "New", "Open", "Save",
// "Print" (a printer with its page), "Calculator" (a pocket calculator's display and keys), "Cut", "Copy",
// "Paste", "Upload" (an arrow up out of the list into the instrument) and "Query" (an arrow down from the
// instrument into the list), and "Add" (a page with a plus: a new entry).
namespace frameglyphs {

QIcon picture(const QString& key);

} // namespace frameglyphs
