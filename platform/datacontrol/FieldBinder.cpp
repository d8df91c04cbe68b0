/*
 * Copies the current record into bound widgets and works out which of them the user has changed.
 * UpdateControls and changes both pass a stored value through textOf, so an untouched widget
 * compares equal even when a Display reformats its value. Nothing is written to the record set
 * here; the caller gets the list of differences.
 */
#include "FieldBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace datacontrol {
namespace field_binder {

// Multi-line boxes show line feeds; the file keeps CR LF between lines.
QString asShown(const QString& stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Existing CR LF pairs are reduced to LF first; otherwise "a\r\nb" would come out as "a\r\r\nb".
QString asStored(const QString& shown)
{
    QString text = asShown(shown);
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace field_binder

// The widget is held by plain pointer and not owned, so it must stay alive while the binder is
// used. A column bound to two widgets is compared for both and can appear twice in changes.
void FieldBinder::bind(const QString& column, QWidget* widget, Display display)
{
    bindings_.append({column, widget, std::move(display)});
}

QString FieldBinder::textOf(const Binding& binding, const QVariant& value)
{
    // A Display is not called for null, so it need not handle one.
    if (value.isNull())
        return {};
    return binding.display ? binding.display(value) : value.toString();
}

void FieldBinder::UpdateControls(const RecordSet* records) const
{
    const bool current = records && records->AbsolutePosition() >= 0;
    for (const Binding& binding : bindings_) {
        // Without a current record, or with a column the set lacks, the value is null: texts
        // become empty and check boxes unchecked.
        const QVariant value
            = current && records->hasColumn(binding.column) ? records->field(binding.column) : QVariant();
        if (auto* check = qobject_cast<QCheckBox*>(binding.widget))
            check->setChecked(value.toBool());
        else if (auto* line = qobject_cast<QLineEdit*>(binding.widget))
            line->setText(textOf(binding, value));
        else if (auto* box = qobject_cast<QPlainTextEdit*>(binding.widget))
            box->setPlainText(field_binder::asShown(textOf(binding, value)));
        else if (auto* combo = qobject_cast<QComboBox*>(binding.widget))
            combo->setEditText(textOf(binding, value));
        else if (auto* label = qobject_cast<QLabel*>(binding.widget))
            label->setText(textOf(binding, value));
    }
}

QVariant FieldBinder::shownValue(const Binding& binding)
{
    if (auto* check = qobject_cast<QCheckBox*>(binding.widget))
        return check->isChecked();
    if (auto* line = qobject_cast<QLineEdit*>(binding.widget))
        return line->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(binding.widget))
        return field_binder::asStored(box->toPlainText());
    if (auto* combo = qobject_cast<QComboBox*>(binding.widget))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(binding.widget))
        return label->text();
    return {};
}

QList<std::pair<QString, QVariant>> FieldBinder::changes(const RecordSet& records) const
{
    QList<std::pair<QString, QVariant>> changed;
    if (records.AbsolutePosition() < 0)
        return changed;
    for (const Binding& binding : bindings_) {
        if (!records.isUpdatable(binding.column))
            continue;
        const QVariant stored = records.field(binding.column);
        const QVariant shown = shownValue(binding);
        if (shown.typeId() == QMetaType::Bool) {
            // A null stored value converts to false, so an unchecked box over null is no change.
            if (shown.toBool() != stored.toBool())
                changed.append({binding.column, shown});
        } else if (shown.toString() != field_binder::asStored(textOf(binding, stored))) {
            // An emptied text goes back as null rather than as an empty string. Null is also shown
            // as empty, so a field that was null and stays empty does not get this far.
            changed.append({binding.column, shown.toString().isEmpty() ? QVariant() : shown});
        }
    }
    return changed;
}

} // namespace datacontrol
