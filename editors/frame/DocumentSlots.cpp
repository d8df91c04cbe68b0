/*
 * Hands out document slots numbered from 1, reusing free ones before growing the two lists, and
 * answers from the state list whether a document is open.
 */
#include "DocumentSlots.h"

#include "EditorDocument.h"

namespace editorframe {

int DocumentSlots::Free_Document_Slot(bool reuse)
{
    // The slot keeps its document pointer here, which lets the caller refill the existing window.
    if (count() == 1 && !reuse && !states_[0].Free && !states_[0].Modified && documents_[0]
        && documents_[0]->isUntitled())
        return 1;
    for (int slot = 1; slot <= count(); ++slot) {
        if (states_[slot - 1].Free) {
            states_[slot - 1] = DocState {};
            return slot;
        }
    }
    states_.append(DocState {});
    documents_.append(nullptr);
    return count();
}

EditorDocument* DocumentSlots::document(int slot) const
{
    return documents_[slot - 1];
}

void DocumentSlots::setDocument(int slot, EditorDocument* document)
{
    documents_[slot - 1] = document;
}

bool DocumentSlots::Any_Document_Open() const
{
    for (const DocState& state : states_) {
        if (!state.Free)
            return true;
    }
    return false;
}

} // namespace editorframe
