#pragma once

#include <QString>

namespace testsupport {

// The address of the page that the help window of the help file shows; empty while no such
// window is shown.
QString shownHelpPage(const QString& helpFile);
// Closes the help window of the help file, when there is one.
void closeHelp(const QString& helpFile);
// Saves the shown help window of the help file under build/artifacts once its contents are read.
void keepHelpPicture(const QString& helpFile, const char* picture);

} // namespace testsupport
