#pragma once

#include <QString>
#include <QtGlobal>

class frmNewPEGraph;

// The tests and texts that the single limit line's drawing and its dragging share.
namespace LimitLineValues {

// Number patterns of the limit: the value handed to the chart, the limit box and the label.
inline const QString LinearPattern = QStringLiteral("#0.0####################");
inline const QString ScaledPattern = QStringLiteral("#0.0#######################");
inline const QString DragLinearPattern = QStringLiteral("#0.0#########################");
inline const QString PositionPattern = QStringLiteral("##.###");
inline const QString LabelPattern = QStringLiteral("0.0#");
inline const QString BoxPattern = QStringLiteral("#0.0#");
inline const QString LabelPrefix = QStringLiteral("Limit : ");

// A family-11 trace in a linear unit: the family given, with the firmware (2.17 or later) and
// the linear display of element 0 of the public store.
bool isFamily11Linear(qint16 family);

// The limit of element 0 of the public store is a power or voltage in W or V: a linear display
// on one of the linear families, or isFamily11Linear.
bool isLinearSmallValue();

// The margin by which a limit stays inside the manual y scale.
double clampMargin();

// A number text read back as the number it shows; the value itself when it does not read.
double readBack(const QString& numberText, double fallback);

// A limit in W or V as its label shows it: the value scaled by the public trace's unit ("W"
// or "V") into Limit_Linear_Unit and read back through scaledPattern, and the label with its
// first five characters and the unit.
struct ScaledLimit
{
    double value = 0;
    QString label;
};
ScaledLimit scaledLimit(frmNewPEGraph& window, double value, const QString& scaledPattern);

// A value shown in a scaled unit ("mW", "uV" .. "fW") back in W or V; other units unchanged.
double toBaseUnit(double value, const QString& unit);

// The label of an ordinary limit, "Limit : " and the value with two decimals at most.
QString plainLabel(double value);

} // namespace LimitLineValues
