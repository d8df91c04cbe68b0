#include "CutControls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>

#include <optional>

namespace testsupport {
namespace {

// A control's own text as it is drawn on one line, mnemonics taken out; none for a control whose
// text may wrap or that draws no text of its own.
std::optional<QString> oneLineText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        return QString(label->text()).remove(QLatin1Char('&'));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return QString(button->text()).remove(QLatin1Char('&'));
    return std::nullopt;
}

// The room a control has for its text: a check box's or option button's indicator takes its share.
int textRoom(const QWidget& control)
{
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control)) {
        const QStyle::PixelMetric indicator = qobject_cast<const QCheckBox*>(&control)
            ? QStyle::PM_IndicatorWidth
            : QStyle::PM_ExclusiveIndicatorWidth;
        return control.width() - control.style()->pixelMetric(indicator, nullptr, &control)
            - control.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
    }
    return control.contentsRect().width();
}

// Widgets that lay out or scroll parts of their own, whose insides are theirs to place.
bool placesItsOwnParts(const QWidget& widget)
{
    return qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
        || qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QTabBar*>(&widget);
}

} // namespace

QStringList cutControls(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow())
            continue;
        bool inside = false;
        for (const QWidget* up = control->parentWidget(); up && up != &window; up = up->parentWidget())
            inside = inside || placesItsOwnParts(*up);
        if (inside)
            continue;
        const QString name = control->objectName().isEmpty()
            ? QString::fromLatin1(control->metaObject()->className())
            : control->objectName();
        if (!control->parentWidget()->rect().contains(control->geometry()))
            cut << name + QStringLiteral(": outside the widget that holds it");
        const std::optional<QString> text = oneLineText(*control);
        if (text && control->fontMetrics().horizontalAdvance(*text) > textRoom(*control))
            cut << name + QStringLiteral(": its text \"") + *text + QStringLiteral("\" is cut");
    }
    return cut;
}

} // namespace testsupport
