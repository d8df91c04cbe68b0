#pragma once

#include "CableSheet.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace editorframe {
class EditorFrame;
class SerialComm;
} // namespace editorframe

class frmInProgress;

namespace brevik {

// A cable document's conversations with the instrument on the frame's port and progress
// window: the query reads the instrument's list into the sheet, the upload sends the sheet's
// list, replacing the instrument's or added to it. Operations give -1 for success, 0 for
// failure.
class CableTransfer
{
public:
    CableTransfer(editorframe::EditorFrame& frame, CableSheet& sheet, QWidget* document);

    void Proc_Query();
    // The list into the grid, on a port that is open with the instrument identified.
    qint16 Query_all_cables();

    void Proc_Upload();
    qint16 Upload_all_cables();

private:
    // What a query and an upload differ in: texts, the model check and the list step between
    // the identification and leaving remote mode.
    struct Conversation
    {
        QString caption;
        QString listLabel;
        QString completed;
        QString failed;
        QString cancelled;
        std::function<void(const QString&)> say;
        // False ends the conversation, which has said why.
        std::function<bool(const QByteArray& identification)> acceptModel;
        std::function<qint16()> listStep;
    };

    // Port, identification and platform, the list step, leaving remote mode and the closing
    // message, with the cancelled and failed endings.
    void converse(const Conversation& conversation);
    // OK alone, no icon, the program's title.
    static void programMessage(const QString& text);
    qint16 readCurrentList(int targetRow);
    qint16 readOldList(bool addMode, int startRow);
    qint16 uploadCurrentList();
    qint16 uploadOldList();
    void hideProgress();
    void beginProgress(const QString& caption);

    editorframe::EditorFrame& frame_;
    CableSheet& sheet_;
    QWidget* document_;
    editorframe::SerialComm& serial_;
    frmInProgress& progress_;
};

} // namespace brevik
