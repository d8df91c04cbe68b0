/*
 * Reads trace dates written in several orders, rewrites them, and sets a header's StampDate and
 * the footer text together. Compose_Trace_Date branches on Fresh_Trace_Flag: a fresh trace has its
 * own order detected, while a redraw applies the user's order if that was requested. Rewriting
 * goes through Format_Trace_Date, which hands back text it cannot parse unchanged, so an
 * unreadable date still reaches the footer, cut to its width.
 */
#include "TraceDate.h"

#include "GraphGlobals.h"

#include <QDate>
#include <QRegularExpression>

#include <DialogValues.h>
#include <RequestValues.h>
#include <array>
#include <optional>

namespace {

// The stored form travels in files, so the month names are the same on every machine.
constexpr std::array<const char*, 12> MonthNames
    = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr qsizetype FooterDateWidth = 15;

std::optional<int> monthOfName(const QString& part)
{
    for (std::size_t m = 0; m < MonthNames.size(); ++m) {
        if (part.compare(QLatin1String(MonthNames[m]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(m) + 1;
    }
    return std::nullopt;
}

// One or two digits, so "5" and "05" both give 5. The range is left to dateOf.
std::optional<int> numberOf(const QString& part)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,2}$"));
    if (!digits.match(part).hasMatch())
        return std::nullopt;
    return part.toInt();
}

// Exactly four digits, which is how parseTraceDate tells a year from a day or a month.
std::optional<int> yearOf(const QString& part)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{4}$"));
    if (!digits.match(part).hasMatch())
        return std::nullopt;
    return part.toInt();
}

std::optional<int> monthOf(const QString& part)
{
    if (const auto named = monthOfName(part))
        return named;
    return numberOf(part);
}

std::optional<QDate> dateOf(int year, std::optional<int> month, std::optional<int> day)
{
    if (!month || !day)
        return std::nullopt;
    // QDate checks the parts together, so month 13 or 31 February ends as nullopt.
    const QDate date(year, *month, *day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QDate> parseTraceDate(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[/.\\-]"));
    const QStringList parts = text.trimmed().split(separators);
    if (parts.size() != 3)
        return std::nullopt;
    // A leading year fixes the order as year, month, day, with the month as a name or a number.
    if (const auto year = yearOf(parts[0]))
        return dateOf(*year, monthOf(parts[1]), numberOf(parts[2]));
    const auto year = yearOf(parts[2]);
    if (!year)
        return std::nullopt;
    // A month name shows its own position, so the remaining part has to be the day.
    if (const auto month = monthOfName(parts[0]))
        return dateOf(*year, month, numberOf(parts[1]));
    if (const auto month = monthOfName(parts[1]))
        return dateOf(*year, month, numberOf(parts[0]));
    // Two numbers can be read both ways, and month first wins whenever the first is at most 12:
    // 03/04 is 4 March, while 25/04 falls through to day first and is 25 April.
    const auto first = numberOf(parts[0]);
    const auto second = numberOf(parts[1]);
    if (first && *first <= 12)
        return dateOf(*year, first, second);
    return dateOf(*year, second, first);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString written(const QDate& date, DatePattern pattern)
{
    const QString day = twoDigits(date.day());
    const QString month = twoDigits(date.month());
    // The date must be valid, since month 0 would index outside the names. Format_Trace_Date
    // passes only parsed dates.
    const QString name = QLatin1String(MonthNames[static_cast<std::size_t>(date.month() - 1)]);
    const QString year = QString::number(date.year());
    const QChar slash(QLatin1Char('/'));
    switch (pattern) {
    case DatePattern::MonthDayYear:
        return month + slash + day + slash + year;
    case DatePattern::DayMonthYear:
        return day + slash + month + slash + year;
    case DatePattern::YearMonthDay:
        return year + slash + month + slash + day;
    case DatePattern::MonthNameDayYear:
        return name + slash + day + slash + year;
    case DatePattern::DayMonthNameYear:
        return day + slash + name + slash + year;
    case DatePattern::YearMonthNameDay:
        return year + slash + name + slash + day;
    }
    return {};
}

// The numeric pattern of an order and the stored one with the month's name.
struct DateOrderForms
{
    DatePattern footer;
    DatePattern stored;
};

// formsOf relies on the order of these rows, and detectStoredForm tries them from first to last.
constexpr std::array<DateOrderForms, 3> OrderForms = {{
    {DatePattern::MonthDayYear, DatePattern::MonthNameDayYear},
    {DatePattern::DayMonthYear, DatePattern::DayMonthNameYear},
    {DatePattern::YearMonthDay, DatePattern::YearMonthNameDay},
}};

std::optional<DateOrderForms> formsOf(PlotDateOrder order)
{
    switch (order) {
    case PlotDateOrder::MonthFirst:
        return OrderForms[0];
    case PlotDateOrder::DayFirst:
        return OrderForms[1];
    case PlotDateOrder::YearFirst:
        return OrderForms[2];
    case PlotDateOrder::Unset:
        break;
    }
    return std::nullopt;
}

QString storedDate(const TraceHeader& own)
{
    // Trailing blanks would break the exact comparisons in detectStoredForm.
    return own.StampDate.rightTrimmed();
}

void setFooter(const QString& text)
{
    Footer_Date_Text = text.left(FooterDateWidth);
}

// A fresh trace: a numeric date takes the stored form of its own order; a date in a stored
// form shows the numeric form of its order on the footer.
void detectStoredForm(TraceHeader& own)
{
    setFooter(storedDate(own));
    // Taken before any rewriting, so both loops compare with the date as it arrived.
    Footer_Date_Source = storedDate(own).left(FooterDateWidth);
    for (const DateOrderForms& forms : OrderForms) {
        // A numeric date equals itself rewritten in its own order. With 03/04 ahead of the year
        // the first row matches, and StampDate becomes Mar/04 and the year; the numeric forms of
        // the later rows then no longer match.
        if (storedDate(own) == Format_Trace_Date(Footer_Date_Source, forms.footer)) {
            setFooter(Format_Trace_Date(storedDate(own), forms.footer));
            own.StampDate = Format_Trace_Date(storedDate(own), forms.stored);
        }
    }
    // A date that arrives as Mar/04 and the year matches here for the first time: StampDate stays
    // and the footer shows 03/04 and the year.
    for (const DateOrderForms& forms : OrderForms) {
        if (storedDate(own) == Format_Trace_Date(Footer_Date_Source, forms.stored))
            setFooter(Format_Trace_Date(storedDate(own), forms.footer));
    }
}

// A redraw: the user's order on request, else the stored form as it is.
void applyUserOrder(TraceHeader& own)
{
    const auto forms = formsOf(Plot_Date_Order);
    // formsOf yields nothing for an unset order, so a request without a chosen order leaves
    // StampDate alone.
    if (Date_Reformat_Request == 1.0 && forms) {
        setFooter(Format_Trace_Date(storedDate(own), forms->footer));
        own.StampDate = Format_Trace_Date(storedDate(own), forms->stored);
    } else {
        setFooter(storedDate(own));
    }
    // Comes after the formatting, so this redraw still counts as having no order.
    if (Plot_Date_Order == PlotDateOrder::Unset)
        Switch_Plot_Date_Order(PlotDateOrder::MonthFirst);
}

} // namespace

std::optional<QDate> Read_Trace_Date(const QString& date)
{
    return parseTraceDate(date);
}

QString Format_Trace_Date(const QString& date, DatePattern pattern)
{
    const auto parsed = parseTraceDate(date);
    return parsed ? written(*parsed, pattern) : date;
}

void Compose_Trace_Date(TraceHeader& own)
{
    if (Fresh_Trace_Flag == 1.0)
        detectStoredForm(own);
    else
        applyUserOrder(own);
}
