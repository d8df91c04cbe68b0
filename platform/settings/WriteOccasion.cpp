/*
 * Collects the names of files that could not be written while at least one occasion is open, and
 * hands them over as one batch when the last one ends. The open count, the list and the callback
 * live in one static shared by all callers.
 */
#include "WriteOccasion.h"

#include <QtGlobal>

#include <utility>

namespace settings {

namespace {

struct Occasions
{
    int open = 0;
    QStringList unwritten;
    UnwrittenReport report = nullptr;
};

Occasions& occasions()
{
    static Occasions state;
    return state;
}

void tell(const QStringList& files)
{
    if (files.isEmpty())
        return;
    qWarning("Settings: could not write %s", qPrintable(files.join(QStringLiteral(", "))));
    if (const UnwrittenReport report = occasions().report)
        report(files);
}

} // namespace

UnwrittenReport setUnwrittenReport(UnwrittenReport report)
{
    return std::exchange(occasions().report, report);
}

WriteOccasion::WriteOccasion()
{
    ++occasions().open;
}

WriteOccasion::~WriteOccasion()
{
    Occasions& state = occasions();
    // With two nested occasions the inner end takes the count from 2 to 1 and tells nothing; the
    // step to 0 does.
    if (--state.open > 0)
        return;
    // Taken before the report: writes made while the user reads it are occasions of their own.
    tell(std::exchange(state.unwritten, {}));
}

void noteUnwritten(const QString& file)
{
    Occasions& state = occasions();
    if (state.open == 0)
        tell({file});
    else if (!state.unwritten.contains(file))
        state.unwritten.append(file);
}

} // namespace settings
