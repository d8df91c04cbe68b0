#pragma once

#include <functional>

namespace testsupport {

// Qt's file system models (a file dialog's list of files) read folders, and make the files'
// icons, on a thread of their own for each model. The thread answers on the main thread's event
// queue, in the order it was asked, and the model then sorts what came on a timer of its own: work
// that ends by itself, after the test that asked for it may have ended.
//
// Asks every such thread to read a folder that is never there and waits for that answer, with
// runDue run after it: each answer to what was asked before has then been handled. Asks again
// until a thread had nothing else to answer. False when a thread did not answer in time.
bool letFolderReadersFinish(const std::function<void()>& runDue);

} // namespace testsupport
