#pragma once

#include "DownloadTree.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <LinkResult.h>
#include <vector>

// The download dialog: the instrument's stored traces by day, from which the user picks the
// ones to capture. Its caption, instruction and buttons follow the destination the capture
// commands announce.
class FrmDownloadDialogKV6 : public QDialog
{
    Q_OBJECT

public:
    explicit FrmDownloadDialogKV6(QWidget* parent = nullptr);

    // Shows the dialog modally. 4 when the user left it (the caller's flags stay as they were),
    // else 1 with trace_dl_index(i) = -1 for each selected slot i from 1 on.
    LinkResult Trace_Select_KV6(std::vector<qint16>& trace_dl_index, qint16 num_of_traces);

    DownloadTree& tree() { return tree_; }
    // Rebuilds OrgTree from the tree data.
    void showTree();

    QLabel* lblModel = nullptr;
    QLabel* lblFirmware = nullptr;
    QLabel* lblSerial = nullptr;
    QLabel* lblTotalTraces = nullptr;
    QLabel* lblInstruction1 = nullptr;
    QTreeWidget* OrgTree = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* cmdSaveall = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void arrangeForDestination();
    // The instruction, or in red why the last press could not select an entry.
    void showRefusal(const QString& refusal);
    void CmdOK_Click();
    void CmdCancel_Click();
    void cmdSaveall_Click();
    void OrgTree_MouseDown(QTreeWidgetItem* item);
    void OrgTree_Expand(QTreeWidgetItem* item, bool expanded);
    void refreshImages();
    void closeWithoutQuestion();

    DownloadTree tree_;
    QString instruction_;
    bool dialogCancelled_ = false;
    bool closingWithoutQuestion_ = false;
};
