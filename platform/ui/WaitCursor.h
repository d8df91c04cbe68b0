#pragma once

// The hourglass over the whole program while a long step runs, back to normal when the object
// goes or restore() is called, whichever comes first.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void restore();

private:
    bool shown_ = true;
};
