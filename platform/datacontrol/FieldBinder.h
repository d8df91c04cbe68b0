#pragma once

#include "RecordSet.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace datacontrol {

// Widgets bound to the columns of a record set: text boxes (QLineEdit, QPlainTextEdit), combo
// boxes, check boxes and labels. They show the current record; what the user changed in them
// goes back on request.
class FieldBinder
{
public:
    // How a column's value reads in its widget, when plain text is not enough (dates).
    using Display = std::function<QString(const QVariant&)>;

    void bind(const QString& column, QWidget* widget, Display display = {});

    // Shows the current record in every bound widget (empty without one), dropping what was
    // typed.
    void UpdateControls(const RecordSet* records) const;
    // The bound columns whose widget now differs from the current record and that the record
    // set can write, with the widget's value.
    QList<std::pair<QString, QVariant>> changes(const RecordSet& records) const;

private:
    struct Binding
    {
        QString column;
        QWidget* widget = nullptr;
        Display display;
    };
    static QVariant shownValue(const Binding& binding);
    static QString textOf(const Binding& binding, const QVariant& value);

    QList<Binding> bindings_;
};

} // namespace datacontrol
