#include "ProgramHelp.h"

#include "HelpViewer.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {
namespace {

// One help window per help file for the life of the program: a window the user closed is shown
// again as it was left.
QHash<QString, QPointer<HelpViewer>>& viewers()
{
    static QHash<QString, QPointer<HelpViewer>> made;
    return made;
}

// Catches F1 on its window, where a child's unused key ends up too.
class HelpKey : public QObject
{
public:
    HelpKey(QWidget* window, std::function<void()> show)
        : QObject(window)
        , show_(std::move(show))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                show_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> show_;
};

// The windows go with the application, before the help engines' databases and threads would
// outlive it.
void closeViewers()
{
    for (const QPointer<HelpViewer>& viewer : std::as_const(viewers()))
        delete viewer.data();
    viewers().clear();
}

} // namespace

QString CompiledHelpFile(const QString& helpFile)
{
    const QFileInfo file(helpFile);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".qch"));
}

bool ShowHelp(const QString& helpFile, const HelpRequest& request, const QString& title)
{
    const QString compiled = CompiledHelpFile(helpFile);
    HelpViewer* viewer = viewers().value(compiled);
    if (!viewer) {
        std::unique_ptr<HelpViewer> opened = HelpViewer::open(compiled);
        if (!opened) {
            MsgBox(QStringLiteral("Unable to open the help file ") + compiled + QStringLiteral("."), vbOKOnly,
                title);
            return false;
        }
        opened->setAttribute(Qt::WA_QuitOnClose, false);
        if (viewers().isEmpty())
            qAddPostRoutine(closeViewers);
        viewer = opened.release();
        viewers().insert(compiled, viewer);
    }
    switch (request.page) {
    case HelpRequest::Page::Contents:
        viewer->showContents();
        break;
    case HelpRequest::Page::Search:
        viewer->showIndex(request.partialKey);
        break;
    case HelpRequest::Page::Topic:
        viewer->showTopic(request.topic);
        break;
    }
    return true;
}

HelpViewer* ShownHelp(const QString& helpFile)
{
    return viewers().value(CompiledHelpFile(helpFile));
}

void ConnectHelpKey(QWidget* window, std::function<void()> show)
{
    new HelpKey(window, std::move(show));
}

} // namespace ui
