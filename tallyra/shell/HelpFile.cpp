/*
 * Turns help requests into calls of the help window, looking up the help file anew for each, so a
 * changed path takes effect at the next request.
 */
#include "HelpFile.h"

#include "App_Main.h"

#include <QDir>

#include <ProgramHelp.h>

namespace HelpFile {
namespace {

QString& chosen()
{
    static QString file;
    return file;
}

} // namespace

QString path()
{
    // Empty means none was set, so setPath with an empty string brings the default back.
    if (!chosen().isEmpty())
        return chosen();
    return QDir(App_Main::ProgramFolder()).filePath(QStringLiteral("kvtl32.hlp"));
}

void setPath(const QString& file)
{
    chosen() = file;
}

bool show(qint32 topic)
{
    return ui::ShowHelp(path(), topic == 0 ? ui::HelpRequest::contents() : ui::HelpRequest::topicPage(topic));
}

bool search(const QString& partialKey)
{
    return ui::ShowHelp(path(), ui::HelpRequest::search(partialKey));
}

} // namespace HelpFile
