#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <type_traits>
#include <variant>

// One field of a layout table: the record member and the value each variant writes into it.
// A variant whose reply has no such field writes 0, the value that means "absent".
template<class Layout, std::size_t Variants> struct LayoutRow
{
    std::variant<quint8 Layout::*, qint16 Layout::*, qint32 Layout::*, float Layout::*, double Layout::*>
        field;
    std::array<double, Variants> values;
};

// Writes one variant (one column of the table) into the record.
template<class Layout, class Rows> void writeColumn(Layout& layout, const Rows& rows, std::size_t column)
{
    for (const auto& row : rows) {
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(layout.*member)>;
                layout.*member = static_cast<Field>(row.values[column]);
            },
            row.field);
    }
}
