/*
 * Keeps the control's state apart from any window: its properties, the trace slots with their
 * curves, and the colours of the boxes. Setters store a value, brought into range where it serves
 * as an index or a style, and then call RedrawTrace when the trace depends on it or Paint when
 * only the look does. Saved properties travel through a variant map whose readers fall back to a
 * default for a missing or unusable entry. Current_Slot links the slot methods: setSetIndex
 * chooses the slot that PlotSlot fills and count reports.
 */
#include "PlotCore.h"

#include "Codepage.h"
#include "Color.h"
#include "Numbers.h"

#include <QMetaType>

#include <cmath>
#include <cstdlib>

namespace sondrel {
namespace plotbag {

constexpr qint32 DefaultBackColor = 0x808080;

// Accepts a bool, a text or a number, as a bag may hold any of them. Any number but 0 is true, so
// -1 counts as true; a missing key gives an invalid variant, which fails the conversion and yields
// the fallback.
bool readBool(const QVariantMap& bag, const QString& key, bool fallback)
{
    const QVariant value = bag.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString)
        return text::parseBool(value.toString()).value_or(fallback);
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok ? number != 0 : fallback;
}

qint32 readInt(const QVariantMap& bag, const QString& key, qint32 fallback)
{
    const QVariant value = bag.value(key);
    if (value.typeId() == QMetaType::QString) {
        const std::optional<qint32> number = text::toInt32(value.toString());
        return number.value_or(fallback);
    }
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    // A number outside 32 bits gives the fallback instead of wrapping: 4294967295 does not turn
    // into -1.
    return ok && number >= INT32_MIN && number <= INT32_MAX ? static_cast<qint32>(number) : fallback;
}

} // namespace plotbag

PlotCore::PlotCore()
{
    state_.Trace_Mode = -1;
    state_.Current_Slot = 0;
    state_.Selected_Sweep = 0;
    state_.Rubber_Band_Color = ui::rgb(200, 200, 200);

    for (MarkerSet* markers : {&state_.VNA_Markers, &state_.SPA_Markers, &state_.E1T1_Markers,
             &state_.GSM_Markers, &state_.CDMA_Markers, &state_.EvDO_Markers})
        markers->Dragged = -1;
    state_.Spectro_Markers.Dragged = 0;
    state_.VNA_Markers.Box = Holder::VNA;
    state_.SPA_Markers.Box = Holder::SPA;
    state_.E1T1_Markers.Box = Holder::E1T1;
    state_.GSM_Markers.Box = Holder::GSM;
    state_.CDMA_Markers.Box = Holder::CDMA;
    state_.EvDO_Markers.Box = Holder::EvDO;
    state_.Spectro_Markers.Box = Holder::Spectro;

    state_.CDMA_CDP_View = true;
    state_.EvDO_CDP_View = true;

    // A damped sine, so that a control placed on a form shows a curve before any trace.
    TraceSlot& demo = state_.Trace_Slots[0];
    demo.Count = 64;
    demo.X.resize(64);
    demo.Y.resize(64);
    // X runs from 0 to 21 in steps of a third. At i = 3, X is 1 and Y is exp(-0.2) * sin(1), about
    // 0.69.
    for (int i = 0; i < 64; ++i) {
        demo.X[i] = static_cast<float>(i) / 3.0f;
        demo.Y[i] = static_cast<float>(std::exp(-demo.X[i] / 5.0) * std::sin(demo.X[i]));
    }
    // The other slots get a single zero point, so their lists are not empty.
    for (int slot = 1; slot < SlotCount; ++slot) {
        state_.Trace_Slots[slot].X = {0.0f};
        state_.Trace_Slots[slot].Y = {0.0f};
    }
    state_.Trace_Colors
        = {0xFFFF, 255, 65280, ui::rgb(0, 255, 255), ui::rgb(255, 255, 0), ui::rgb(255, 0, 255)};
    // Comes last, when the state set above is in place.
    Resize();
}

// Stores the border style directly, without the Resize and Paint that setBorderStyle does.
void PlotCore::InitProperties()
{
    state_.Border_Style = 2;
    state_.Fore_Color = ui::rgb(0, 0, 0);
}

// The keys must match those of WriteProperties. They are not all the Qt property names: the popup
// switch is stored as "AllowPopup", not "AllowPopupMenu".
void PlotCore::ReadProperties(const QVariantMap& bag)
{
    state_.Show_Params = plotbag::readBool(bag, QStringLiteral("ShowParams"), false);
    state_.Allow_Popup = plotbag::readBool(bag, QStringLiteral("AllowPopup"), true);
    const qint32 backColor = plotbag::readInt(bag, QStringLiteral("BackColor"), plotbag::DefaultBackColor);
    boxes_.surface.setBackColor(backColor);
    state_.Fore_Color = plotbag::readInt(bag, QStringLiteral("ForeColor"), 0);
    // Goes through the setter, so any stored number ends up as 0, 1 or 2.
    setBorderStyle(plotbag::readInt(bag, QStringLiteral("BorderStyle"), 0));
    state_.Auto_Scale_Y = plotbag::readBool(bag, QStringLiteral("AutoScaleY"), true);
    for (picturebox::PictureBoxModel* box : boxes_.holders()) {
        // Only idenHolder keeps its colour here, while setBackColor also passes over CSHolder and
        // SpectroHolder.
        if (box != &boxes_.idenHolder)
            box->setBackColor(backColor);
    }
    boxes_.ParamBox.setBackColor(backColor);
}

QVariantMap PlotCore::WriteProperties() const
{
    return {
        {QStringLiteral("ShowParams"), state_.Show_Params},
        {QStringLiteral("AllowPopup"), state_.Allow_Popup},
        {QStringLiteral("BackColor"), BackColor()},
        {QStringLiteral("ForeColor"), state_.Fore_Color},
        {QStringLiteral("BorderStyle"), state_.Border_Style},
        {QStringLiteral("AutoScaleY"), state_.Auto_Scale_Y},
    };
}

void PlotCore::setBorderStyle(qint32 value)
{
    // Folds any number into 0 to 2: 3 becomes 0 and -4 becomes 1. Widening to 64 bits first
    // matters for the lowest qint32, whose absolute value does not fit in 32 bits.
    state_.Border_Style = static_cast<qint32>(std::llabs(static_cast<qint64>(value)) % 3);
    Resize();
    Paint();
}

qint32 PlotCore::BackColor() const
{
    // VNAHolder can speak for the rest because both ReadProperties and setBackColor colour it.
    return boxes_.VNAHolder.backColor();
}

// Without containerColor the surface keeps the colour it has.
void PlotCore::setBackColor(qint32 value, std::optional<qint32> containerColor)
{
    if (containerColor)
        boxes_.surface.setBackColor(*containerColor);
    for (picturebox::PictureBoxModel* box : boxes_.holders()) {
        if (box != &boxes_.CSHolder && box != &boxes_.SpectroHolder && box != &boxes_.idenHolder)
            box->setBackColor(value);
    }
    boxes_.ParamBox.setBackColor(value);
    Paint();
}

void PlotCore::setForeColor(qint32 value)
{
    state_.Fore_Color = value;
    RedrawTrace();
}

void PlotCore::setTraceName(const QString& name)
{
    QString cleaned = name;
    // Nulls go before the trim, since trimmed() does not treat them as space and would stop at
    // one, leaving the blanks in front of it.
    cleaned.remove(QChar(0));
    state_.Trace_Name = cleaned.trimmed();
    state_.Record_Header.RefName = state_.Trace_Name;
    RedrawTrace();
}

void PlotCore::setTraceNum(qint16 number)
{
    state_.Trace_Num = number;
    RedrawTrace();
}

void PlotCore::setSetIndex(qint16 value)
{
    // Keeps the index within 0 to SlotCount - 1, which count and PlotSlot rely on when they index
    // without a check. The abs is done in int, so -32768 is handled too.
    state_.Current_Slot = static_cast<qint16>(std::abs(static_cast<int>(value)) % SlotCount);
}

qint16 PlotCore::count() const
{
    return state_.Trace_Slots[state_.Current_Slot].Count;
}

void PlotCore::Clear()
{
    for (picturebox::PictureBoxModel* box : boxes_.clearedGraphBoxes())
        box->cls();
    // Only the counts are reset; the old points stay in X and Y, so Count and not the list size
    // tells how many are valid.
    for (TraceSlot& slot : state_.Trace_Slots)
        slot.Count = 0;
}

bool PlotCore::PlotSlot(int Length, const QList<float>& X, const QList<float>& Y)
{
    TraceSlot& slot = state_.Trace_Slots[state_.Current_Slot];
    // Count is a qint16, hence the upper limit: a Length of 32768 is refused. Lists longer than
    // Length are accepted and cut, so Length 3 with five values keeps the first three. A refused
    // call empties the slot without a redraw.
    if (Length < 1 || Length > INT16_MAX || X.size() < Length || Y.size() < Length) {
        slot.Count = 0;
        return false;
    }
    slot.Count = static_cast<qint16>(Length);
    slot.X = X.first(Length);
    slot.Y = Y.first(Length);
    RedrawTrace();
    return true;
}

QString PlotCore::ConvToDBCS(const QString& in_string)
{
    QByteArray bytes;
    bytes.reserve(in_string.size());
    for (QChar character : in_string) {
        // One character above 0xFF means the text is not a row of byte values, so all of it is
        // returned unchanged and untrimmed. Otherwise each character is taken as a Windows-1252
        // byte: U+0080 comes back as the euro sign.
        if (character.unicode() > 0xFF)
            return in_string;
        bytes.append(static_cast<char>(character.unicode()));
    }
    return text::fromCp1252(bytes).trimmed();
}

} // namespace sondrel
