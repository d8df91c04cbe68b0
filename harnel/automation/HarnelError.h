#pragma once

#include <QString>

namespace harnel {

// The error numbers the server's members report, to their result texts and to the bus, and the
// ones the client gives for what went wrong on the way.
namespace ErrorNumber {
constexpr int InvalidArgument = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int NoDatabase = 91;
constexpr int NullValue = 94;
constexpr int CannotCreateObject = 429;
constexpr int NotAvailable = 440;
constexpr int NoSuchMember = 438;
constexpr int DuplicateKey = 457;
constexpr int ServerNotAvailable = 462;
constexpr int NoCurrentRecord = 3021;
constexpr int DiskFull = 3026;
constexpr int DatabaseRefused = 3051;
constexpr int TextTooLong = 3163;
constexpr int RelatedRowMissing = 3201;
constexpr int MissingField = 3265;
constexpr int ZeroLengthText = 3315;
constexpr int ConversionFailed = 3421;
} // namespace ErrorNumber

// The one description of each error number; an unknown number gets a generic text.
QString errorDescription(int number);

// An error a member raises: thrown inside the server, caught where a member reports it.
struct Error
{
    int number = 0;
    QString description;

    explicit Error(int errorNumber, QString detail = {});
};

// "Error Number " + number + " " + description: how the members write an error as their result.
QString errorNumberText(const Error& error);

} // namespace harnel
