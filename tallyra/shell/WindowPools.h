#pragma once

#include "TraceWindow.h"

#include <QList>
#include <QPointer>

#include <array>
#include <functional>

// One slot of a window pool.
struct DocState
{
    qint16 Free = 0; // -1: free (its window was closed); 0: in use
    qint16 Modified = 0; // -1: the window has changes not yet saved
};

// The eleven kinds of trace windows, each kept in a pool of its own.
enum class WindowKind
{
    NewPEGraph,
    NewPESmith,
    GSMGraph,
    iDenGraph,
    CSGraph,
    SpectroGraph,
    NewPECDMA,
    E1T1Graph,
    iDenGPSGraph,
    NewPowerMeter,
    EvDOGraph,
};

inline constexpr std::array<WindowKind, 11> AllWindowKinds {
    WindowKind::NewPEGraph,
    WindowKind::NewPESmith,
    WindowKind::GSMGraph,
    WindowKind::iDenGraph,
    WindowKind::CSGraph,
    WindowKind::SpectroGraph,
    WindowKind::NewPECDMA,
    WindowKind::E1T1Graph,
    WindowKind::iDenGPSGraph,
    WindowKind::NewPowerMeter,
    WindowKind::EvDOGraph,
};

// Makes a new window of a kind; registered by the code that implements the kind.
using WindowFactory = std::function<TraceWindow*()>;

// The windows of one kind and their slot records, both indexed 1..n.
class WindowPool
{
public:
    // -1 until the first allocation, 0 from then on.
    qint16 Pool_Unused = -1;

    // Hands out the lowest free slot (or a new one) and marks it in use and unmodified.
    qint16 allocate();
    // -1 when a slot is in use, else 0.
    qint16 anyOpen() const;

    // The upper bound n of the slot arrays (0 while unused).
    int count() const { return static_cast<int>(states_.size()); }
    // The slot record, or nullptr for a number outside 1..n.
    DocState* States(int slot);
    // The window of the slot: made by the kind's factory when the slot has none (its earlier
    // window was closed and deleted, or it never had one); nullptr without a factory.
    TraceWindow* Forms(int slot);
    // A window of the kind that takes no slot, for work that is never shown; the caller owns
    // it. nullptr without a factory.
    TraceWindow* makeDetached() const { return factory_ ? factory_() : nullptr; }
    // The window of the slot as it is now, without making one.
    TraceWindow* existingForm(int slot) const;
    // Marks the slot named by a window's Tag free; a Tag that names no slot is ignored.
    void releaseSlot(const QString& tag);

    void setFactory(WindowFactory factory) { factory_ = std::move(factory); }
    // True once the kind's code has registered its maker.
    bool hasFactory() const { return static_cast<bool>(factory_); }
    // Back to the state of program start: unused, no slots, factory kept.
    void reset();

private:
    QList<DocState> states_;
    QList<QPointer<TraceWindow>> forms_;
    WindowFactory factory_;
};

namespace App_Main {

WindowPool& Pool(WindowKind kind);
// Registers the maker of a kind's windows.
void RegisterWindowFactory(WindowKind kind, WindowFactory factory);
// Start-up: every pool unused, PowerMeter_Form_Loaded -1.
void ResetWindowPools();

qint16 AllocateWindowSlot(WindowKind kind);
inline qint16 AllocateWindowSlot_NewPEGraph()
{
    return AllocateWindowSlot(WindowKind::NewPEGraph);
}
inline qint16 AllocateWindowSlot_NewPESmith()
{
    return AllocateWindowSlot(WindowKind::NewPESmith);
}
inline qint16 AllocateWindowSlot_GSMGraph()
{
    return AllocateWindowSlot(WindowKind::GSMGraph);
}
inline qint16 AllocateWindowSlot_iDenGraph()
{
    return AllocateWindowSlot(WindowKind::iDenGraph);
}
inline qint16 AllocateWindowSlot_CSGraph()
{
    return AllocateWindowSlot(WindowKind::CSGraph);
}
inline qint16 AllocateWindowSlot_SpectroGraph()
{
    return AllocateWindowSlot(WindowKind::SpectroGraph);
}
inline qint16 AllocateWindowSlot_NewPECDMA()
{
    return AllocateWindowSlot(WindowKind::NewPECDMA);
}
inline qint16 AllocateWindowSlot_E1T1Graph()
{
    return AllocateWindowSlot(WindowKind::E1T1Graph);
}
inline qint16 AllocateWindowSlot_iDenGPSGraph()
{
    return AllocateWindowSlot(WindowKind::iDenGPSGraph);
}
inline qint16 AllocateWindowSlot_NewPowerMeter()
{
    return AllocateWindowSlot(WindowKind::NewPowerMeter);
}
inline qint16 AllocateWindowSlot_EvDOGraph()
{
    return AllocateWindowSlot(WindowKind::EvDOGraph);
}

// -1 when a window of the covered pools is open, else 0: the graph pool; the Smith pool; the
// nine pools of the windows that host the trace-view control.
qint16 AnyGraphWindowOpen();
qint16 AnySmithWindowOpen();
qint16 AnyTraceWindowOpen();

} // namespace App_Main

// -1 from start-up until the first power-meter window has loaded.
extern qint16 PowerMeter_Form_Loaded;
