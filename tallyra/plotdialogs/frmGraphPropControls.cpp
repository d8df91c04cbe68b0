/*
 * Builds the widgets of the plot properties dialog and arranges them as five stacked pages under a
 * tab bar. buildControls makes the frame and calls one builder per page, and watchKeys then
 * installs the key filters, which needs the finished widgets. The controls get captions and object
 * names but no trace values here; the load fills those in afterwards. Positions carry meaning
 * throughout: a tab's index is its page's index, and the index of a radio button is the number its
 * handler receives.
 */
#include "MarkerToggleIcons.h"
#include "frmGraphProp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <NumericKeyFilter.h>
#include <vector>

namespace graphpropcontrols {

// Limits typing alone. The record takes up to 80 characters at OK, so a loaded title longer than
// 64 can pass through unshortened.
constexpr int TypedTitleLength = 64;
constexpr int NumberBoxWidth = 90;

// Refuses typing that would take a title beyond 64 characters; a longer title put into the box
// by the load stays whole, and shortening it is always allowed.
class TitleLengthValidator : public QValidator
{
public:
    // The box becomes the validator's parent and deletes it, so callers keep no pointer to it.
    explicit TitleLengthValidator(QLineEdit* box)
        : QValidator(box)
    {
        // The box's text before an edit: the validator sees the edited text only.
        QObject::connect(
            box, &QLineEdit::textChanged, this, [this](const QString& text) { length_ = text.size(); });
    }

    // With a loaded title of 70 characters, typing one more gives 71 and is refused, while
    // deleting one gives 69 and is accepted although it is still above 64. Replacing text at equal
    // length is accepted too.
    State validate(QString& input, int&) const override
    {
        if (input.size() > TypedTitleLength && input.size() > length_)
            return Invalid;
        return Acceptable;
    }

private:
    qsizetype length_ = 0;
};

// Returns the pointer with its own type, so a widget can be made, named and assigned to its member
// in one expression.
template<class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Made without a parent, like most widgets here; adding it to a page's layout gives it one, and
// with that an owner.
QLabel* blueLabel(const QString& text, const char* name)
{
    auto* label = named(new QLabel(text), name);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

QLineEdit* numberBox(const char* name)
{
    auto* box = named(new QLineEdit, name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(NumberBoxWidth);
    return box;
}

// The validator is attached before the load sets any text, so it hears that first change and knows
// the length of the loaded title.
QLineEdit* titleBox(const char* name)
{
    auto* box = named(new QLineEdit, name);
    box->setValidator(new TitleLengthValidator(box));
    box->setMinimumWidth(360);
    return box;
}

QGroupBox* groupBox(const QString& caption, const char* name)
{
    return named(new QGroupBox(caption), name);
}

} // namespace graphpropcontrols

// Must run before watchKeys, Form_Load and connectHandlers, since they use the member pointers set
// here without checking them.
void frmGraphProp::buildControls()
{
    using namespace graphpropcontrols;
    auto* layout = new QVBoxLayout(this);
    TabStrip1 = named(new QTabBar(this), "TabStrip1");
    // The captions stand in the same order as the pages below and the help topics of the load.
    // Moving one means moving all three.
    for (const char* caption : {"Graph Titles", "Display Mode", "Scale / Limit", "Markers", "Misc."})
        TabStrip1->addTab(QString::fromLatin1(caption));
    TabStrip1->setExpanding(false);
    layout->addWidget(TabStrip1);

    auto* pageArea = new QWidget(this);
    pages_ = new QStackedLayout(pageArea);
    // The stacked layout numbers its pages in the order they are added, which is why showTab can
    // use the tab number less one as the page index.
    ChoiceFrame = {buildTitlesPage(), buildDisplayModePage(), buildScaleLimitPage(), buildMarkersPage(),
        buildMiscPage()};
    for (int i = 0; i < TabCount; ++i) {
        ChoiceFrame[i]->setObjectName(QStringLiteral("ChoiceFrame%1").arg(i));
        pages_->addWidget(ChoiceFrame[i]);
    }
    layout->addWidget(pageArea, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = named(new QPushButton(QStringLiteral("&OK")), "cmdOK");
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel")), "cmdCancel");
    for (QPushButton* button : {cmdOK, cmdCancel}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press one of them. Here Enter is handled by the dialog's own key code, so both buttons
        // opt out.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

QWidget* frmGraphProp::buildTitlesPage()
{
    using namespace graphpropcontrols;
    auto* page = new QWidget;
    auto* grid = new QVBoxLayout(page);
    lblMainTitle = named(new QLabel(QStringLiteral("Main Title")), "lblMainTitle");
    txtMainTitle = titleBox("txtMainTitle");
    lblSubTitle = named(new QLabel(QStringLiteral("Sub Title")), "lblSubTitle");
    txtSubTitle = titleBox("txtSubTitle");
    // The casts give the list one element type; a braced list of label and edit pointers would not
    // compile in this loop.
    for (QWidget* widget : {static_cast<QWidget*>(lblMainTitle), static_cast<QWidget*>(txtMainTitle),
             static_cast<QWidget*>(lblSubTitle), static_cast<QWidget*>(txtSubTitle)})
        grid->addWidget(widget);
    grid->addStretch(1);
    return page;
}

// The two blue labels and both lists are placeholders at this point. loadDisplayMode completes the
// captions, fills the lists and hides the unit row for modes that have no amplitude unit.
QWidget* frmGraphProp::buildDisplayModePage()
{
    using namespace graphpropcontrols;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    lblCurrent = named(new QLabel(QStringLiteral("Current Display Mode:")), "lblCurrent");
    lblDomain = blueLabel(QStringLiteral("Domain : "), "lblDomain");
    LblDisplayMode = blueLabel(QStringLiteral("Display Mode :"), "LblDisplayMode");
    lblChange = named(new QLabel(QStringLiteral("Change display mode to:")), "lblChange");
    ComboMeasMode = named(new QComboBox, "ComboMeasMode");
    lblMeasUnits = named(new QLabel(QStringLiteral("Change measurement units to:")), "lblMeasUnits");
    cboMeasUnits = named(new QComboBox, "cboMeasUnits");
    // Being editable lets the list show the trace's unit as plain text with no entry selected,
    // which is how OK tells a pick from a mere display. NoInsert keeps typed text from becoming a
    // new entry.
    cboMeasUnits->setEditable(true);
    cboMeasUnits->setInsertPolicy(QComboBox::NoInsert);
    cboMeasUnits->setEditText(QStringLiteral("ComboMeasUnit"));
    column->addWidget(lblCurrent);
    column->addWidget(lblDomain);
    column->addWidget(LblDisplayMode);
    column->addSpacing(8);
    auto* grid = new QGridLayout;
    grid->addWidget(lblChange, 0, 0);
    grid->addWidget(ComboMeasMode, 0, 1);
    grid->addWidget(lblMeasUnits, 1, 0);
    grid->addWidget(cboMeasUnits, 1, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addStretch(1);
    return page;
}

// Puts scale, limit and distance unit side by side, each in its own group box. Radio buttons
// exclude one another among siblings of one parent, so the separate boxes keep a choice in one
// group from clearing a choice in another.
QWidget* frmGraphProp::buildScaleLimitPage()
{
    using namespace graphpropcontrols;
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);

    FrameScale = groupBox(QStringLiteral("Scale"), "FrameScale");
    auto* scale = new QGridLayout(FrameScale);
    optScaling[0] = named(new QRadioButton(QStringLiteral("Auto Scale")), "optScaling0");
    optScaling[1] = named(new QRadioButton(QStringLiteral("Manual")), "optScaling1");
    // These two captions are replaced in level modes, where the same boxes hold a reference level
    // and dB per division.
    lblYMax = named(new QLabel(QStringLiteral("Top :")), "lblYMax");
    txtYMax = numberBox("txtYMax");
    lblYMin = named(new QLabel(QStringLiteral("Bottom :")), "lblYMin");
    txtYMin = numberBox("txtYMin");
    scale->addWidget(optScaling[0], 0, 0, 1, 2);
    scale->addWidget(optScaling[1], 1, 0, 1, 2);
    scale->addWidget(lblYMax, 2, 0);
    scale->addWidget(txtYMax, 2, 1);
    scale->addWidget(lblYMin, 3, 0);
    scale->addWidget(txtYMin, 3, 1);
    scale->setRowStretch(4, 1);
    row->addWidget(FrameScale);

    FrameLimit = groupBox(QStringLiteral("Limit"), "FrameLimit");
    auto* limit = new QGridLayout(FrameLimit);
    const std::array<const char*, 3> limitCaptions {
        "Limit Line Off", "Single Limit Line", "Multi-Segment Limit Lines"};
    // The index is the argument of optLimit_Click: 0 for off, 1 for a single line, 2 for segments.
    for (int i = 0; i < 3; ++i) {
        optLimit[i] = new QRadioButton(QString::fromLatin1(limitCaptions[i]));
        optLimit[i]->setObjectName(QStringLiteral("optLimit%1").arg(i));
        limit->addWidget(optLimit[i], i, 0, 1, 3);
    }
    lblLimit = named(new QLabel(QStringLiteral("Value :")), "lblLimit");
    txtLimit = numberBox("txtLimit");
    cmdLimitEdit = named(new QPushButton(QStringLiteral("&Edit")), "cmdLimitEdit");
    cmdLimitEdit->setAutoDefault(false);
    limit->addWidget(lblLimit, 3, 0);
    limit->addWidget(txtLimit, 3, 1);
    limit->addWidget(cmdLimitEdit, 4, 1);
    limit->setRowStretch(5, 1);
    row->addWidget(FrameLimit);

    DTFUnits = groupBox(QStringLiteral("Distance Units"), "DTFUnits");
    auto* units = new QVBoxLayout(DTFUnits);
    // chosenDistanceUnit reads these by position: 0 is feet, 1 is metres and anything else is
    // time.
    const std::array<const char*, 3> unitCaptions {"Feet", "Meters", "Time"};
    for (int i = 0; i < 3; ++i) {
        DistUnit[i] = new QRadioButton(QString::fromLatin1(unitCaptions[i]));
        DistUnit[i]->setObjectName(QStringLiteral("DistUnit%1").arg(i));
        units->addWidget(DistUnit[i]);
    }
    units->addStretch(1);
    row->addWidget(DTFUnits);
    return page;
}

// The marker number serves as the grid row as well, with the headings in row 0. Element 0 of the
// three arrays stays null, so loops over them have to start at 1.
QWidget* frmGraphProp::buildMarkersPage()
{
    using namespace graphpropcontrols;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    LblMkrOnOff = named(new QLabel(QStringLiteral("Marker ON/OFF")), "LblMkrOnOff");
    lblMkrs = named(new QLabel(QStringLiteral("Frequency(MHz)")), "lblMkrs");
    Label1 = named(new QLabel(QStringLiteral("Delta Marker")), "Label1");
    grid->addWidget(LblMkrOnOff, 0, 0);
    grid->addWidget(lblMkrs, 0, 1);
    grid->addWidget(Label1, 0, 2);
    const QIcon toggleIcon = markertoggle::icon();
    for (int n = 1; n <= Markers; ++n) {
        ChkMkr[n] = new QToolButton;
        ChkMkr[n]->setObjectName(QStringLiteral("ChkMkr%1").arg(n));
        // Checkable, so the button itself holds whether the marker is on; the load and OK both
        // read that state instead of keeping a separate flag.
        ChkMkr[n]->setCheckable(true);
        ChkMkr[n]->setIcon(toggleIcon);
        ChkMkr[n]->setIconSize(markertoggle::Size);
        ChkMkr[n]->setText(QStringLiteral("M%1").arg(n));
        ChkMkr[n]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        ChkMkr[n]->setToolTip(QStringLiteral("Marker M%1 on or off").arg(n));
        txtMkrFreq[n] = new QLineEdit;
        txtMkrFreq[n]->setObjectName(QStringLiteral("txtMkrFreq%1").arg(n));
        txtMkrFreq[n]->setAlignment(Qt::AlignRight);
        MkrDeltaCombo[n] = new QComboBox;
        MkrDeltaCombo[n]->setObjectName(QStringLiteral("MkrDeltaCombo%1").arg(n));
        grid->addWidget(ChkMkr[n], n, 0);
        grid->addWidget(txtMkrFreq[n], n, 1);
        grid->addWidget(MkrDeltaCombo[n], n, 2);
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    LblMkrHint = blueLabel(QStringLiteral("Click button to toggle Marker ON/OFF."), "LblMkrHint");
    column->addWidget(LblMkrHint);
    column->addStretch(1);
    return page;
}

// Stacks the line width group above a row with the footer and date groups. Each group box is the
// parent of its own radio buttons, so line width and date order are chosen independently.
QWidget* frmGraphProp::buildMiscPage()
{
    using namespace graphpropcontrols;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    LineWidthFrame = groupBox(QStringLiteral("Plot/Limit Line Width"), "a11");
    auto* width = new QGridLayout(LineWidthFrame);
    LblThinkLine
        = named(new QLabel(QStringLiteral("Choose \"Thick Line\" ON if your plots can't be seen clearly on "
                                          "monitor or print out.")),
            "LblThinkLine");
    LblThinkLine->setWordWrap(true);
    optThickLines[0] = named(new QRadioButton(QStringLiteral("Thin Line (Normal)")), "optThickLines0");
    optThickLines[1] = named(new QRadioButton(QStringLiteral("Thick Line")), "optThickLines1");
    width->addWidget(LblThinkLine, 0, 0, 1, 2);
    width->addWidget(optThickLines[0], 1, 0);
    width->addWidget(optThickLines[1], 1, 1);
    column->addWidget(LineWidthFrame);

    auto* lower = new QHBoxLayout;
    SubFrameFooter = groupBox(QStringLiteral("Plot Footer"), "SubFrameFooter");
    auto* footer = new QGridLayout(SubFrameFooter);
    ChkBiasTee = named(new QCheckBox(QStringLiteral("Bias Tee")), "ChkBiasTee");
    ChkACPR = named(new QCheckBox(QStringLiteral("Measurements")), "ChkACPR");
    ChkSubtitle = named(new QCheckBox(QStringLiteral("Sub Title")), "ChkSubtitle");
    ChkTimeDate = named(new QCheckBox(QStringLiteral("Time/Date")), "ChkTimeDate");
    ChkPropvel = named(new QCheckBox(QStringLiteral("DTF Parameters")), "ChkPropvel");
    chkImpedance = named(new QCheckBox(QStringLiteral("Impedance")), "chkImpedance");
    ChkKV = named(new QCheckBox(QStringLiteral("Model and Serial #")), "ChkKV");
    // These two are not placed in the grid, so the group box is given as parent directly; without
    // it they would have no owner. They stay hidden, yet the load and OK still read and write
    // them, which carries their stored settings along.
    ChkCalStatus = named(new QCheckBox(QStringLiteral("Cal Status"), SubFrameFooter), "ChkCalStatus");
    chkOverlayIndicator
        = named(new QCheckBox(QStringLiteral("Overlay Indicator"), SubFrameFooter), "chkOverlayIndicator");
    ChkCalStatus->hide();
    chkOverlayIndicator->hide();
    footer->addWidget(ChkBiasTee, 0, 0);
    footer->addWidget(ChkACPR, 0, 1);
    footer->addWidget(ChkSubtitle, 1, 0);
    footer->addWidget(ChkTimeDate, 1, 1);
    footer->addWidget(ChkPropvel, 2, 0);
    footer->addWidget(chkImpedance, 2, 1);
    footer->addWidget(ChkKV, 3, 0, 1, 2);
    lower->addWidget(SubFrameFooter, 1);

    DateFrame = groupBox(QStringLiteral("Date Format"), "DateFrame");
    auto* dates = new QVBoxLayout(DateFrame);
    optmdy = named(new QRadioButton(QStringLiteral("mm/dd/yyyy")), "optmdy");
    optdmy = named(new QRadioButton(QStringLiteral("dd/mm/yyyy")), "optdmy");
    optymd = named(new QRadioButton(QStringLiteral("yyyy/mm/dd")), "optymd");
    for (QRadioButton* button : {optmdy, optdmy, optymd})
        dates->addWidget(button);
    dates->addStretch(1);
    lower->addWidget(DateFrame);
    column->addLayout(lower);
    column->addStretch(1);
    return page;
}

void frmGraphProp::watchKeys()
{
    // Owned by the dialog. It is attached to the nine number boxes: the limit, the two scale boxes
    // and the six marker positions.
    numericKeys_ = new NumericKeyFilter(this);
    std::vector<QWidget*> numeric {txtLimit, txtYMax, txtYMin};
    for (int n = 1; n <= Markers; ++n)
        numeric.push_back(txtMkrFreq[n]);
    for (QWidget* box : numeric)
        numericKeys_->watch(box);
    // On every control of the dialog's own window (a list's drop-down is a window of its own),
    // after the number filter, so this dialog sees each key first: Enter and Esc act only in the
    // controls that give them a meaning.
    keyedControls_ = {txtMainTitle, txtSubTitle};
    // The number boxes, titles and the line width, scaling and limit options belong to this list.
    // In controls left out of it, such as the distance unit options, Enter and Esc are swallowed
    // by eventFilter.
    keyedControls_.insert(keyedControls_.end(), numeric.begin(), numeric.end());
    keyedControls_.insert(keyedControls_.end(), optThickLines.begin(), optThickLines.end());
    keyedControls_.insert(keyedControls_.end(), optScaling.begin(), optScaling.end());
    keyedControls_.insert(keyedControls_.end(), optLimit.begin(), optLimit.end());
    // Searches the whole child tree, so it also reaches the edit field inside the unit list, whose
    // focus eventFilter looks for.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->window() == this)
            widget->installEventFilter(this);
    }
}
