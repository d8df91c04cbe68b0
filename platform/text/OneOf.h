#pragma once

#include <initializer_list>

// True when value is one of the listed codes (families, modes and the like).
inline bool isOneOf(int value, std::initializer_list<int> codes)
{
    for (const int code : codes) {
        if (value == code)
            return true;
    }
    return false;
}
