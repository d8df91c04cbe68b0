#pragma once

#include <QDialog>

#include <array>
#include <vector>

class NumericKeyFilter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QTabBar;
class QToolButton;
class TraceWindow;

// "Plot Properties": titles, display mode and amplitude unit, scale and limit line, distance
// unit, markers, footer items, line width and date order of the active window's trace. The
// dialog works on element 0 of the public header store, which it fills from the window when it
// is made; its limit options act on the window at once, OK hands the record back and converts
// the window's traces. Made afresh for each opening; the tab to show lives for the program.
class frmGraphProp : public QDialog
{
    Q_OBJECT

public:
    static constexpr int TabCount = 5;
    static constexpr int Markers = 6;

    explicit frmGraphProp(TraceWindow* active, QWidget* parent = nullptr);

    // The tab (1..5) the next opening shows; other values open the first tab.
    static void set_selected_tab(qint32 sel_tab);
    static qint16 selectedTab();
    // The help topic of the page shown.
    qint32 helpTopic() const { return helpTopic_; }

    QTabBar* TabStrip1 = nullptr;
    std::array<QWidget*, TabCount> ChoiceFrame {};

    QLabel* lblMainTitle = nullptr;
    QLineEdit* txtMainTitle = nullptr;
    QLabel* lblSubTitle = nullptr;
    QLineEdit* txtSubTitle = nullptr;

    QLabel* lblCurrent = nullptr;
    QLabel* lblDomain = nullptr;
    QLabel* LblDisplayMode = nullptr;
    QLabel* lblChange = nullptr;
    QComboBox* ComboMeasMode = nullptr;
    QLabel* lblMeasUnits = nullptr;
    QComboBox* cboMeasUnits = nullptr;

    QGroupBox* FrameScale = nullptr;
    std::array<QRadioButton*, 2> optScaling {};
    QLabel* lblYMax = nullptr;
    QLineEdit* txtYMax = nullptr;
    QLabel* lblYMin = nullptr;
    QLineEdit* txtYMin = nullptr;
    QGroupBox* FrameLimit = nullptr;
    std::array<QRadioButton*, 3> optLimit {};
    QLabel* lblLimit = nullptr;
    QLineEdit* txtLimit = nullptr;
    QPushButton* cmdLimitEdit = nullptr;
    QGroupBox* DTFUnits = nullptr;
    std::array<QRadioButton*, 3> DistUnit {};

    QLabel* LblMkrOnOff = nullptr;
    QLabel* lblMkrs = nullptr;
    QLabel* Label1 = nullptr;
    // Indexed by the marker's number 1..6; element 0 is unused.
    std::array<QToolButton*, Markers + 1> ChkMkr {};
    std::array<QLineEdit*, Markers + 1> txtMkrFreq {};
    std::array<QComboBox*, Markers + 1> MkrDeltaCombo {};
    QLabel* LblMkrHint = nullptr;

    QGroupBox* LineWidthFrame = nullptr;
    QLabel* LblThinkLine = nullptr;
    std::array<QRadioButton*, 2> optThickLines {};
    QGroupBox* SubFrameFooter = nullptr;
    QCheckBox* ChkBiasTee = nullptr;
    QCheckBox* ChkACPR = nullptr;
    QCheckBox* ChkSubtitle = nullptr;
    QCheckBox* ChkTimeDate = nullptr;
    QCheckBox* ChkPropvel = nullptr;
    QCheckBox* chkImpedance = nullptr;
    QCheckBox* ChkKV = nullptr;
    QCheckBox* ChkCalStatus = nullptr;
    QCheckBox* chkOverlayIndicator = nullptr;
    QGroupBox* DateFrame = nullptr;
    QRadioButton* optmdy = nullptr;
    QRadioButton* optdmy = nullptr;
    QRadioButton* optymd = nullptr;

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    // Cancel, Esc and the close box: the window gets back the limit line it had at opening.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Controls (frmGraphPropControls.cpp).
    void buildControls();
    QWidget* buildTitlesPage();
    QWidget* buildDisplayModePage();
    QWidget* buildScaleLimitPage();
    QWidget* buildMarkersPage();
    QWidget* buildMiscPage();
    void connectHandlers();
    void watchKeys();

    // Load and handlers (frmGraphPropLoad.cpp).
    void Form_Load();
    void loadLimit();
    void loadMarkers();
    void loadDisplayMode();
    void loadScale();
    void loadFooterAndDistance();
    void detectDateOrder();
    void showDateOrder();
    void showTab(qint16 tab);
    void TabStrip1_Click(int index);
    void optLimit_Click(int index);
    void optScaling_Click(int index);
    void ChkMkr_Click(int n);

    // OK (frmGraphPropApply.cpp).
    void cmdOK_Click();
    bool numbersRead();
    void applyAmplitudeUnit();
    bool applyScale();
    void applyMarkers();
    void applyFooter();
    void reexpressLossForDistanceUnit(qint16 unit);
    void convertDisplayMode();
    void convertDistanceUnit(qint16 unit, qint16 unitBefore);
    qint16 chosenDistanceUnit() const;

    TraceWindow* active_ = nullptr;
    NumericKeyFilter* numericKeys_ = nullptr;
    // The controls in which Enter runs OK and Esc cancels.
    std::vector<QWidget*> keyedControls_;
    QStackedLayout* pages_ = nullptr;
    qint32 helpTopic_ = 0;
    // Set by a click on a marker's button or list, or a key in its box; index by marker number.
    std::array<bool, Markers + 1> Marker_Edited {};
    // The window's limit line at opening, which Cancel gives back.
    qint16 openingLimitStatus_ = 0;
    double openingLimitValue_ = 0;
    double openingDisplayedLimit_ = 0;
    QString loadedMainTitle_;
};
