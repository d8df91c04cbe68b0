/*
 * Turns error numbers into the texts that go with them. errorDescription looks a number up in one
 * fixed table, the Error constructor takes its description from there and may add a detail, and
 * errorNumberText puts both parts of a finished Error into one line. A number missing from the
 * table still gives a usable Error with a generic description.
 */
#include "HarnelError.h"

#include <QHash>

namespace harnel {

QString errorDescription(int number)
{
    // Built on the first call and shared by later ones. A new constant in ErrorNumber needs an
    // entry here, or it reports as "Unexpected error".
    static const QHash<int, QString> descriptions {
        {ErrorNumber::InvalidArgument, QStringLiteral("The argument is not valid for this member")},
        {ErrorNumber::Overflow, QStringLiteral("The value lies outside the range of its type")},
        {ErrorNumber::SubscriptOutOfRange, QStringLiteral("The position lies outside the list")},
        {ErrorNumber::TypeMismatch, QStringLiteral("The text is not a value of the expected type")},
        {ErrorNumber::NoDatabase, QStringLiteral("No database file is open")},
        {ErrorNumber::NullValue, QStringLiteral("The value is empty")},
        {ErrorNumber::CannotCreateObject, QStringLiteral("Cannot create object")},
        {ErrorNumber::NotAvailable, QStringLiteral("This member is not available in this server")},
        {ErrorNumber::NoSuchMember,
            QStringLiteral("The object has no member of that name and argument types")},
        {ErrorNumber::DuplicateKey, QStringLiteral("The key is already in the collection")},
        {ErrorNumber::ServerNotAvailable, QStringLiteral("The server is not available")},
        {ErrorNumber::NoCurrentRecord, QStringLiteral("There is no current record")},
        {ErrorNumber::DiskFull, QStringLiteral("The disk is full")},
        {ErrorNumber::DatabaseRefused, QStringLiteral("The database file refused the change")},
        {ErrorNumber::TextTooLong, QStringLiteral("The text is longer than its field allows")},
        {ErrorNumber::RelatedRowMissing, QStringLiteral("The row names a related row that does not exist")},
        {ErrorNumber::MissingField, QStringLiteral("The table has no field of that name")},
        {ErrorNumber::ZeroLengthText, QStringLiteral("The field does not accept an empty text")},
        {ErrorNumber::ConversionFailed, QStringLiteral("The value cannot be converted to the field's type")},
    };
    return descriptions.value(number, QStringLiteral("Unexpected error"));
}

Error::Error(int errorNumber, QString detail)
    : number(errorNumber)
    , description(errorDescription(errorNumber))
{
    // Without a detail the description stays free of a trailing colon. Error(9, "12") gives "The
    // position lies outside the list: 12".
    if (!detail.isEmpty())
        description += QStringLiteral(": ") + detail;
}

QString errorNumberText(const Error& error)
{
    // The number is filled in first; its digits cannot bring in a new place marker for the second
    // arg to hit.
    return QStringLiteral("Error Number %1 %2").arg(error.number).arg(error.description);
}

} // namespace harnel
