#include "NamesOnTheWire.h"

#include "Conversation.h"
#include "SectionNames.h"

#include <QHash>

#include <MessageBox.h>
#include <utility>

namespace editorframe {

NamesOnTheWire::NamesOnTheWire(const QList<OutgoingName>& names, NameField field)
    : names_(names)
    , field_(std::move(field))
{
}

QString NamesOnTheWire::placeText(int place, bool first) const
{
    QString text = field_.place + u' ' + QString::number(place);
    if (first)
        text[0] = text[0].toUpper();
    return text;
}

std::optional<QString> NamesOnTheWire::madeOne() const
{
    // The first name that goes out under each cut: its place and the whole name it was.
    QHash<QString, OutgoingName> firstOfCut;
    for (const OutgoingName& outgoing : names_) {
        const QString sent = outgoing.name.left(field_.width);
        const QString key = sectionNameKey(sent);
        // Rows without a name go out as padding alone and name nothing.
        if (key.isEmpty())
            continue;
        const auto earlier = firstOfCut.constFind(key);
        if (earlier == firstOfCut.constEnd()) {
            firstOfCut.insert(key, outgoing);
            continue;
        }
        // A name the list holds twice is the list's own, which its file refuses: only the cut is
        // refused here. A name the instrument's list brings in beside one of the user's would stand
        // on the instrument twice.
        if (earlier->added == outgoing.added
            && sectionNameKey(earlier->name) == sectionNameKey(outgoing.name))
            continue;
        return QStringLiteral("%1, %2: the same name as %3 on the instrument (\"%4\").")
            .arg(placeText(outgoing.place, true), field_.column, placeText(earlier->place, false),
                sent.trimmed());
    }
    return std::nullopt;
}

QStringList NamesOnTheWire::cuts() const
{
    QStringList lines;
    for (const OutgoingName& outgoing : names_) {
        if (outgoing.name.size() > field_.width)
            lines << QStringLiteral("%1: \"%2\" as \"%3\"")
                         .arg(placeText(outgoing.place, true), outgoing.name,
                             outgoing.name.left(field_.width));
    }
    return lines;
}

namespace {

int shown(
    frmInProgress* progress, const QString& text, const QStringList& list, int style, const QString& title)
{
    if (progress)
        return askOverProgress(*progress, text, style, title, list);
    return ui::MsgBox(text, list, style | ui::vbMsgBoxSetForeground, title);
}

} // namespace

bool NamesOnTheWire::refusedMadeOne(const QString& title, frmInProgress* progress) const
{
    const std::optional<QString> refusal = madeOne();
    if (refusal)
        shown(progress, *refusal, {}, ui::vbOKOnly | ui::vbCritical, title);
    return refusal.has_value();
}

bool NamesOnTheWire::told(const QString& title, frmInProgress* progress) const
{
    return !refusedMadeOne(title, progress) && cutsAgreed(title, progress);
}

bool NamesOnTheWire::cutsAgreed(const QString& title, frmInProgress* progress) const
{
    const QStringList cut = cuts();
    if (cut.isEmpty())
        return true;
    return shown(progress,
               QStringLiteral("Names longer than the instrument's %1 characters go out cut, as listed "
                              "below.\r\nUpload with these names cut?")
                   .arg(field_.width),
               cut, ui::vbYesNo | ui::vbQuestion, title)
        == ui::vbYes;
}

} // namespace editorframe
