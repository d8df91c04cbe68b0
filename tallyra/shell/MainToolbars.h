#pragma once

#include "ToolbarImages.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>

// The main window's two toolbars: the main toolbar Toolbar1 and the limit-and-markers toolbar
// Toolbar2, with the limit box, the mouse-function label and the zoom hint. Buttons are
// reached by their key, which is also their object name.
class MainToolbars
{
public:
    explicit MainToolbars(QMainWindow* owner);

    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QLineEdit* txtLimit = nullptr;
    QWidget* PictLblContainer = nullptr;
    QLabel* lblMouseFunc = nullptr;
    QLineEdit* Text1 = nullptr;

    QAction* Toolbar1Button(const QString& key) const;
    QAction* Toolbar2Button(const QString& key) const;

    // The image index a button was designed with, and the one it shows now.
    static int designImage(const QAction* button);
    static int image(const QAction* button);
    void setImage(QAction* button, int index) const;
    const ToolbarImageList& images() const { return images_; }

    // Buttons without raised borders.
    void Set_Flat_Toolbars() const;
    void setText1Visible(bool visible) const;
    // The hint line back to its design text and colour.
    void resetHint() const;
    // Overlay button, its picture and the label for a mouse function (1 markers, limit and zoom;
    // 2 plot overlaying).
    void showMouseFunction(qint16 mouseFunction) const;

private:
    QAction* addButton(
        QToolBar* bar, const QString& key, const QString& tooltip, int imageIndex, bool checkable = false);
    QAction* addPlaceholder(QToolBar* bar, const QString& key, QWidget* widget, int widthTwips);

    ToolbarImageList images_;
    QAction* text1Action_ = nullptr;
};
