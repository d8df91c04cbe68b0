/*
 * Steps through a record set and keeps the bound widgets in line with it. The database, source and
 * kind are only stored until Refresh builds a RecordSet from them, so Refresh has to run before a
 * move. The public moves all go through the move template; the arrow buttons call them by way of
 * buttonMove, which checks the ends first.
 */
#include "RecordNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace datacontrol {

RecordNavigator::RecordNavigator(QWidget* parent)
    : QWidget(parent)
    , caption_(new QLabel(this))
{
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto addButton = [this, layout](const char* name, QStyle::StandardPixmap icon, const QString& tip,
                         void (RecordNavigator::*step)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(tip);
        button->setAutoRaise(false);
        // A click on an arrow leaves the keyboard focus in the widget being edited.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, step] { buttonMove(step); });
        layout->addWidget(button);
    };
    addButton("first", QStyle::SP_MediaSkipBackward, tr("First record"), &RecordNavigator::MoveFirst);
    addButton(
        "previous", QStyle::SP_MediaSeekBackward, tr("Previous record"), &RecordNavigator::MovePrevious);
    caption_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    caption_->setAutoFillBackground(true);
    layout->addWidget(caption_, 1);
    addButton("next", QStyle::SP_MediaSeekForward, tr("Next record"), &RecordNavigator::MoveNext);
    addButton("last", QStyle::SP_MediaSkipForward, tr("Last record"), &RecordNavigator::MoveLast);
}

RecordNavigator::~RecordNavigator() = default;

// Takes effect at the next Refresh; until then the navigator goes on with the records it holds.
void RecordNavigator::setRecordSource(Statement statement, RowFilter filter)
{
    statement_ = std::move(statement);
    filter_ = std::move(filter);
}

QString RecordNavigator::caption() const
{
    return caption_->text();
}

void RecordNavigator::setCaption(const QString& text)
{
    caption_->setText(text);
}

void RecordNavigator::Refresh()
{
    // Dropped first, so that a closed database or a refused statement leaves no record set rather
    // than the old rows.
    records_.reset();
    if (!database_.isOpen())
        throw dataError(DataErrorNumber::NoRecordSet);
    records_ = std::make_unique<RecordSet>(database_, statement_, filter_, kind_, sources_);
    binder_.UpdateControls(records_.get());
    emit Reposition();
}

RecordSet& RecordNavigator::records() const
{
    if (!records_)
        throw dataError(DataErrorNumber::NoRecordSet);
    return *records_;
}

template<typename Move> void RecordNavigator::move(Move step)
{
    RecordSet& set = records();
    // Comes before the write, so what a directly connected slot changes in the bound widgets can
    // still be written.
    emit Validate();
    // A move away keeps what was typed into the record.
    UpdateRecord();
    // Not reached when the write raises, so the position stays. An error from the step itself
    // skips the reload and Reposition.
    step(set);
    binder_.UpdateControls(&set);
    emit Reposition();
}

void RecordNavigator::MoveFirst()
{
    move([](RecordSet& set) { set.MoveFirst(); });
}

void RecordNavigator::MoveLast()
{
    move([](RecordSet& set) { set.MoveLast(); });
}

void RecordNavigator::MoveNext()
{
    move([](RecordSet& set) { set.MoveNext(); });
}

void RecordNavigator::MovePrevious()
{
    move([](RecordSet& set) { set.MovePrevious(); });
}

void RecordNavigator::setAbsolutePosition(qint32 position)
{
    move([position](RecordSet& set) { set.setAbsolutePosition(position); });
}

// The arrows stop at the first and the last record, as the user expects of them.
void RecordNavigator::buttonMove(void (RecordNavigator::*step)())
{
    if (!records_ || records_->RecordCount() == 0)
        return;
    // Only previous and next can step off the rows: with 3 records, next does nothing at position
    // 2, where MoveNext itself would go on to the end at 3.
    const bool backward = step == &RecordNavigator::MovePrevious;
    const bool forward = step == &RecordNavigator::MoveNext;
    if ((backward && records_->AbsolutePosition() == 0)
        || (forward && records_->AbsolutePosition() == records_->RecordCount() - 1))
        return;
    (this->*step)();
}

void RecordNavigator::UpdateControls()
{
    binder_.UpdateControls(records_.get());
}

void RecordNavigator::UpdateRecord()
{
    // The record set's own kind counts, not kind_, which may have been set since the last Refresh.
    if (!records_ || records_->kind() != RecordSetKind::Dynaset)
        return;
    // Update raises NoCurrentRecord even for an empty list when no record is current, so it is
    // called only with changes.
    const QList<std::pair<QString, QVariant>> changed = binder_.changes(*records_);
    if (!changed.isEmpty())
        records_->Update(changed);
}

} // namespace datacontrol
