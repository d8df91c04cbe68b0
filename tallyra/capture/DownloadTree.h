#pragma once

#include "CaptureDestination.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The download dialog's tree as data: day nodes with their trace nodes, the pictures they show
// and what a press on a node selects. The dialog's tree widget draws this and hands presses on.
namespace DownloadImage {
inline constexpr int EntryClear = 1;
inline constexpr int EntrySelected = 2;
inline constexpr int DayNone = 5;
inline constexpr int DayAll = 6;
inline constexpr int DaySome = 7;
// A collapsed day node shows the picture this much above its expanded one.
inline constexpr int CollapsedOffset = 3;
} // namespace DownloadImage

struct DownloadEntryNode
{
    QString key;
    QString text;
    QString listTag;
    qint16 slot = 0; // the table slot the entry selects
    int image = DownloadImage::EntryClear;
    bool selected = false; // a refused entry counts as selected until it is pressed
};

struct DownloadDayNode
{
    QString key;
    QString text;
    int image = DownloadImage::DayNone;
    qint16 tag = 0; // the number of its entries counted as selected
    bool expanded = false;
    std::vector<DownloadEntryNode> entries;
};

class DownloadTree
{
public:
    // Building (the fill).
    int addDay(const QString& key, const QString& text);
    void addEntry(int day, const QString& key, const QString& text, const QString& listTag, qint16 slot);
    // Sorts the day's entries by their text and expands the day.
    void finishDay(int day);
    void clear();

    const std::vector<DownloadDayNode>& days() const { return days_; }

    // Selection (the dialog): flags for slots 0 to upperBound, all clear, refusals by destination.
    void startSelection(int upperBound, CaptureDestination destination);
    // Each press answers why an entry it could not select was refused, or "" when none was.
    QString pressDay(int day);
    QString pressEntry(int day, int entry);
    void setExpanded(int day, bool expanded);
    // -1 for each selected slot, else 0.
    const std::vector<qint16>& selection() const { return selected_; }

private:
    void markSlot(const DownloadEntryNode& entry, bool selected);
    void setEntry(DownloadEntryNode& entry, bool selected);
    void updateDayImage(DownloadDayNode& day);
    int dayImage(const DownloadDayNode& day, int expandedImage) const;

    std::vector<DownloadDayNode> days_;
    std::vector<qint16> selected_;
    CaptureDestination destination_ = CaptureDestination::Screen;
};
