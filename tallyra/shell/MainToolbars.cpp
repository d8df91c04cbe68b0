/*
 * Builds the two rows of controls at the top of the main window and keeps track of which picture
 * each button shows. The constructor adds a run of pictures per button to one image list, and
 * addButton stores the run's index on the action, so that other code changes a button's look by
 * adding an offset to an index. Buttons and most embedded widgets are found again through their
 * object names, which makes these names part of the contract with the command code. Index
 * constants such as Overlay_Button_Image must agree with the indexes handed out here, so check
 * them whenever a run is added, removed or moved.
 */
#include "MainToolbars.h"

#include "HintLine.h"
#include "ToolbarPictures.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <Twips.h>

namespace {

// Names of the dynamic properties on each button: designImage is written once by addButton, while
// image follows every setImage.
constexpr const char* DesignImageProperty = "designImage";
const QString HintDesignText = QStringLiteral("Double click the trace to Zoom");
constexpr const char* ImageProperty = "image";

using Look = ToolbarImageList::Look;
// The position of a look in its list is its offset from the run's index. For a button with
// NormalGreyed, index + 1 is the greyed picture; with ReleasedPressed, index + 1 is the pressed
// one.
const QList<Look> NormalGreyed {Look::Normal, Look::Greyed};
const QList<Look> NormalGreyedPressed {Look::Normal, Look::Greyed, Look::Pressed};
const QList<Look> ReleasedPressed {Look::Normal, Look::Pressed};
const QList<Look> NormalOnly {Look::Normal};

// Returns the first action with that name, or null when there is none. The list also holds
// separators and embedded widgets; separators have empty names, so an empty key would find one of
// those.
QAction* findButton(const QToolBar* bar, const QString& key)
{
    for (QAction* action : bar->actions()) {
        if (action->objectName() == key)
            return action;
    }
    return nullptr;
}

} // namespace

namespace maintoolbars {

// Our drawing of that name, or the desktop theme's icon of themeName where it has one.
QIcon picture(const char* drawing, const char* themeName = "")
{
    return toolbarpictures::picture(QString::fromLatin1(drawing), QString::fromLatin1(themeName));
}

} // namespace maintoolbars

// The bars become children of the owner window. The order of the calls below is the order on
// screen, from left to right.
MainToolbars::MainToolbars(QMainWindow* owner)
{
    Toolbar1 = new QToolBar(owner);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar2 = new QToolBar(owner);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setMovable(false);
    owner->addToolBar(Qt::TopToolBarArea, Toolbar1);
    // The break puts Toolbar2 on a row of its own below Toolbar1.
    owner->addToolBarBreak(Qt::TopToolBarArea);
    owner->addToolBar(Qt::TopToolBarArea, Toolbar2);

    addButton(Toolbar1, QStringLiteral("Open"), QStringLiteral("Open Plot"),
        images_.addRun(maintoolbars::picture("open", "document-open"), NormalOnly));
    addButton(Toolbar1, QStringLiteral("Save"), QStringLiteral("Save Plot"),
        images_.addRun(maintoolbars::picture("save", "document-save"), NormalGreyed));
    addButton(Toolbar1, QStringLiteral("Copy"), QStringLiteral("Copy Plot Data"),
        images_.addRun(maintoolbars::picture("copy", "edit-copy"), NormalGreyed));
    Toolbar1->addSeparator();
    addButton(Toolbar1, QStringLiteral("MultiCapture"), QStringLiteral("Start Plot Capture"),
        images_.addRun(maintoolbars::picture("capture"), NormalOnly));
    addButton(Toolbar1, QStringLiteral("DTF"), QStringLiteral("Distance-to-fault"),
        images_.addRun(maintoolbars::picture("dtf"), NormalGreyed));
    addButton(Toolbar1, QStringLiteral("Smith"), QStringLiteral("Smith Chart"),
        images_.addRun(maintoolbars::picture("smith"), NormalGreyed));
    addButton(Toolbar1, QStringLiteral("Calc"), QStringLiteral("Measurement Calculator"),
        images_.addRun(maintoolbars::picture("calculator"), NormalOnly));
    Toolbar1->addSeparator();
    addButton(Toolbar1, QStringLiteral("PlotProp"), QStringLiteral("Plot Properties"),
        images_.addRun(maintoolbars::picture("plotproperties"), NormalGreyed));
    addButton(Toolbar1, QStringLiteral("PlotInfo"), QStringLiteral("Plot Information"),
        images_.addRun(maintoolbars::picture("plotinformation"), NormalGreyed));
    Toolbar1->addSeparator();
    addButton(Toolbar1, QStringLiteral("Print"), QStringLiteral("Print Plots"),
        images_.addRun(maintoolbars::picture("print", "document-print"), NormalGreyed));
    addButton(Toolbar1, QStringLiteral("GoDatabase"), QStringLiteral("Database"),
        images_.addRun(maintoolbars::picture("database"), NormalGreyed));
    addButton(Toolbar1, QStringLiteral("Help"), QStringLiteral("Help"),
        images_.addRun(maintoolbars::picture("help", "help-contents"), NormalOnly));

    addButton(Toolbar2, QStringLiteral("Limit"), QStringLiteral("Limit Line ON/OFF"),
        images_.addRun(maintoolbars::picture("limit"), NormalGreyedPressed), true);
    txtLimit = new QLineEdit;
    txtLimit->setObjectName(QStringLiteral("txtLimit"));
    // The limit also holds for text set from code: a longer number is cut at 20 characters.
    txtLimit->setMaxLength(20);
    addPlaceholder(Toolbar2, QStringLiteral("txtLimit"), txtLimit, 1000);
    Toolbar2->addSeparator();
    // The keys are M1 to M6; the click handler reads the marker number back from the digit, so the
    // pattern has to stay.
    for (int n = 1; n <= 6; ++n) {
        addButton(Toolbar2, QStringLiteral("M%1").arg(n), QStringLiteral("Marker %1 ON/OFF").arg(n),
            images_.addRun(toolbarpictures::markerPicture(n), NormalGreyedPressed), true);
    }
    Toolbar2->addSeparator();
    addButton(Toolbar2, QStringLiteral("Undo Zoom"), QStringLiteral("Undo Zoom"),
        images_.addRun(maintoolbars::picture("undozoom"), NormalOnly));
    Toolbar2->addSeparator();
    addButton(Toolbar2, QStringLiteral("Overlay"), QStringLiteral("Toggle Mouse Function"),
        images_.addRun(maintoolbars::picture("overlay"), ReleasedPressed), true);

    PictLblContainer = new QWidget;
    PictLblContainer->setObjectName(QStringLiteral("PictLblContainer"));
    // The label stays empty here; showMouseFunction gives it its text.
    lblMouseFunc = new QLabel(PictLblContainer);
    lblMouseFunc->setObjectName(QStringLiteral("lblMouseFunc"));
    auto* labelLayout = new QVBoxLayout(PictLblContainer);
    labelLayout->setContentsMargins(0, 0, 0, 0);
    labelLayout->addWidget(lblMouseFunc);
    // This has to come before the width is read below, because it sets the 2800 twips that qMax
    // compares with the text's width.
    addPlaceholder(Toolbar2, QStringLiteral("lblMouseFunc"), PictLblContainer, 2800);
    // Wide enough for the longer of the two texts in any font.
    PictLblContainer->setFixedWidth(qMax(PictLblContainer->width(),
        lblMouseFunc->fontMetrics().horizontalAdvance(QStringLiteral("Mouse Function: Marker/Limit/Zoom"))
            + 8));
    // Empty room of its designed width that gives way to the hint box in a narrow window.
    auto* place = new QWidget;
    place->setMaximumWidth(ui::twipsToPixels(2000));
    place->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Width 0 keeps addPlaceholder from fixing the size, which would override the maximum width
    // set above.
    addPlaceholder(Toolbar2, QStringLiteral("place"), place, 0);
    addPlaceholder(Toolbar2, QStringLiteral("lbldisplay"), new QWidget, 0);

    Text1 = new HintLine;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setText(HintDesignText);
    // The action is kept because a widget in a QToolBar is shown and hidden through its action,
    // not through the widget itself.
    text1Action_ = Toolbar2->addWidget(Text1);
}

// The image index serves as both the design image and the first image shown. A checkable button
// flips its own check state on a click before its triggered signal reaches the command code.
QAction* MainToolbars::addButton(
    QToolBar* bar, const QString& key, const QString& tooltip, int imageIndex, bool checkable)
{
    QAction* button = bar->addAction(QString());
    button->setObjectName(key);
    button->setToolTip(tooltip);
    button->setCheckable(checkable);
    button->setProperty(DesignImageProperty, imageIndex);
    setImage(button, imageIndex);
    return button;
}

// The toolbar takes ownership of the widget. A width above 0 is fixed in twips; 0 leaves the
// sizing to the widget. The key names the action, not the widget, which keeps its own object name.
QAction* MainToolbars::addPlaceholder(QToolBar* bar, const QString& key, QWidget* widget, int widthTwips)
{
    if (widthTwips > 0)
        widget->setFixedWidth(ui::twipsToPixels(widthTwips));
    QAction* placeholder = bar->addWidget(widget);
    placeholder->setObjectName(key);
    return placeholder;
}

// Null for an unknown key. Some callers use the result unchecked, so a key renamed in the
// constructor must be renamed there too.
QAction* MainToolbars::Toolbar1Button(const QString& key) const
{
    return findButton(Toolbar1, key);
}

QAction* MainToolbars::Toolbar2Button(const QString& key) const
{
    return findButton(Toolbar2, key);
}

// An action without the property, such as a separator, gives 0, which cannot be told apart from a
// real index 0.
int MainToolbars::designImage(const QAction* button)
{
    return button->property(DesignImageProperty).toInt();
}

int MainToolbars::image(const QAction* button)
{
    return button->property(ImageProperty).toInt();
}

// Property and icon change together; a direct setIcon elsewhere would leave image() reporting the
// old index.
void MainToolbars::setImage(QAction* button, int index) const
{
    button->setProperty(ImageProperty, index);
    button->setIcon(images_.image(index));
}

// Reaches only the tool buttons that the bars have created by the time of the call.
void MainToolbars::Set_Flat_Toolbars() const
{
    for (const QToolBar* bar : {Toolbar1, Toolbar2}) {
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setAutoRaise(true);
    }
}

void MainToolbars::setText1Visible(bool visible) const
{
    text1Action_->setVisible(visible);
}

void MainToolbars::resetHint() const
{
    Text1->setText(HintDesignText);
    // A default palette drops any colour set on the line, so it takes its colours from its
    // surroundings again.
    Text1->setPalette(QPalette());
}

void MainToolbars::showMouseFunction(qint16 mouseFunction) const
{
    QAction* overlay = Toolbar2Button(QStringLiteral("Overlay"));
    // Every value but 1 counts as overlaying: 2 gives a checked button with image
    // Overlay_Button_Image + 1, and 1 an unchecked button with Overlay_Button_Image itself.
    const bool overlaying = mouseFunction != 1;
    // Set explicitly because the click has already flipped the button. setChecked does not emit
    // triggered, so the command does not run again.
    overlay->setChecked(overlaying);
    setImage(overlay, Overlay_Button_Image + (overlaying ? 1 : 0));
    lblMouseFunc->setText(overlaying ? QStringLiteral("Mouse Function: Plot Overlaying")
                                     : QStringLiteral("Mouse Function: Marker/Limit/Zoom"));
}
