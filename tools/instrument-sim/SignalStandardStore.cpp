#include "SignalStandardStore.h"

namespace sim {

namespace signalstore {

constexpr qsizetype HeadBytes = 5; // the command byte, the header word and the count
constexpr qsizetype RecordBytes = 48;

} // namespace signalstore

Framing signalStandardUploadFraming(QByteArrayView pending)
{
    if (pending.size() < signalstore::HeadBytes) {
        return Framing::NeedMore;
    }
    const qsizetype count = quint8(pending[3]) * 256 + quint8(pending[4]);
    return pending.size() >= signalstore::HeadBytes + signalstore::RecordBytes * count ? Framing::Complete : Framing::NeedMore;
}

} // namespace sim
