/*
 * Defines the operator names and tower text, all empty at start.
 */
#include "PreferenceValues.h"

std::array<QString, keys::OperatorNameCount> Operator_Names;
QString Tower_Info;
