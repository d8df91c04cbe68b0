#pragma once

#include <QString>

#include <optional>

struct GraphTraceStore;

// The graph as tab-separated text for spreadsheets: one block per shown trace, CR LF line
// ends, one empty line between blocks and no line end after the last data line; empty when
// no trace is shown. nullopt when the store's counts or marker points lie outside its bounds.
std::optional<QString> Graph_Data_To_Text(const GraphTraceStore& store);
