/*
 * Stands in for the user: tests queue answers beforehand, and each dialog call records its
 * request, then takes the oldest answer from the queue of its kind. An empty queue yields the
 * default button for a message box and a cancel for the other dialogs. Construction installs the
 * object as the current service, so code that asks through uiService() reaches it without change.
 */
#include "MessageBoxButtons.h"
#include "UiService.h"

namespace ui {

ScriptedUi::ScriptedUi()
{
    setUiService(this);
}

ScriptedUi::~ScriptedUi()
{
    // Goes back to the real dialogs, not to a service that was current before this one.
    setUiService(nullptr);
}

void ScriptedUi::queueAnswer(int code)
{
    answers_.append(code);
}

void ScriptedUi::queueFiles(QStringList files, int filterIndex)
{
    FileDialogResult answer;
    answer.cancelled = false;
    answer.files = std::move(files);
    answer.filterIndex = filterIndex;
    fileAnswers_.append(answer);
}

void ScriptedUi::queueCancel()
{
    fileAnswers_.append(FileDialogResult {});
}

void ScriptedUi::queueError(int code)
{
    FileDialogResult answer;
    // Only the code is set; the other fields keep the defaults that queueCancel also uses.
    answer.error = code;
    fileAnswers_.append(answer);
}

void ScriptedUi::queueFolder(QString folder)
{
    folderAnswers_.append(std::move(folder));
}

void ScriptedUi::beep()
{
    ++beeps_;
}

void ScriptedUi::queuePrinterSetup(PrinterSetupChoice choice)
{
    printerSetupAnswers_.append({false, std::move(choice)});
}

void ScriptedUi::queuePrinterSetupCancel()
{
    printerSetupAnswers_.append(PrinterSetupResult {});
}

int ScriptedUi::messageBox(const ShownMessage& message)
{
    messages_.append(message);
    if (answers_.isEmpty())
        return defaultAnswer(message.buttons, message.defaultButton);
    // The queued code is returned as it is, without a check that the box has such a button.
    return answers_.takeFirst();
}

FileDialogResult ScriptedUi::showOpen(const FileDialogRequest& request)
{
    // Open and save dialogs share one queue, so answers must be queued in the order in which the
    // dialogs appear, whichever kind they are.
    return nextFileAnswer(request);
}

FileDialogResult ScriptedUi::showSave(const FileDialogRequest& request)
{
    return nextFileAnswer(request);
}

QString ScriptedUi::showFolder(const FolderDialogRequest& request)
{
    folderRequests_.append(request);
    return folderAnswers_.isEmpty() ? QString() : folderAnswers_.takeFirst();
}

PrinterSetupResult ScriptedUi::showPrinterSetup(const PrinterSetupRequest& request)
{
    printerSetupRequests_.append(request);
    return printerSetupAnswers_.isEmpty() ? PrinterSetupResult {} : printerSetupAnswers_.takeFirst();
}

void ScriptedUi::queueInput(QString text)
{
    inputAnswers_.append(std::move(text));
}

void ScriptedUi::queueInputCancel()
{
    // A cancel is nullopt, which stays distinct from a queued empty text.
    inputAnswers_.append(std::nullopt);
}

std::optional<QString> ScriptedUi::inputBox(const InputBoxRequest& request)
{
    inputRequests_.append(request);
    return inputAnswers_.isEmpty() ? std::nullopt : inputAnswers_.takeFirst();
}

// The beep count is kept as well as the queues.
void ScriptedUi::forgetShown()
{
    messages_.clear();
    fileRequests_.clear();
    folderRequests_.clear();
    printerSetupRequests_.clear();
    inputRequests_.clear();
}

FileDialogResult ScriptedUi::nextFileAnswer(const FileDialogRequest& request)
{
    fileRequests_.append(request);
    if (fileAnswers_.isEmpty()) {
        FileDialogResult cancelled;
        // An unscripted cancel hands back the filter the caller asked for; one from queueCancel
        // carries the default index instead.
        cancelled.filterIndex = request.filterIndex;
        return cancelled;
    }
    return fileAnswers_.takeFirst();
}

} // namespace ui
