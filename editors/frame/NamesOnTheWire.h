#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class frmInProgress;

namespace editorframe {

// A name an upload sends, with the number of the row (or entry) that holds it.
struct OutgoingName
{
    int place = 0;
    QString name;
    // Read into the list from the instrument's own, to go back beside the user's names.
    bool added = false;
};

// The instrument's name field, and how the user finds a name: "row" or "antenna", and the
// column the name is typed in.
struct NameField
{
    int width = 0;
    QString place;
    QString column;
};

// What the field makes of the names of one upload: the encoders cut a longer name to the field
// and pad a shorter one; here the user is told of it before anything is sent.
class NamesOnTheWire
{
public:
    NamesOnTheWire(const QList<OutgoingName>& names, NameField field);

    // "Row r, <column>: ..." naming the first name that the cut makes the same as an earlier,
    // other one, compared as the list file compares its names, or that an added name shares with
    // one of the user's, cut or whole; nullopt when there is none.
    std::optional<QString> madeOne() const;
    // One line for each name that goes out cut, with what it becomes.
    QStringList cuts() const;

    // Refuses names made one (the critical box, titled as the upload) and asks about the cuts in
    // one question: true when the upload goes on. Over the progress window when it stands.
    bool told(const QString& title, frmInProgress* progress = nullptr) const;
    // The refusal alone, for names that were asked about before: true when refused.
    bool refusedMadeOne(const QString& title, frmInProgress* progress = nullptr) const;
    // The question alone, for a list whose entries may share a name: true when nothing is cut or
    // the user says Yes.
    bool cutsAgreed(const QString& title, frmInProgress* progress = nullptr) const;

private:
    // "row 3", or "Row 3" at the start of a line.
    QString placeText(int place, bool first) const;

    QList<OutgoingName> names_;
    NameField field_;
};

} // namespace editorframe
