#pragma once

#include "../graph/GraphWindowFixture.h"

#include <QLockFile>

#include <frmDTFParam.h>
#include <functional>
#include <memory>

class QComboBox;

// Chooses the item of the box as a user picks it from the drop-down.
void pick(QComboBox* box, const QString& item);

// The main window with the distance-to-fault commands connected and a VSWR sweep of 201 points over
// 1500 .. 1700 MHz open in a graph window. The list files live in the program folder, which every
// test process shares: a fixture holds a lock on it and removes the lists it wrote.
class DtfTest : public GraphWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Element 0 as a sweep of n points from startMHz to stopMHz in the mode, opened in a window.
    frmNewPEGraph* openSweep(qint16 mode = 1, int n = 201, double startMHz = 1500, double stopMHz = 1700);
    // The same sweep in element 0 alone.
    void fillSweep(qint16 mode, int n, double startMHz, double stopMHz);
    // Writes a list file of the program folder.
    void writeList(const QString& name, const QByteArray& content);
    // The cable lists of the four coax media and the waveguide list, as the build ships them
    // beside the programs, written into the program folder.
    static const QStringList ShippedLists;
    static QString shippedFile(const QString& name);
    void installShippedLists();
    // Chooses Tools > Distance-to-fault and runs the action on the dialog while it is shown.
    void runDialog(const std::function<void(frmDTFParam&)>& action);
    // The graph windows open now.
    QList<frmNewPEGraph*> graphWindows() const;

    std::unique_ptr<QLockFile> listLock_;
    QStringList written_;
};
