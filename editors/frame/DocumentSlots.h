#pragma once

#include <QList>
#include <QPointer>

namespace editorframe {

class EditorDocument;

// The per-slot state of the documents: whether the slot is free and whether its document has
// unsaved changes.
struct DocState
{
    bool Free = false;
    bool Modified = false;
};

// The frame's two parallel tables of document windows and their states, numbered from 1. They
// only grow; a closed window's slot is handed out again, lowest first.
class DocumentSlots
{
public:
    int count() const { return int(states_.size()); }
    DocState& state(int slot) { return states_[slot - 1]; }
    const DocState& state(int slot) const { return states_[slot - 1]; }
    EditorDocument* document(int slot) const;
    void setDocument(int slot, EditorDocument* document);

    // The slot for a new or opened document. Without reuse a lone unchanged untitled document
    // is taken over (slot 1); else the lowest free slot, else a new one.
    int Free_Document_Slot(bool reuse);
    bool Any_Document_Open() const;

private:
    QList<DocState> states_;
    QList<QPointer<EditorDocument>> documents_;
};

} // namespace editorframe
