#pragma once

#include <QDialog>
#include <QDir>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace editorframe {
class EditorFrame;
}

namespace brevik {

// "WinSeek", the browser of Convert to New Format: the list files of a folder that match the
// pattern, the drives and the folders; Convert opens the chosen old-layout list converted to the
// current layout. Exit and the close box only hide it, so it keeps its folder.
class WinSeek : public QDialog
{
    Q_OBJECT

public:
    explicit WinSeek(editorframe::EditorFrame& frame);

    // The frame's browser, made on first use and shown without blocking.
    static void showFor(editorframe::EditorFrame& frame);

    QString folder() const { return folder_.path(); }
    void setFolder(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listFolders();
    void listFiles();
    void driveChosen(int index);
    void openHighlightedFolder();
    void cmdSearch_Click();

    editorframe::EditorFrame& frame_;
    QDir folder_;
    QLineEdit* txtSearchSpec_;
    QListWidget* filList_;
    QComboBox* drvList_;
    QListWidget* dirList_;
};

} // namespace brevik
