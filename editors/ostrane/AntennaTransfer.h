#pragma once

#include "AntennaRecords.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace editorframe {
class EditorFrame;
class SerialComm;
} // namespace editorframe

class frmInProgress;

namespace ostrane {

class frmDocument;

// An antenna document's conversations with the instrument on the frame's port and progress
// window: the query reads the instrument's antennas into the document's table, the upload
// sends the table's antennas. The exchanges give -1 for success, 0 for failure.
class AntennaTransfer
{
public:
    AntennaTransfer(editorframe::EditorFrame& frame, frmDocument& document);

    void Proc_Query();
    qint16 Query_all_antenna();
    void Proc_Upload();
    qint16 Upload_all_antenna();

private:
    // What a query and an upload differ in: texts, how they speak and their exchange.
    struct Conversation
    {
        QString caption;
        QString exchangeLabel;
        QString completed;
        QString cancelled;
        void (AntennaTransfer::*say)(const QString&) const;
        qint16 (AntennaTransfer::*exchange)();
        // After the exchange, on every ending: the query's grid shows what the table holds.
        void (AntennaTransfer::*after)();
        void (AntennaTransfer::*failed)();
    };

    // Port, identification, the exchange, leaving remote mode and the closing message, with
    // the cancelled and failed endings; true when the conversation completed.
    bool converse(const Conversation& conversation);
    // Asks for antenna n and reads its whole reply; nullopt after 5000 ms without it.
    std::optional<QByteArray> requestAntenna(int n);
    bool waitForBytes(int count);
    void queryMessage(const QString& text) const;
    void uploadMessage(const QString& text) const;
    void refillGrid();
    void noEnding() { }
    void queryFailed();
    void uploadFailed();
    // True when no antenna of 1 to count holds set points past a point without a frequency, or
    // when the user agrees to upload the points before it only.
    bool agreesToUncountedPoints(int count);
    // What the name field makes of the names of antennas 1 to count, refused or agreed to.
    bool agreesToNamesSent(int count);
    // Says why antenna n's record cannot go out.
    void refuse(const antennarecords::RecordRefusal& refusal, int n);

    editorframe::EditorFrame& frame_;
    frmDocument& document_;
    editorframe::SerialComm& serial_;
    frmInProgress& progress_;
    antennarecords::UnitIdentity unit_;
    // Set once a refused record has said why the upload stopped.
    bool Freq_Range_Error = false;
};

} // namespace ostrane
