#include "TableMerge.h"

#include <algorithm>

namespace pellaro {

QString Base_Name(const QString& name)
{
    const qsizetype p = name.indexOf(u'(');
    return p < 1 ? name : name.left(p);
}

MergedTable mergeTables(const SignalRecords& unit, SignalRecords user, bool replaceMatching)
{
    // The merge is made without a bound and cut at the end: the first 200 places come out as the
    // bounded walk fills them, and what is left over shows that it did not fit.
    SignalRecords merged;
    QString prev;
    bool take = false;
    for (const SignalStandardEntry& record : unit) {
        if (record.Name.isEmpty())
            continue;
        const QString base = Base_Name(record.Name);
        if (base != prev) {
            take = true;
            prev = base;
            const auto matches = [&prev](const SignalStandardEntry& mine) {
                return !mine.Name.isEmpty() && Base_Name(mine.Name) == prev;
            };
            if (replaceMatching) {
                const auto first = std::find_if(user.begin(), user.end(), matches);
                if (first != user.end()) {
                    take = false;
                    for (auto mine = first; mine != user.end() && matches(*mine); ++mine) {
                        merged.append(*mine);
                        mine->Name.clear();
                    }
                }
            } else {
                for (SignalStandardEntry& mine : user) {
                    if (matches(mine))
                        mine.Name.clear();
                }
            }
        }
        if (take)
            merged.append(record);
    }
    for (const SignalStandardEntry& mine : user) {
        if (!mine.Name.isEmpty())
            merged.append(mine);
    }

    MergedTable result;
    result.truncated = merged.size() > SS_MAX_RECORDS;
    merged.resize(SS_MAX_RECORDS);
    result.exchange = merged;
    return result;
}

} // namespace pellaro
