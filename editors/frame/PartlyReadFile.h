#pragma once

#include <QString>

// A list file that holds more entries than its window takes: the load reads the first ones and
// says so, and a save over that file asks first, since it would leave out the rest.
namespace editorframe {

// "Only the first 175 waveguides of PATH are shown; saving keeps only these."
void tellListCut(int shown, const QString& entries, const QString& path);

class PartlyReadFile
{
public:
    // After each load: the file held that many entries, of which the first shown were read. A
    // file read whole is forgotten.
    void noteLoad(const QString& path, const QString& entries, int held, int shown);
    // Before a save to path: true unless that is the file read in part and the user declines to
    // leave out the rest.
    bool agreesToSave(const QString& path) const;
    // After a save to path: the file now holds what the window does.
    void noteSaved(const QString& path);

private:
    bool isThePartlyRead(const QString& path) const;

    QString path_;
    QString entries_;
    int held_ = 0;
    int shown_ = 0;
};

} // namespace editorframe
