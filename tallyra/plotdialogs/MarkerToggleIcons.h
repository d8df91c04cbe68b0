#pragma once

#include <QIcon>
#include <QSize>

// The two pictures of a marker's on/off button: a hollow grey marker while it is up (off), a
// filled red marker while it is down (on).
namespace markertoggle {

inline constexpr QSize Size {16, 16};

QIcon icon();

} // namespace markertoggle
