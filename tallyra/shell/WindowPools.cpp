/*
 * Keeps one pool of numbered slots for each window kind and answers whether windows are open.
 * allocate hands out a number, Forms makes or finds the window for it, and releaseSlot frees the
 * number again. The record and window lists grow together, so one index fits both; slot numbers
 * start at 1, list positions at 0. Flags use -1 for true.
 */
#include "WindowPools.h"

#include <map>

qint16 PowerMeter_Form_Loaded = -1;

qint16 WindowPool::allocate()
{
    Pool_Unused = 0;
    qsizetype slot = 0;
    // With Free values 0, -1, 0 the scan stops at position 1 and slot 2 is returned; with all
    // three in use a fourth is appended.
    while (slot < states_.size() && states_[slot].Free == 0)
        ++slot;
    if (slot == states_.size()) {
        states_.append(DocState {});
        forms_.append(nullptr);
    }
    // A slot handed out again never inherits "modified" from the window that had it before.
    states_[slot] = DocState {};
    return static_cast<qint16>(slot + 1);
}

qint16 WindowPool::anyOpen() const
{
    if (Pool_Unused == -1)
        return 0;
    for (const DocState& state : states_) {
        if (state.Free != -1)
            return -1;
    }
    return 0;
}

DocState* WindowPool::States(int slot)
{
    if (slot < 1 || slot > count())
        return nullptr;
    // The pointer leads into the list's storage: an allocate that appends, or a reset, can
    // invalidate it.
    return &states_[slot - 1];
}

TraceWindow* WindowPool::Forms(int slot)
{
    if (slot < 1 || slot > count())
        return nullptr;
    // The QPointer turns null when its window is deleted, so a reused slot gets a new window here,
    // while a living one is returned as it is.
    QPointer<TraceWindow>& form = forms_[slot - 1];
    if (!form && factory_)
        form = factory_();
    return form;
}

TraceWindow* WindowPool::existingForm(int slot) const
{
    if (slot < 1 || slot > count())
        return nullptr;
    return forms_[slot - 1];
}

void WindowPool::releaseSlot(const QString& tag)
{
    bool isNumber = false;
    const int slot = tag.toInt(&isNumber);
    // Only the record changes; the window itself is neither closed nor deleted.
    if (DocState* state = isNumber ? States(slot) : nullptr)
        state->Free = -1;
}

void WindowPool::reset()
{
    Pool_Unused = -1;
    states_.clear();
    forms_.clear();
}

namespace App_Main {

namespace {

// Built on first use with an entry for every kind, so the at() in Pool finds each of them.
std::map<WindowKind, WindowPool>& pools()
{
    static std::map<WindowKind, WindowPool> all = [] {
        std::map<WindowKind, WindowPool> made;
        for (WindowKind kind : AllWindowKinds)
            made[kind];
        return made;
    }();
    return all;
}

// The pools of the windows that host the trace-view control, in the order they are searched.
constexpr std::array<WindowKind, 9> HostKinds {
    WindowKind::NewPECDMA,
    WindowKind::EvDOGraph,
    WindowKind::CSGraph,
    WindowKind::SpectroGraph,
    WindowKind::GSMGraph,
    WindowKind::E1T1Graph,
    WindowKind::NewPowerMeter,
    WindowKind::iDenGPSGraph,
    WindowKind::iDenGraph,
};

} // namespace

WindowPool& Pool(WindowKind kind)
{
    return pools().at(kind);
}

void RegisterWindowFactory(WindowKind kind, WindowFactory factory)
{
    Pool(kind).setFactory(std::move(factory));
}

void ResetWindowPools()
{
    for (WindowKind kind : AllWindowKinds)
        Pool(kind).reset();
    PowerMeter_Form_Loaded = -1;
}

qint16 AllocateWindowSlot(WindowKind kind)
{
    return Pool(kind).allocate();
}

qint16 AnyGraphWindowOpen()
{
    return Pool(WindowKind::NewPEGraph).anyOpen();
}

qint16 AnySmithWindowOpen()
{
    return Pool(WindowKind::NewPESmith).anyOpen();
}

qint16 AnyTraceWindowOpen()
{
    // The power-meter pool's own flag is not part of the first test: its window's load flag
    // stands in for it.
    bool everUsed = PowerMeter_Form_Loaded != -1;
    for (WindowKind kind : HostKinds) {
        if (kind != WindowKind::NewPowerMeter && Pool(kind).Pool_Unused != -1)
            everUsed = true;
    }
    if (!everUsed)
        return 0;
    // A pool used earlier may have only free slots left, so the slots themselves decide the
    // answer.
    for (WindowKind kind : HostKinds) {
        if (Pool(kind).anyOpen() != 0)
            return -1;
    }
    return 0;
}

} // namespace App_Main
