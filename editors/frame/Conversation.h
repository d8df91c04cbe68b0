#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class frmInProgress;
enum class RecordsAfter;

namespace editorframe {

class EditorFrame;
class SerialComm;

// What one instrument conversation of a list editor's document differs in: its texts, the
// looks at the identification and the list step between the identification and leaving remote
// mode.
struct Conversation
{
    QString caption;
    QString listLabel;
    QString completed;
    QString failed;
    QString cancelled;
    std::function<void(const QString&)> say;
    // Asked before the port opens, on what the document alone tells; false ends the conversation
    // there, having said why, with nothing sent.
    std::function<bool()> beforeOpening;
    // Asked with whatever the identification brought, before the abort is looked at; false ends
    // the conversation, which has said why.
    std::function<bool(const QByteArray& identification)> acceptModel;
    // Asked once the identification is whole; false ends the conversation as failed.
    std::function<bool(const QByteArray& identification)> identified;
    // -1 when the list went across, 0 when it failed, ListRefused when nothing was sent and the
    // step has said why: the conversation then ends without a closing message of its own.
    std::function<qint16()> listStep;
};

inline constexpr qint16 ListRefused = 1;

// Port, identification, the list step, leaving remote mode and the closing message, on the
// frame's port and progress window, with the cancelled and failed endings. The abort flag is
// looked at after opening, after identifying and after the list step.
void converse(EditorFrame& frame, const Conversation& conversation);

// An upload's closing messages under its title ("Cable Upload"), with the exclamation icon,
// brought to the front; and the text of an upload of the list ("cable") that went wrong.
std::function<void(const QString&)> uploadSay(const QString& title);
QString uploadFailedText(const QString& list);

// A box of a transfer's own, brought to the front with the progress window not top-most while it
// stands; the answer. The list's lines show in a scrolled list below the text.
int askOverProgress(frmInProgress& progress, const QString& text, int style, const QString& title,
    const QStringList& list = {});

// One record of an upload and the instrument's answer to it (SerialComm::Send_Acknowledged),
// with the abort question of the frame's progress window held until the answer has been read;
// after the last record, or one not taken, nothing is asked.
bool sendWholeRecord(
    EditorFrame& frame, const QList<QByteArray>& pieces, qint64 limit_ms, RecordsAfter after);

} // namespace editorframe
