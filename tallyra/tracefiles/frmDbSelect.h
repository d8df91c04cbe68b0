#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <HarnelClient.h>
#include <optional>

// The database selection dialog: the user picks an open database, opens another or creates a
// new one, and in the storing modes picks the session and names the operator. OK then opens the
// server's browser, stores the active window or captures the instrument's traces into it.
class frmDbSelect : public QDialog
{
    Q_OBJECT

public:
    // Loads the dialog hidden, with its placeholder server objects; nullptr when the server's
    // objects cannot be made (the user has been told, or gave up waiting for the server).
    static frmDbSelect* Load(QWidget* parent);

    // The mode: "Open", "Save Displayed Plot" or "Capture Multiple".
    QString lblType;

    // Every time the dialog is brought up: no entry selected, the session boxes emptied and the
    // database list refreshed.
    void Form_Activate();
    void Show_Databases();
    void Show_Session();
    // Hides the dialog and lets it go; the next command loads it anew.
    void Unload();

    QGroupBox* lblDatabase = nullptr;
    QListWidget* lstDatabases = nullptr;
    QGroupBox* fraCommand = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QGroupBox* fraSession = nullptr;
    QLabel* lblCaptureNumber = nullptr;
    QLineEdit* txtCaptureNumber = nullptr;
    QLabel* lblDate = nullptr;
    QLineEdit* txtDate = nullptr;
    QLabel* lblOperator = nullptr;
    QComboBox* cboOperator = nullptr;
    QLabel* lblDescription = nullptr;
    QLineEdit* txtDescription = nullptr;
    QGroupBox* fraCaptureButtons = nullptr;
    QRadioButton* optAppend = nullptr;
    QRadioButton* optNew = nullptr;

protected:
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmDbSelect(QWidget* parent, harnel::client::Object capture, harnel::client::Object database);
    ~frmDbSelect() override;

    void buildControls();
    void placeOnScreen();
    void setHeightTwips(int twips);
    void lstDatabases_Click();
    void optAppend_Click();
    void optNew_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void okInOpenMode(int entry);
    void okInStoringMode(int entry);
    void openSelectedInBrowser();
    // Step 3 of OK in the storing modes: the chosen database becomes the active one and the
    // session takes the operator and description. The database's key; nullopt when the key
    // cannot be read or a server call failed, after the failure's box.
    std::optional<QString> storeSession(const QString& operatorName);
    void selectEntry(int entry);
    void selectDatabase(harnel::client::Object database);
    void startPoll();

    QString Selected_Key;
    harnel::client::Object Selected_Database;
    harnel::client::Object Selected_Capture;
    // The objects made at load, released once the dialog no longer refers to them.
    bool databaseIsPlaceholder_ = true;
    bool captureIsPlaceholder_ = true;
    int okRunning_ = 0;
    bool unloadAfterOk_ = false;
};

namespace Database {

// The modes of the selection dialog.
inline const QString ModeOpen = QStringLiteral("Open");
inline const QString ModeSaveDisplayedPlot = QStringLiteral("Save Displayed Plot");
inline const QString ModeCaptureMultiple = QStringLiteral("Capture Multiple");

// Shows the selection dialog in a mode without waiting, loading it first.
void Show_Database_Select(const QString& mode);
// The loaded dialog; nullptr before its first use and after it was unloaded.
frmDbSelect* Database_Select();
// Unloads the dialog when it is loaded.
void Unload_Database_Select();

} // namespace Database
