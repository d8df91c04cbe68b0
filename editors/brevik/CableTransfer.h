#pragma once

#include "CableSheet.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <NamesOnTheWire.h>
#include <limits>

namespace editorframe {
class EditorFrame;
class SerialComm;
} // namespace editorframe

class frmInProgress;

namespace brevik {

// A cable document's conversations with the instrument on the frame's port and progress
// window: the query reads the instrument's list into the sheet, the upload sends the sheet's
// list, replacing the instrument's or added to it. Operations give -1 for success, 0 for
// failure; the upload's list step gives ListRefused when it sent nothing and has said why.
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
    // OK alone, no icon, the program's title.
    static void programMessage(const QString& text);
    // The instrument's platform from its identification, as a query takes it; false when it
    // tells none.
    static bool takeFamily(const QByteArray& identification);
    qint16 readCurrentList(int targetRow);
    qint16 readOldList(bool addMode, int startRow);
    // What the document alone tells before the port opens: the values of the rows that go out
    // and what the instrument makes of their names. False when refused or not agreed to.
    bool agreedBeforeOpening();
    // The rows of the list that go out, with their names, in the layout's name field; those below
    // lastOwnRow were read in from the instrument's list.
    editorframe::NamesOnTheWire namesOf(
        const QList<int>& rows, int lastOwnRow = std::numeric_limits<int>::max()) const;
    qint16 uploadCurrentList();
    qint16 uploadOldList();
    // Before the list goes out: only the first 125 named rows go, the row named the first left out.
    void warnLeftOut(int firstLeftOut);
    void hideProgress();

    editorframe::EditorFrame& frame_;
    CableSheet& sheet_;
    QWidget* document_;
    editorframe::SerialComm& serial_;
    frmInProgress& progress_;
};

} // namespace brevik
