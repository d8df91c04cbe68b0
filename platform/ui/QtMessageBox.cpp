#include "MessageBox.h"
#include "MessageBoxButtons.h"
#include "QtUiService.h"
#include "ToolWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

QMessageBox::Icon qtIcon(int icon)
{
    switch (icon) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The programs separate lines with CR or CR LF; a label breaks lines at LF only.
QString displayText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Lines of a key, a TAB and a value show as two aligned columns: a label's own tab stops leave
// each value wherever its key happens to end.
QString tabbedAsColumns(const QString& text)
{
    QString rows;
    for (const QString& line : text.split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            const QString shown = line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped();
            rows += QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(shown);
            continue;
        }
        rows += QStringLiteral("<tr><td>%1</td><td style=\"padding-left: 8px\">%2</td></tr>")
                    .arg(line.left(tab).toHtmlEscaped(), line.mid(tab + 1).toHtmlEscaped());
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">") + rows + QStringLiteral("</table>");
}

// The width a title bar needs for the whole title: the title in the window system's title font,
// bold as window managers draw it, beside the window menu's icon and the minimise, maximise and
// close buttons, each about as wide as the bar is high, with a bar's height to spare.
int titleBarWidth(const QWidget& window, const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int bar = qMax(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
        QFontMetrics(font).height());
    return QFontMetrics(font).horizontalAdvance(title) + 5 * bar;
}

// Lines shown at most at once in a box's list; more scroll.
constexpr int ListRowsShown = 12;

// The list of a box's lines, between its text and its buttons: as wide as its longest line within
// the screen, and as tall as its lines up to ListRowsShown, so that a long list never makes the
// box taller than the screen.
void addList(QMessageBox& box, const QStringList& lines)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttonBox = box.findChild<QDialogButtonBox*>();
    if (!grid || !buttonBox)
        return;
    auto* list = new QListWidget(&box);
    list->setObjectName(QStringLiteral("qt_msgbox_list"));
    list->addItems(lines);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int frame = 2 * list->frameWidth();
    const int rowHeight = qMax(list->sizeHintForRow(0), list->fontMetrics().height());
    const int rowsShown = qMin(int(lines.size()), ListRowsShown);
    const QScreen* shownOn = box.screen();
    const int room = shownOn ? shownOn->availableGeometry().width() * 3 / 4 : 800;
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int wanted
        = list->sizeHintForColumn(0) + frame + (lines.size() > ListRowsShown ? scrollBar : 0) + 4;
    list->setMinimumWidth(qMin(wanted, room));
    // A line wider than the screen allows scrolls sideways, below the rows shown.
    list->setFixedHeight(rowsShown * rowHeight + frame + (wanted > room ? scrollBar : 0));
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(buttonBox), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(buttonBox);
    grid->addWidget(list, row, 1, 1, qMax(1, columnSpan - 1));
    grid->addWidget(buttonBox, row + 1, column, rowSpan, columnSpan);
}

// Qt would let Esc and the title-bar close choose No or Abort; the platform keeps a box without
// Cancel and with more than one button open until a button is chosen.
class PlatformMessageBox : public QMessageBox
{
public:
    PlatformMessageBox(const ShownMessage& message, QWidget* parent)
        : QMessageBox(qtIcon(message.icon), message.title, displayText(message.text), NoButton, parent)
        , foreground_(message.foreground)
        , escapeAnswer_(escapeAnswer(message.buttons))
        , defaultAnswer_(defaultAnswer(message.buttons, message.defaultButton))
    {
        setTextFormat(Qt::PlainText);
        if (message.text.contains(u'\t')) {
            setTextFormat(Qt::RichText);
            setText(tabbedAsColumns(displayText(message.text)));
        }
        for (const MessageButton& button : messageButtons(message.buttons)) {
            // One role for all keeps the platform's order, which Qt would rearrange by role.
            QPushButton* pushButton = addButton(button.caption, ActionRole);
            answers_.insert(pushButton, button.answer);
            if (button.answer == defaultAnswer_)
                setDefaultButton(pushButton);
            if (escapeAnswer_ == button.answer)
                setEscapeButton(pushButton);
        }
        if (!message.list.isEmpty())
            addList(*this, message.list);
    }

    // The answer of the button chosen; closed by other means, what Esc would have answered, or
    // else the default.
    int answer() const { return answers_.value(clickedButton(), escapeAnswer_.value_or(defaultAnswer_)); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!escapeAnswer_ && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (!escapeAnswer_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

    // The box sizes itself for its text and buttons whenever its layout changes; a window manager
    // would cut a longer title.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            keepTitleWhole();
        return handled;
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        keepTitleWhole();
        if (foreground_) {
            raise();
            activateWindow();
        }
    }

private:
    // As wide as the title bar needs, within the screen, and never smaller than the text, icon
    // and buttons need. A box sizes itself to its text only once shown: a size fixed before that
    // would be the title's alone, with no room for the rest.
    void keepTitleWhole()
    {
        if (!isVisible() || !layout())
            return;
        const QScreen* shownOn = screen();
        const int room = shownOn ? shownOn->availableGeometry().width() : width();
        // The box's own sizing reckons with its text and buttons alone; a list below the text needs
        // its own width as well.
        const int wanted
            = qMin(qMax(titleBarWidth(*this, windowTitle()), layout()->totalMinimumSize().width()), room);
        if (wanted <= width())
            return;
        layout()->activate();
        const int least = layout()->totalMinimumSize().height();
        const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wanted) : least;
        setFixedSize(wanted, std::max({needed, least, height()}));
    }

    bool foreground_;
    std::optional<int> escapeAnswer_;
    int defaultAnswer_;
    QHash<const QAbstractButton*, int> answers_;
};

bool aWindowStaysOnTop()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

} // namespace

int QtUiService::messageBox(const ShownMessage& message)
{
    PlatformMessageBox box(message, QApplication::activeWindow());
    // A message must be seen: over a window that stays on top (a progress window) the box
    // would otherwise open behind it.
    if (aWindowStaysOnTop())
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    ExecBesideToolWindows(box);
    return box.answer();
}

} // namespace ui
