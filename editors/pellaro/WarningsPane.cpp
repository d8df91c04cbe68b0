#include "frmDocument.h"
#include "frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <Twips.h>

// The warnings pane of the main window: its list of the active table's warnings, the count in
// the status bar, the click that selects a standard, and the splitter that sizes the pane.
namespace pellaro {

namespace warningspane {

constexpr int PaneHeight = 855;
// The name and the message of a warning line stand at these tab stops, in dialog units.
constexpr int NameStop = 40;
constexpr int MessageStop = 160;

// Draws a warning line's TAB-separated fields at the list's two tab stops.
class WarningLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QStringList fields = plain.text.split(u'\t');
        plain.text.clear();
        QStyle* style = plain.widget ? plain.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        const double unit = option.fontMetrics.averageCharWidth() / 4.0;
        const QList<int> stops {0, qRound(NameStop * unit), qRound(MessageStop * unit)};
        painter->save();
        painter->setPen(plain.palette.color(
            option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QRect area = option.rect.adjusted(3, 0, 0, 0);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const int left = i < stops.size() ? stops[i] : stops.last();
            const int right = i + 1 < stops.size() && i + 1 < fields.size() ? stops[i + 1] : area.width();
            painter->drawText(QRect(area.left() + left, area.top(), right - left, area.height()),
                Qt::AlignLeft | Qt::AlignVCenter, fields[i]);
        }
        painter->restore();
    }
};

} // namespace warningspane

void frmMain::buildWarningsPane()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(area_, 1);
    WarningHolder_ = new QWidget(central);
    WarningHolder_->setObjectName(QStringLiteral("WarningHolder"));
    WarningHolder_->setFixedHeight(ui::twipsToPixels(warningspane::PaneHeight));
    column->addWidget(WarningHolder_);
    setCentralWidget(central);

    lblSplitter_ = new QLabel(WarningHolder_);
    lblSplitter_->setObjectName(QStringLiteral("lblSplitter"));
    lblSplitter_->setCursor(Qt::SizeVerCursor);
    lblSplitter_->setFrameShape(QFrame::HLine);
    lblSplitter_->installEventFilter(this);
    lstWarnings_ = new QListWidget(WarningHolder_);
    lstWarnings_->setObjectName(QStringLiteral("lstWarnings"));
    lstWarnings_->setItemDelegate(new warningspane::WarningLineDelegate(lstWarnings_));
    connect(lstWarnings_, &QListWidget::itemSelectionChanged, this, &frmMain::warningClicked);
}

void frmMain::Warnings(const QString& sWarnings, int index)
{
    if (Warnings_Busy_)
        return;
    Warnings_Busy_ = true;
    const int remembered = lstWarnings_->currentRow();
    lstWarnings_->clear();
    QStringList lines = sWarnings.split(QStringLiteral("\r\n"));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    lstWarnings_->addItems(lines);
    const int count = lstWarnings_->count();
    setStatusPanel(2, QStringLiteral(" %1 warnings.").arg(count));
    if (remembered < count && index == -1)
        lstWarnings_->setCurrentRow(remembered);
    else if (index < count)
        lstWarnings_->setCurrentRow(index);
    Warnings_Busy_ = false;
}

void frmMain::warningClicked()
{
    if (Warnings_Busy_)
        return;
    const int row = lstWarnings_->currentRow();
    const int count = lstWarnings_->count();
    const QStringList fields = row >= 0 ? lstWarnings_->item(row)->text().split(u'\t') : QStringList();
    frmDocument* document = activeDocument();
    // Selecting the standard commits the cells it leaves, whose check shows the warnings again
    // and keeps the clicked line: the position is told after it.
    if (fields.size() >= 2 && document)
        document->FindSSEntry(fields[1]);
    setStatusPanel(2, QStringLiteral(" %1 of %2 warnings.").arg(row + 1).arg(count));
}

void frmMain::layOutWarnings()
{
    const int splitterHeight = 3;
    lblSplitter_->setGeometry(-width(), 0, 3 * width(), splitterHeight);
    lstWarnings_->setGeometry(
        0, splitterHeight, WarningHolder_->width(), WarningHolder_->height() - splitterHeight);
    ResizeTimer_->start();
}

void frmMain::dragSplitter(QPoint drop)
{
    // The splitter lands on the warnings list or on the free part of the document area; a drop
    // on a document window, a bar or the splitter itself moves nothing.
    const QWidget* target = childAt(drop);
    const bool onList = target == lstWarnings_ || lstWarnings_->isAncestorOf(target);
    if (!onList && target != area_ && target != area_->viewport())
        return;
    const int mouseY = drop.y();
    const int paneBottom = WarningHolder_->mapTo(this, QPoint(0, WarningHolder_->height())).y();
    const int wanted = paneBottom - mouseY;
    const int highest = height() / 3;
    const int lowest = 2 * statusBar()->height();
    WarningHolder_->setFixedHeight(wanted > highest ? highest : wanted <= lowest ? lowest : wanted);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layOutWarnings();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblSplitter_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        dragSplitter(lblSplitter_->mapTo(this, release->position().toPoint()));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace pellaro
