#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabBar>

#include <array>

// The modal "Program Preferences" dialog: the start-up settings on five tabs, written to the
// settings globals and the store on OK; the operator names and the tower information.
class frmSettings : public QDialog
{
    Q_OBJECT

public:
    explicit frmSettings(QWidget* parent = nullptr);

    // The tab (1..5) the next opening shows; 0 and 6 are taken as 1 and 5. Kept for the run.
    static void set_selected_tab(qint32 sel_tab);
    static qint32 selectedTab();

    // The help topic of the tab shown (0 for "Properties").
    qint32 helpTopic() const { return helpTopic_; }

    QTabBar* TabStrip1 = nullptr;
    std::array<QWidget*, 5> ChoiceFrame {};
    std::array<QRadioButton*, 7> OptCommPort {}; // 1..6
    std::array<QLineEdit*, 7> TxtComDevice {}; // 1..6: the device path of each COM number
    std::array<QRadioButton*, 5> OptBaud {};
    std::array<QRadioButton*, 2> OptScale {};
    std::array<QRadioButton*, 2> OptLineWidth {};
    std::array<QRadioButton*, 2> OptUnit {};
    QCheckBox* ChkBiasTee = nullptr;
    QCheckBox* ChkTimeDate = nullptr;
    QCheckBox* ChkImpedance = nullptr;
    QCheckBox* ChkACPR = nullptr;
    QCheckBox* ChkModel = nullptr;
    QCheckBox* ChkPropvel = nullptr;
    QCheckBox* ChkSubtitle = nullptr;
    QCheckBox* ChkCalStatus = nullptr;
    QCheckBox* ChkOverlayIndicator = nullptr;
    std::array<QRadioButton*, 2> OptClipBoard {};
    std::array<QRadioButton*, 2> OptUnSave {};
    std::array<QRadioButton*, 2> OptSplash {};
    QComboBox* txtOperatorName = nullptr;
    QLineEdit* txtTowerinfo = nullptr;
    QRadioButton* optmdy = nullptr;
    QRadioButton* optdmy = nullptr;
    QRadioButton* Optymd = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildCommunicationTab();
    void buildPlotTab();
    void buildClipboardTab();
    void buildMiscTab();
    void buildPropertiesTab();

    void Form_Load();
    void TabStrip1_Click(int index);
    void showTab(qint32 tab);
    void CmdOK_Click();
    // Stores the device paths typed for the COM numbers; false, having said why, when one is no
    // full path.
    bool storeComDevices();
    void storeOperatorName();
    void storeFooters();

    QStackedLayout* frames_ = nullptr;
    qint32 helpTopic_ = 0;
};
