#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class TraceWindow;

// "Plot Infomation": the header summary of the active window's traces, one data subset at a
// time, or the trace information of a trace-view window, in two aligned columns.
class frmPlotInfo : public QDialog
{
    Q_OBJECT

public:
    // m of the chart window last shown; the remembered place in twips (for the program run).
    static qint16 Subset_Count;
    static qint32 PlotInfo_Left;
    static qint32 PlotInfo_Top;
    static bool shownBefore;

    // Opened for the window: a chart window first copies its traces to the public store.
    explicit frmPlotInfo(TraceWindow& window, QWidget* parent = nullptr);

    // Shows the summary of subset n (from 1), aligned.
    void Show_Trace_Info(qint16 n);
    // Pads every "label<tab>value" line so that the values start after 40 % of the box.
    void Align_Colons();
    // The text box's text, lines ended by CR LF.
    const QString& infoText() const { return info_; }

    QPlainTextEdit* txtInfo;
    QScrollBar* FlatScrollBar1;
    QLabel* lblPlotIndex;
    QPushButton* CmdClose;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void place();
    void showSubset(int n);
    void setInfo(const QString& text);

    QString info_;
};

// The summary of subset n of the public store, before alignment.
QString PlotInfoSummary(qint16 n);
