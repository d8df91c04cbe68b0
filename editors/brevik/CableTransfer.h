#pragma once

#include "CableSheet.h"

#include <QByteArray>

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
    static constexpr qint32 IdentifyLimitMs = 15000;
    static constexpr int CancelPauseMs = 2000;

    qint16 readCurrentList(int targetRow);
    qint16 readOldList(bool addMode, int startRow);
    qint16 uploadCurrentList();
    qint16 uploadOldList();
    // The closing steps of a conversation that reached the instrument.
    void leaveRemote();
    void closeIfOpen();
    void hideProgress();
    void beginProgress(const QString& caption);
    // Answers the upload's message boxes: warning icon, foreground, "Cable Upload".
    void uploadMessage(const QString& text);

    editorframe::EditorFrame& frame_;
    CableSheet& sheet_;
    QWidget* document_;
    editorframe::SerialComm& serial_;
    frmInProgress& progress_;
};

} // namespace brevik
