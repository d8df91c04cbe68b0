#pragma once

#include "DataError.h"
#include "HarnelError.h"

#include <QString>

namespace harnel::windows {

// "Error Number " + number + " " + description, with the information icon, titled by the
// operation.
void showErrorBox(int number, const QString& description, const QString& title);

// Runs a step of a window's operation; an error it raises shows its box under the title. False
// when it failed.
template<typename Step> bool reportingErrors(const QString& title, Step step)
{
    try {
        step();
        return true;
    } catch (const datacontrol::DataError& error) {
        showErrorBox(error.number, error.description, title);
    } catch (const Error& error) {
        showErrorBox(error.number, error.description, title);
    }
    return false;
}

// Runs a step, passing over the errors of a missing record set and of no current record.
template<typename Step> void passingOverNoRecord(Step step)
{
    try {
        step();
    } catch (const datacontrol::DataError& error) {
        if (error.number != datacontrol::DataErrorNumber::NoRecordSet
            && error.number != datacontrol::DataErrorNumber::NoCurrentRecord)
            throw;
    }
}

} // namespace harnel::windows
