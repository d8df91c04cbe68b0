#include "ShownFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QTimer>
#include <QtUiService.h>

namespace testsupport {

namespace {

// The real file and folder dialogs, the scripted user answering the rest.
class RealFileDialogs : public ui::QtUiService
{
public:
    ui::ScriptedUi* user = nullptr;

    int messageBox(const ui::ShownMessage& message) override { return user->messageBox(message); }
    void beep() override { user->beep(); }
    ui::PrinterSetupResult showPrinterSetup(const ui::PrinterSetupRequest& request) override
    {
        return user->showPrinterSetup(request);
    }
    std::optional<QString> inputBox(const ui::InputBoxRequest& request) override
    {
        return user->inputBox(request);
    }
};

// The descriptions of the filters of the program's "description|pattern|..." list.
QStringList descriptionsOf(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList descriptions;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        descriptions << parts[i];
    return descriptions;
}

} // namespace

void PrintTo(const ShownFileDialog& shown, std::ostream* os)
{
    *os << '"' << shown.caption.toStdString() << "\" in " << shown.folder.toStdString() << ", "
        << shown.filters.size() << " filters";
}

QList<ShownFileDialog> fileDialogsShownBy(ui::ScriptedUi& user, const std::function<void()>& command)
{
    // The folder each kept dialog was left in, for as long as it lives; a new dialog starts where
    // the last one shown was left.
    static QHash<const QFileDialog*, QString> leftIn;
    static QString lastLeftIn;
    QList<ShownFileDialog> shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        const QString folder = QDir(dialog->directory()).absolutePath();
        if (!leftIn.contains(dialog))
            QObject::connect(dialog, &QObject::destroyed, [dialog] { leftIn.remove(dialog); });
        const QString before = leftIn.value(dialog, lastLeftIn.isEmpty() ? QDir::currentPath() : lastLeftIn);
        shown.append({dialog->windowTitle(), folder, before, dialog->nameFilters(),
            dialog->selectedNameFilter(), dialog->grab()});
        leftIn.insert(dialog, folder);
        lastLeftIn = folder;
        dialog->reject();
    });
    poll.start(10);
    static RealFileDialogs real;
    real.user = &user;
    ui::setUiService(&real);
    command();
    ui::setUiService(&user);
    return shown;
}

QStringList differences(const ShownFileDialog& shown, const ExpectedFileDialog& expected)
{
    QStringList found;
    if (shown.caption != expected.caption)
        found << QStringLiteral("caption \"%1\", not \"%2\"").arg(shown.caption, expected.caption);
    if (shown.folder != QDir(expected.folder).absolutePath())
        found << QStringLiteral("folder %1, not %2").arg(shown.folder, QDir(expected.folder).absolutePath());
    // A filter is shown as its description followed by its patterns.
    const QStringList descriptions = descriptionsOf(expected.filter);
    bool sameFilters = expected.filter.isEmpty() || shown.filters.size() == descriptions.size();
    for (qsizetype i = 0; sameFilters && i < descriptions.size(); ++i)
        sameFilters = shown.filters[i].startsWith(descriptions[i] + QStringLiteral(" ("));
    if (!sameFilters)
        found << QStringLiteral("filters %1, not %2").arg(shown.filters.join(u'|'), descriptions.join(u'|'));
    // With the patterns hidden, Qt names the chosen filter by its description alone.
    const QString chosen = descriptions.value(expected.filterIndex - 1).simplified();
    if (expected.filterIndex > 0 && sameFilters && shown.selectedFilter != chosen
        && shown.selectedFilter != shown.filters.value(expected.filterIndex - 1))
        found << QStringLiteral("filter \"%1\" chosen, not number %2")
                     .arg(shown.selectedFilter)
                     .arg(expected.filterIndex);
    return found;
}

} // namespace testsupport
