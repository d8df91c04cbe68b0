#pragma once

#include "WaveguideSheet.h"

#include <QString>

namespace editorframe {
class EditorFrame;
class SerialComm;
} // namespace editorframe

class frmInProgress;

namespace waveguide {

// A waveguide document's conversations with the instrument on the frame's port and progress
// window: the query reads the instrument's list into the sheet, the upload sends the sheet's
// list in its place. The instrument's model picks the form: the R460H and R470H move the list as
// one block, every other model (and any before an identification came whole) one entry at a
// time. The exchanges give -1 for success, 0 for failure.
class WaveguideTransfer
{
public:
    WaveguideTransfer(editorframe::EditorFrame& frame, WaveguideSheet& sheet);

    void Proc_Query();
    // The list into the grid, on a port that is open with the instrument identified.
    qint16 Query_all_cables();
    void Proc_Upload();
    qint16 Upload_all_cables();

private:
    qint16 queryEntries();
    qint16 queryBlock();
    qint16 uploadEntries();
    qint16 uploadBlock();
    // The block of the first count rows and the instrument's answer to it; true when it took it.
    bool sendBlock(int count);
    // The rows a block upload sends: those above the first row without a name, and on to the
    // last row the user filled.
    int blockCount() const;
    // Before the first byte of the list: rows 1 to count must fit the form's fields, and what its
    // name field makes of their names is refused or agreed to. False when nothing may go out.
    bool agreedBeforeSending(int count, double cutoffScale, int nameLength);
    void sendingLabel(int n, const QString& of);
    bool aborted();

    editorframe::EditorFrame& frame_;
    WaveguideSheet& sheet_;
    editorframe::SerialComm& serial_;
    frmInProgress& progress_;
};

} // namespace waveguide
