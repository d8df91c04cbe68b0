#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>

namespace serial {
class SerialPort;
}

namespace pacedwrite {

// One stretch of a write: its bytes, how they go out, the wait after them, and what the caller's
// windows show as the stretch begins and once its bytes are out.
struct Stretch
{
    QByteArray bytes {};
    // The pause after each byte; none: the stretch goes out in one write.
    std::optional<int> bytePauseMs {};
    // A further pause once the stretch is out, before the next one begins.
    int pauseAfterMs = 0;
    // Looks, just before the stretch goes out, whether an answer already waits.
    bool looksForEarlyAnswer = false;
    // Run on the caller's thread; either may be empty.
    std::function<void()> begins {};
    std::function<void()> ends {};
};

struct Outcome
{
    // False once the port refused a byte: what follows it was not sent.
    bool written = false;
    // An answer waited before a stretch that looks for one.
    bool answeredEarly = false;
};

// Writes the stretches back to back, as one record or command, at their pace. On a clock of real
// time the bytes go out from a thread of their own, which owns the port until the last pause has
// passed, while the caller's thread handles window events and runs the stretches' begins and ends
// as the writer reaches them: nothing the windows do meanwhile can lengthen a pause. On a virtual
// clock the caller's thread writes and waits on that clock itself. Stops at the first byte the
// port refuses.
Outcome write(serial::SerialPort& port, const QList<Stretch>& stretches);

} // namespace pacedwrite
