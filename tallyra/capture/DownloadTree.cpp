/*
 * Keeps the download tree and its selection as plain data, apart from the widget. A fill adds days
 * and entries and finishes each day; startSelection then sets up one flag per slot, and presses
 * change the entry, its flag and the day's picture together. Days and entries are addressed by
 * their position in the vectors without a range check, so positions must come from the current
 * tree. Refusals depend on an entry's list tag and the destination given to startSelection.
 */
#include "DownloadTree.h"

#include <algorithm>

int DownloadTree::addDay(const QString& key, const QString& text)
{
    DownloadDayNode day;
    day.key = key;
    day.text = text;
    days_.push_back(std::move(day));
    return int(days_.size()) - 1;
}

void DownloadTree::addEntry(
    int day, const QString& key, const QString& text, const QString& listTag, qint16 slot)
{
    DownloadEntryNode entry;
    entry.key = key;
    entry.text = text;
    entry.listTag = listTag.trimmed();
    entry.slot = slot;
    days_[size_t(day)].entries.push_back(std::move(entry));
}

void DownloadTree::finishDay(int day)
{
    auto& entries = days_[size_t(day)].entries;
    // Sorting moves entries, so their positions are settled only after this. Equal texts keep the
    // order in which they were added.
    std::stable_sort(entries.begin(), entries.end(),
        [](const DownloadEntryNode& a, const DownloadEntryNode& b) { return a.text < b.text; });
    days_[size_t(day)].expanded = true;
}

void DownloadTree::clear()
{
    days_.clear();
    selected_.clear();
}

void DownloadTree::startSelection(int upperBound, CaptureDestination destination)
{
    destination_ = destination;
    // An upper bound of 505 gives 506 flags, since slot 0 has one too; a negative bound still
    // leaves that single flag.
    selected_.assign(size_t(qMax(upperBound, 0) + 1), 0);
    for (DownloadDayNode& day : days_) {
        for (DownloadEntryNode& entry : day.entries) {
            entry.selected = false;
        }
    }
}

void DownloadTree::markSlot(const DownloadEntryNode& entry, bool selected)
{
    // An entry whose slot lies beyond the caller's flags cannot be selected.
    if (entry.slot >= 0 && size_t(entry.slot) < selected_.size()) {
        selected_[size_t(entry.slot)] = selected ? -1 : 0;
    }
}

void DownloadTree::setEntry(DownloadEntryNode& entry, bool selected)
{
    entry.image = selected ? DownloadImage::EntrySelected : DownloadImage::EntryClear;
    entry.selected = selected;
    markSlot(entry, selected);
}

int DownloadTree::dayImage(const DownloadDayNode& day, int expandedImage) const
{
    return day.expanded ? expandedImage : expandedImage + DownloadImage::CollapsedOffset;
}

QString DownloadTree::pressDay(int index)
{
    DownloadDayNode& day = days_[size_t(index)];
    QString refusal;
    // A day with even one entry counted as selected is cleared by the press; a day with none has
    // all its entries tried.
    if (day.tag <= 0) {
        day.image = dayImage(day, DownloadImage::DayAll);
        for (DownloadEntryNode& entry : day.entries) {
            const QString refused = KorvCapture::Refusal_Text(entry.listTag, destination_);
            setEntry(entry, refused.isEmpty());
            // The first refusal is the one reported, though later refused entries are left clear
            // too.
            if (refusal.isEmpty())
                refusal = refused;
        }
        // Refused entries are counted as well, so the next press clears the day: with 3 entries
        // and one refused, the tag is 3 while two entries are selected.
        day.tag = qint16(day.entries.size());
    } else {
        day.image = dayImage(day, DownloadImage::DayNone);
        for (DownloadEntryNode& entry : day.entries) {
            setEntry(entry, false);
        }
        day.tag = 0;
    }
    return refusal;
}

QString DownloadTree::pressEntry(int dayIndex, int entryIndex)
{
    DownloadDayNode& day = days_[size_t(dayIndex)];
    DownloadEntryNode& entry = day.entries[size_t(entryIndex)];
    // A refused entry counts as selected, so the press clears it and it never becomes selected.
    const QString refusal = KorvCapture::Refusal_Text(entry.listTag, destination_);
    if (!refusal.isEmpty()) {
        entry.selected = true;
    }
    setEntry(entry, !entry.selected);
    updateDayImage(day);
    return refusal;
}

void DownloadTree::updateDayImage(DownloadDayNode& day)
{
    const auto count = std::count_if(day.entries.begin(), day.entries.end(),
        [](const DownloadEntryNode& entry) { return entry.selected; });
    day.tag = qint16(count);
    if (count >= qsizetype(day.entries.size())) {
        day.image = DownloadImage::DayAll;
    } else {
        day.image = count > 0 ? DownloadImage::DaySome : DownloadImage::DayNone;
    }
}

void DownloadTree::setExpanded(int index, bool expanded)
{
    DownloadDayNode& day = days_[size_t(index)];
    if (day.expanded == expanded) {
        return;
    }
    day.expanded = expanded;
    const bool expandedImage = day.image >= DownloadImage::DayNone && day.image <= DownloadImage::DaySome;
    const bool collapsedImage = day.image > DownloadImage::DaySome
        && day.image <= DownloadImage::DaySome + DownloadImage::CollapsedOffset;
    // The range checks tie the shift to the picture's present form, so it is not applied twice:
    // DayAll goes from 6 to 9 on collapsing and back to 6 on expanding.
    if (!expanded && expandedImage) {
        day.image += DownloadImage::CollapsedOffset;
    } else if (expanded && collapsedImage) {
        day.image -= DownloadImage::CollapsedOffset;
    }
}
