#pragma once

#include <QDialog>

#include <array>

class frmPrintDialPreview;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

// "Print Plot": the page layout (six print styles, plot sizes, several plots a page), the active
// plot or every open one, the printer set-up and a preview of the page; "&Print" prints on the
// current printer.
class frmPrintDial : public QDialog
{
    Q_OBJECT

public:
    // What the dialog keeps for the program run, 0 at start.
    static qint16 CurrentStyle;
    static qint16 HScale;
    static qint16 VScale;
    static bool SinglePlot;
    static qint16 MultiPerPage;

    explicit frmPrintDial(QWidget* parent = nullptr);

    // Opens the dialog modally; when the printer does not answer it tells the user and does not
    // open.
    static void Show(QWidget* parent);
    // False when the opening found no usable printer.
    bool loaded() const { return loaded_; }

    void SetPrintStyle(qint16 index);
    void DrawPrintPreview();

    QLabel* lblPrintTo;
    std::array<QToolButton*, 6> OptPrintStyle {};
    QCheckBox* PnChkMultiPt;
    frmPrintDialPreview* Picture1;
    QScrollBar* PnHScroll;
    QScrollBar* PnVScroll;
    QLabel* PnText1;
    QLabel* PnText2;
    QRadioButton* PnOpt1Pt;
    QRadioButton* PnOptAllPt;
    QPushButton* PnCmOK;
    QPushButton* PnCmDefault;
    QPushButton* PnCmSetup;
    QPushButton* PnCmCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    bool load();
    // Both bars to the sizes, with their labels and the plot shape.
    void setSizeBars(int across, int down);
    void horizontalChanged(int value);
    void verticalChanged(int value);
    void restoreDefaults();
    void showSetup();
    void printClicked();
    // Asks for the file of the PDF printer; false when the user cancelled.
    bool chooseOutputFile();
    // The print run over the open windows.
    void printPlots();

    bool loaded_ = false;
};

// The two lines of "Printer Error".
void Show_Printer_Error();
// A print run that failed: the PDF file that could not be written by its name, else the
// printer's error.
void Show_Print_Failure();
