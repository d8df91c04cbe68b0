#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace editorframe {

// One instrument transfer at a time: while a command that talks to the instrument runs, the
// commands that would start another, or close a document it works on, are refused with a
// message; a frame asked to close meanwhile closes once the command has returned.
class TransferGuard
{
public:
    explicit TransferGuard(QString programTitle);

    bool running() const { return running_; }
    // True, with a message, while a transfer runs.
    bool refuse() const;
    // True, with the message, when the running transfer works on the document.
    bool refuseClosing(const QWidget* document) const;
    bool involves(const QWidget* document) const;
    // The running command works on the document until it returns.
    void involve(QWidget& document);
    // The command is done with the document: it may close.
    void release(const QWidget& document);

    // Runs the command; true when the frame was asked to close meanwhile and is to close now.
    bool run(const std::function<void()>& command);
    void closeWhenDone() { closeAfter_ = true; }

private:
    QString programTitle_;
    bool running_ = false;
    bool closeAfter_ = false;
    QList<QPointer<QWidget>> documents_;
};

} // namespace editorframe
