#pragma once

#include "FileDialog.h"
#include "InputBox.h"
#include "PrinterSetup.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// A message box as the program asks for it: the style word split into its parts.
struct ShownMessage
{
    QString text;
    int buttons = 0; // vbOKOnly .. vbRetryCancel
    int icon = 0; // vbNoIcon, vbCritical .. vbInformation
    int defaultButton = 0; // vbDefaultButton1 .. vbDefaultButton3
    QString title; // the title shown: the application's display name when none was given
    bool foreground = false; // vbMsgBoxSetForeground was given
    QStringList list; // lines shown below the text in a scrolled list of their own
};

// What MsgBox, ShowOpen and ShowSave call: the real Qt dialogs by default, a script in tests.
class UiService
{
public:
    virtual ~UiService() = default;

    // Returns the answer code of the button chosen.
    virtual int messageBox(const ShownMessage& message) = 0;
    virtual FileDialogResult showOpen(const FileDialogRequest& request) = 0;
    virtual FileDialogResult showSave(const FileDialogRequest& request) = 0;
    // The chosen folder, "" for a cancel; a service without a folder browser cancels.
    virtual QString showFolder(const FolderDialogRequest& request);
    // The system beep.
    virtual void beep();
    // The printer set-up dialog; a service without one cancels.
    virtual PrinterSetupResult showPrinterSetup(const PrinterSetupRequest& request);
    // The text typed into an input box, nullopt for a cancel; a service without one cancels.
    virtual std::optional<QString> inputBox(const InputBoxRequest& request);
};

UiService& uiService();

// Makes the given service current; nullptr restores the real Qt dialogs. The caller keeps
// ownership.
void setUiService(UiService* service);

// Sounds the system beep through the current service.
void Beep();

// A scripted user for tests: answers from queues and records everything it was shown.
// Message boxes and file dialogs take from separate queues, in order. An unscripted message
// box answers its default button and is still recorded; an unscripted file dialog is
// cancelled.
class ScriptedUi : public UiService
{
public:
    // Makes itself the current service for its lifetime.
    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    void queueAnswer(int code);
    void queueFiles(QStringList files, int filterIndex = 1);
    void queueCancel();
    // The dialog fails with the code (cdlInvalidFileName, for instance) instead of showing.
    void queueError(int code);
    // The next folder browser answers the folder; "" cancels it. An unscripted one cancels.
    void queueFolder(QString folder);
    // The next printer set-up answers these choices; an unscripted one is cancelled.
    void queuePrinterSetup(PrinterSetupChoice choice);
    void queuePrinterSetupCancel();
    // The next input box answers the text, or is cancelled; an unscripted one is cancelled.
    void queueInput(QString text);
    void queueInputCancel();

    const QList<ShownMessage>& messages() const { return messages_; }
    const QList<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    const QList<FolderDialogRequest>& folderRequests() const { return folderRequests_; }
    const QList<PrinterSetupRequest>& printerSetupRequests() const { return printerSetupRequests_; }
    const QList<InputBoxRequest>& inputRequests() const { return inputRequests_; }
    // Forgets the messages, dialogs and input boxes shown so far; what is queued stays.
    void forgetShown();

    int messageBox(const ShownMessage& message) override;
    FileDialogResult showOpen(const FileDialogRequest& request) override;
    FileDialogResult showSave(const FileDialogRequest& request) override;
    QString showFolder(const FolderDialogRequest& request) override;
    // Counts the beeps instead of sounding them.
    void beep() override;
    int beeps() const { return beeps_; }
    PrinterSetupResult showPrinterSetup(const PrinterSetupRequest& request) override;
    std::optional<QString> inputBox(const InputBoxRequest& request) override;

private:
    FileDialogResult nextFileAnswer(const FileDialogRequest& request);

    QList<int> answers_;
    QList<FileDialogResult> fileAnswers_;
    QList<ShownMessage> messages_;
    QList<FileDialogRequest> fileRequests_;
    QList<QString> folderAnswers_;
    QList<FolderDialogRequest> folderRequests_;
    int beeps_ = 0;
    QList<PrinterSetupResult> printerSetupAnswers_;
    QList<PrinterSetupRequest> printerSetupRequests_;
    QList<std::optional<QString>> inputAnswers_;
    QList<InputBoxRequest> inputRequests_;
};

} // namespace ui
