#pragma once

#include "PlotNumberList.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

// "Select Plots": the numbers of the stored plots to download from the oldest instruments,
// which report no directory.
class frmCapTrace : public QDialog
{
    Q_OBJECT

public:
    explicit frmCapTrace(QWidget* parent = nullptr);

    // Shows the dialog modally and writes rtn_ld_index(1..70): -1 for each plot chosen, else 0
    // (all 0 after Cancel). The array must reach index 70. Returns 1.
    qint16 DisplaySelectPlot(const QString& kv_model, const QString& kv_version, quint32 kv_serial,
        std::vector<qint16>& rtn_ld_index);

    QLabel* lblModel = nullptr;
    QLabel* lblFirmware = nullptr;
    QLabel* lblSerial = nullptr;
    QLineEdit* txtTraces = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    std::array<qint16, KorvCapture::HighestPlotNumber + 1> Plot_Selected {};
};
