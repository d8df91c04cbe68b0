#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TraceWindow;

// "DTF Parameters": the transmission line (four coax lists or a waveguide, or typed values), the
// distance range, window and output format of the distance-to-fault conversion of the active
// window's trace. OK stores the entries, closes and converts; Cancel converts nothing.
class frmDTFParam : public QDialog
{
    Q_OBJECT

public:
    static constexpr int CoaxOptions = 4;

    // Copies the active window's trace into element 0 of the public store and loads the entries.
    explicit frmDTFParam(TraceWindow* active, QWidget* parent = nullptr);

    // Fills a combo box with "Custom" and the entries of a list file; false when it does not exist.
    static bool LoadCableList(const QString& path, QComboBox* combo);
    // D-max in metres (and the resolution) of header 0 for a dielectric constant (coax) or a
    // cut-off frequency in GHz (waveguide).
    static void CalcMaxDistance(double value, double& resolution, double& dmax, bool isWaveguide);

    std::array<QRadioButton*, CoaxOptions> OptDTFMediaCoaxes {};
    QRadioButton* OptDTFMediaWG = nullptr;
    QLabel* LblCableWg = nullptr;
    std::array<QComboBox*, CoaxOptions> cboCableTypes {};
    QComboBox* cboWGType = nullptr;
    QLabel* lblDielectricConstant = nullptr;
    QLineEdit* txtDielectricConstant = nullptr;
    QLabel* lblInsertionLoss = nullptr;
    QLineEdit* txtInsertionLoss = nullptr;
    QLabel* lblNonAliased = nullptr;
    QLabel* lblStartDistance = nullptr;
    QLineEdit* txtStartDistance = nullptr;
    QLabel* lblStopDistance = nullptr;
    QLineEdit* txtStopDistance = nullptr;
    // Indexed by the data format code 0, 1 and 4 (others are nullptr).
    std::array<QRadioButton*, 5> optDataFormat {};
    std::array<QRadioButton*, 4> OptWindow {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load(TraceWindow* active);
    void UpdateMediaControls();
    void UpdateMaxDistance();
    void chooseCable(int option);
    void chooseWaveguide();
    void cmdOK_Click();
    // The selected coax option 0 .. 3, or -1 for the waveguide.
    int selectedCoax() const;
    bool cableListFound() const;
    // The visible type box.
    QComboBox* visibleTypeBox() const;
    // Each value box that holds a number, or the first that does not with its label.
    bool checkNumbers();

    QGroupBox* Frame3D1 = nullptr;
    std::array<bool, CoaxOptions> cableListFound_ {};
    bool WaveguideListFound = false;
    QString CableName;
    QString WaveguideName;
    float CableVelocity = 0;
    float CableLoss = 0;
    float WaveguideCutoff = 0;
    float WaveguideLoss = 0;
    QButtonGroup* media_ = nullptr;
};
