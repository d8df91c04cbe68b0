#pragma once

#include <QtGlobal>

// Result codes of the instrument link and the drivers built on it.
enum LinkResult : qint16
{
    LINK_OK = 1,
    LINK_ABORTED = 4,
    LINK_SHORT = 5, // a reply longer than announced
    LINK_FAILED = 6,
    LINK_TIMEOUT = 13,
    LINK_ERROR = 14,
    LINK_NO_TRACE = 15,
};
