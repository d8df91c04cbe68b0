#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

class HelpViewer;

// What the program asks of its help: the contents page, the index at a partial key, or the
// page of a topic number.
struct HelpRequest
{
    enum class Page
    {
        Contents,
        Search,
        Topic
    };
    Page page = Page::Contents;
    QString partialKey;
    qint32 topic = 0;

    static HelpRequest contents() { return {}; }
    static HelpRequest search(const QString& partialKey) { return {Page::Search, partialKey, 0}; }
    static HelpRequest topicPage(qint32 topic) { return {Page::Topic, {}, topic}; }
};

// The compiled help that a program's help file name stands for: the .qch of the same base name
// in the same folder ("…/kvtl32.hlp" is read from "…/kvtl32.qch").
QString CompiledHelpFile(const QString& helpFile);

// Shows the help window of the help file at the requested page; the window is made once per
// file and reused. A compiled help file that is missing or cannot be read is reported as
// "Unable to open the help file <file>." in a message box titled title (the program's name when
// empty), and nothing else happens; returns whether the help is shown.
bool ShowHelp(const QString& helpFile, const HelpRequest& request, const QString& title = {});

// The help window already made for the help file, else nullptr.
HelpViewer* ShownHelp(const QString& helpFile);

// F1 pressed in the window, or in any child of it that leaves the key alone, runs show: the
// platform's help key of a window with a help topic.
void ConnectHelpKey(QWidget* window, std::function<void()> show);

} // namespace ui
