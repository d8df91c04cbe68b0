#pragma once

#include <QStringList>

#include <memory>

namespace testsupport {

// The connections made while it lives whose slot refers to the stack of the test that made them
// (a lambda that captures the test's locals by reference), from their making on. Once the test has
// ended, any of them still connected belongs to an object that outlived the test and would call
// into the ended test's stack. Censuses may nest (the check's own tests run a check inside a
// test); each notes what is made below the frame that began it.
class StackConnections
{
public:
    // Call it from the frame that runs the test: the test's stack is what lies below.
    StackConnections();
    ~StackConnections();
    StackConnections(const StackConnections&) = delete;
    StackConnections& operator=(const StackConnections&) = delete;

    // Ends every noted connection still made, so that no signal reaches the ended test: one line
    // for each that could still be heard, naming its sender's signal and the receiver it was made
    // with (the timeout of a timer that has stopped is heard no more).
    QStringList endLeftovers();

    struct Span;

private:
    std::unique_ptr<Span> span_;
};

} // namespace testsupport
