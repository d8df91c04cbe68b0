/*
 * Reads the JSON description of a simulated instrument into a SimConfig, with physical values
 * already scaled to the integers that travel on the wire. loadSimConfig runs a reader whose
 * helpers check one kind of value each and throw at the first bad one; the exception becomes the
 * error text, so a caller gets a whole configuration or none. Order counts in the reader: the
 * model and the waveguide form must be set before the values they scale, and the traces before the
 * current trace number. The free functions at the end derive layouts and scales from the same
 * fields, an explicit list form winning over the identification.
 */
#include "SimConfig.h"

#include "HexBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace sim {

namespace {

constexpr int AutosaveSlotBytes = 32450;

// Thrown inside the reader only; loadSimConfig turns it into the message of its result.
struct ConfigError
{
    QString message;
};

// Lives for one load. The methods are const and fill a SimConfig that readConfig owns, so a throw
// halfway leaves no partial result behind.
class ConfigReader
{
public:
    explicit ConfigReader(const QString& path)
        : path_(path)
        , folder_(QFileInfo(path).absoluteDir())
    {
    }

    SimConfig read()
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot be read"));
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        // A well-formed document whose top level is an array is refused too, since all settings
        // are looked up by key.
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            fail(QStringLiteral("is not a JSON object: %1").arg(parseError.errorString()));
        }
        return readConfig(document.object());
    }

private:
    // Being noreturn lets callers use a checked value right after the test, for example
    // dereferencing an optional, without a return of their own.
    [[noreturn]] void fail(const QString& what) const
    {
        // Both texts go into one arg call, which replaces the markers in a single pass; chained
        // calls would also replace a "%2" that happens to stand in the path.
        throw ConfigError {QStringLiteral("%1 %2").arg(path_, what)};
    }

    [[noreturn]] void failKey(const QString& key, const QString& what) const
    {
        fail(QStringLiteral("has a bad \"%1\": %2").arg(key, what));
    }

    // Gives a whole number within min and max, or the fallback when the key is absent. The
    // fallback itself is not checked against the range, which lets a caller pass an impossible
    // value to detect a missing key. A JSON null is present but no number, so it fails.
    qint64 integer(
        const QJsonObject& object, const QString& key, qint64 fallback, qint64 min, qint64 max) const
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) {
            return fallback;
        }
        const double number = value.toDouble(-1.0e300);
        if (!value.isDouble() || number != qint64(number) || number < double(min) || number > double(max)) {
            failKey(key, QStringLiteral("a whole number from %1 to %2 is expected").arg(min).arg(max));
        }
        return qint64(number);
    }

    // The result has exactly width bytes, because longer texts are refused and shorter ones, the
    // fallback included, are filled with blanks. Width is counted after the conversion to Latin-1,
    // one byte per character.
    QByteArray fixedText(const QJsonObject& object, const QString& key, int width, const char* fallback) const
    {
        const QJsonValue value = object.value(key);
        if (!value.isUndefined() && !value.isString()) {
            failKey(key, QStringLiteral("a text is expected"));
        }
        QByteArray bytes = value.isString() ? value.toString().toLatin1() : QByteArray(fallback);
        if (bytes.size() > width) {
            failKey(key, QStringLiteral("at most %1 characters").arg(width));
        }
        return bytes.leftJustified(width, ' ');
    }

    // Three outcomes: an absent key gives FF, "silent" in any case gives nullopt so that no byte
    // is sent, and otherwise the text must be a single hex byte.
    Acknowledgement acknowledgement(const QJsonObject& object, const QString& key) const
    {
        const QString text = object.value(key).toString(QStringLiteral("FF"));
        if (text.compare(QStringLiteral("silent"), Qt::CaseInsensitive) == 0) {
            return std::nullopt;
        }
        const std::optional<QByteArray> bytes = parseHex(text);
        if (!bytes || bytes->size() != 1) {
            failKey(key, QStringLiteral("one hex byte or \"silent\" is expected"));
        }
        return quint8(bytes->at(0));
    }

    // A byte block given inline ("hex"), in a hex text file ("hexFile") or a binary file
    // ("file"); empty when none of them is there.
    QByteArray block(const QJsonObject& object, const QString& prefix) const
    {
        // An empty prefix stands for the main block of an object, with the keys "hex", "hexFile"
        // and "file". A prefix such as "markers" gives "markers", "markersHexFile" and
        // "markersFile". The first key present wins, in that order, and the others are not looked
        // at.
        const QString hexKey = prefix.isEmpty() ? QStringLiteral("hex") : prefix;
        if (object.contains(hexKey)) {
            return hexValue(object.value(hexKey).toString(), hexKey);
        }
        const QString hexFileKey
            = prefix.isEmpty() ? QStringLiteral("hexFile") : prefix + QStringLiteral("HexFile");
        if (object.contains(hexFileKey)) {
            return hexValue(QString::fromLatin1(fileBytes(object.value(hexFileKey).toString())), hexFileKey);
        }
        const QString fileKey = prefix.isEmpty() ? QStringLiteral("file") : prefix + QStringLiteral("File");
        if (object.contains(fileKey)) {
            return fileBytes(object.value(fileKey).toString());
        }
        return {};
    }

    QByteArray hexValue(const QString& text, const QString& key) const
    {
        const std::optional<QByteArray> bytes = parseHex(text);
        if (!bytes) {
            failKey(key, QStringLiteral("hex byte pairs are expected"));
        }
        return *bytes;
    }

    // Reads a file named in the configuration. A relative name is taken from the configuration's
    // folder, not from the working directory; an absolute one is used as it is.
    QByteArray fileBytes(const QString& name) const
    {
        const QString path = folder_.absoluteFilePath(name);
        QFile file(path);
        if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            // Thrown directly instead of through fail, because the message must begin with the
            // file that could not be read and not with the configuration.
            throw ConfigError {QStringLiteral("%1 (named in %2) cannot be read").arg(path, path_)};
        }
        return file.readAll();
    }

    // Gives a block of exactly size bytes: an absent or short one is filled with zero bytes, a
    // longer one is refused and not cut.
    QByteArray sizedBlock(const QJsonObject& object, const QString& prefix, int size) const
    {
        QByteArray bytes = block(object, prefix);
        if (bytes.size() > size) {
            failKey(prefix, QStringLiteral("at most %1 bytes").arg(size));
        }
        return bytes.leftJustified(size, '\0');
    }

    StoredTrace storedTrace(const QJsonValue& value) const
    {
        if (!value.isObject()) {
            failKey(QStringLiteral("traces"), QStringLiteral("every entry must be an object"));
        }
        const QJsonObject object = value.toObject();
        StoredTrace trace;
        trace.record = block(object, {});
        // The record starts with a 2-byte length word, so anything shorter cannot be a framed
        // record. The word's value is not compared with the record's size here.
        if (trace.record.size() < 2) {
            failKey(
                QStringLiteral("traces"), QStringLiteral("every trace needs a record of 2 bytes or more"));
        }
        // These three are optional: without their keys they become all zero bytes at full length.
        trace.markers = sizedBlock(object, QStringLiteral("markers"), 25);
        trace.setupA = sizedBlock(object, QStringLiteral("setupA"), 29);
        trace.setupB = sizedBlock(object, QStringLiteral("setupB"), 21);
        return trace;
    }

    // Places each entry by its "slot" number, not by its position in the list. Slots that are not
    // named stay empty, and a later entry for the same slot replaces the earlier one.
    void readAutosaveSlots(const QJsonObject& root, SimConfig& config) const
    {
        for (const QJsonValue& value : root.value(QStringLiteral("autosaveSlots")).toArray()) {
            const QJsonObject object = value.toObject();
            // The fallback -1 lies outside 0 to 4, so a negative result can only mean that the key
            // is absent. An entry that is no object ends here as well, since it converts to an
            // empty object.
            const qint64 slot = integer(object, QStringLiteral("slot"), -1, 0, 4);
            if (slot < 0) {
                failKey(QStringLiteral("autosaveSlots"), QStringLiteral("every slot needs \"slot\" 0 to 4"));
            }
            AutosaveSlot entry;
            // The default date has 8 characters and gets a blank as its ninth, the width the
            // directory entry needs.
            entry.date = fixedText(object, QStringLiteral("date"), 9, "01/01/24");
            entry.time = fixedText(object, QStringLiteral("time"), 8, "00:00:00");
            entry.data = sizedBlock(object, {}, AutosaveSlotBytes);
            config.autosaveSlots[size_t(slot)] = entry;
        }
    }

    // Turns one entry of "faults" into a rule. The kind is matched in any letter case, and the
    // numbers left out take the defaults given below.
    FaultRule fault(const QJsonValue& value) const
    {
        // Built once, at the first call. A new FaultKind can be configured only after it has an
        // entry here, and the error text below repeats the names.
        static const std::map<QString, FaultKind> kinds {
            {QStringLiteral("silence"), FaultKind::Silence},
            {QStringLiteral("notrace"), FaultKind::NoTrace},
            {QStringLiteral("short"), FaultKind::Short},
            {QStringLiteral("garbage"), FaultKind::Garbage},
            {QStringLiteral("extra"), FaultKind::Extra},
            {QStringLiteral("cut"), FaultKind::Cut},
            {QStringLiteral("late"), FaultKind::Late},
            {QStringLiteral("fill"), FaultKind::Fill},
            {QStringLiteral("slow"), FaultKind::Slow},
            {QStringLiteral("pause"), FaultKind::Pause},
        };
        const QJsonObject object = value.toObject();
        const std::optional<QByteArray> command
            = parseHex(object.value(QStringLiteral("command")).toString());
        const auto kind = kinds.find(object.value(QStringLiteral("kind")).toString().toLower());
        if (!command || command->size() != 1 || kind == kinds.end()) {
            failKey(QStringLiteral("faults"),
                QStringLiteral("every fault needs a \"command\" hex byte and a \"kind\" (silence, notrace, "
                               "short, garbage, extra, cut, late, fill, slow, pause)"));
        }
        FaultRule rule;
        rule.command = quint8(command->at(0));
        rule.kind = kind->second;
        // Without the key the rule's trace stays unset and the rule is not tied to a trace. An
        // explicit 0 is different: it is stored as trace number 0.
        if (object.contains(QStringLiteral("trace"))) {
            rule.trace = int(integer(object, QStringLiteral("trace"), 0, 0, 65535));
        }
        rule.skip = int(integer(object, QStringLiteral("skip"), 0, 0, 1000000));
        rule.count = int(integer(object, QStringLiteral("count"), -1, -1, 1000000));
        rule.bytes = int(integer(object, QStringLiteral("bytes"), 0, 0, 100000));
        rule.seed = quint32(integer(object, QStringLiteral("seed"), 1, 0, 0xFFFFFFFFLL));
        rule.delayMs = int(integer(object, QStringLiteral("delayMs"), 0, 0, 600000));
        // The pause comes after the first bytes of a command and the command byte counts as one of
        // them, so the earliest possible place is after byte 1.
        if (rule.kind == FaultKind::Pause && rule.bytes < 1) {
            failKey(QStringLiteral("faults"), QStringLiteral("a pause needs \"bytes\" of at least 1"));
        }
        return rule;
    }

    // A value × scale as a field of 32 bits.
    quint32 wireValue(const QJsonValue& value, double scale, const QString& what,
        const QString& key = QStringLiteral("cableList")) const
    {
        // Rounding absorbs the small errors of the product, which a plain conversion could turn
        // into a value one too low. A velocity of 0.66 times 100000 gives 66000.
        const double wire = std::round(value.toDouble(0.0) * scale);
        // A missing value passes and counts as 0; any other type is an error. The range is tested
        // while the value is still a double, because converting one that does not fit is
        // undefined.
        if ((!value.isUndefined() && !value.isDouble()) || wire < 0 || wire > 4294967295.0) {
            failKey(key, what + QStringLiteral(" must be a number that fits 32 bits"));
        }
        return quint32(wire);
    }

    // Builds one cable with its values in wire units. The name is kept without padding, and unused
    // places in the frequency and loss arrays stay 0.
    SimCable cable(const QJsonValue& value, double frequencyScale) const
    {
        const QJsonObject object = value.toObject();
        SimCable cable;
        cable.name = object.value(QStringLiteral("name")).toString().toLatin1();
        if (!value.isObject() || cable.name.size() > 21) {
            failKey(QStringLiteral("cableList"),
                QStringLiteral("every cable needs a \"name\" of at most 21 characters"));
        }
        cable.velocity
            = wireValue(object.value(QStringLiteral("velocity")), 100000.0, QStringLiteral("a velocity"));
        // The single "loss" fills the first place. If "points" has an entry, the loop below
        // overwrites it with the loss of the first point.
        cable.losses[0] = wireValue(object.value(QStringLiteral("loss")), 100000.0, QStringLiteral("a loss"));
        const QJsonArray points = object.value(QStringLiteral("points")).toArray();
        if (points.size() > 3) {
            failKey(QStringLiteral("cableList"), QStringLiteral("at most 3 points per cable"));
        }
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QJsonArray point = points[i].toArray();
            // Each point is a pair of frequency in MHz and loss. With scale 1000000, 1800 MHz
            // becomes 1800000000; with 100000 it becomes 180000000. The coarser scale raises the
            // highest frequency that fits 32 bits from about 4294 to about 42949 MHz.
            cable.frequencies[size_t(i)]
                = wireValue(point.at(0), frequencyScale, QStringLiteral("a frequency"));
            cable.losses[size_t(i)] = wireValue(point.at(1), 100000.0, QStringLiteral("a loss"));
        }
        return cable;
    }

    // Without "form" the setting stays unset and cableListForm decides later from model and
    // firmware. Without "headerWord" the default word of CableList remains.
    void readCableList(const QJsonObject& root, SimConfig& config) const
    {
        const QJsonObject list = root.value(QStringLiteral("cableList")).toObject();
        const QString form = list.value(QStringLiteral("form")).toString();
        if (form == QLatin1String("old")) {
            config.cableList.form = CableListForm::Old;
        } else if (form == QLatin1String("current")) {
            config.cableList.form = CableListForm::Current;
        } else if (!form.isEmpty()) {
            failKey(QStringLiteral("cableList"), QStringLiteral("\"form\" is \"old\" or \"current\""));
        }
        if (list.contains(QStringLiteral("headerWord"))) {
            config.cableList.headerWord
                = hexValue(list.value(QStringLiteral("headerWord")).toString(), QStringLiteral("headerWord"));
            if (config.cableList.headerWord.size() != 2) {
                failKey(QStringLiteral("headerWord"), QStringLiteral("two hex bytes are expected"));
            }
        }
        // Needs the model, so readConfig must have set it before this call.
        const double scale = cableFrequencyScale(config.model);
        for (const QJsonValue& entry : list.value(QStringLiteral("cables")).toArray()) {
            config.cableList.cables.push_back(cable(entry, scale));
        }
        if (config.cableList.cables.size() > 125) {
            failKey(QStringLiteral("cableList"), QStringLiteral("at most 125 cables"));
        }
    }

    // Builds one antenna. Its points are pairs of frequency in MHz and factor in dB.
    SimAntenna antenna(const QJsonValue& value) const
    {
        const QJsonObject object = value.toObject();
        SimAntenna antenna;
        antenna.name = object.value(QStringLiteral("name")).toString().toLatin1();
        antenna.multiplier = quint16(integer(object, QStringLiteral("multiplier"), 1, 1, 10));
        const QJsonArray points = object.value(QStringLiteral("points")).toArray();
        // The integer check above lets 1 to 10 through, so the values between the two valid
        // multipliers are refused here.
        if (!value.isObject() || antenna.name.size() > 16 || points.size() > 60
            || (antenna.multiplier != 1 && antenna.multiplier != 10)) {
            failKey(QStringLiteral("antennas"),
                QStringLiteral(
                    "every antenna needs a \"name\" of at most 16 characters, a \"multiplier\" 1 or "
                    "10 and at most 60 points"));
        }
        for (const QJsonValue& entry : points) {
            const QJsonArray point = entry.toArray();
            // Hundredths of a dB. The range joins those of signed and unsigned 16-bit numbers,
            // since the same field is signed only in the extended layout.
            const double factor = std::round(point.at(1).toDouble() * 100);
            if (factor < -32768 || factor > 65535) {
                failKey(
                    QStringLiteral("antennas"), QStringLiteral("a factor must fit 16 bits in hundredths"));
            }
            // The frequency is stored divided by the multiplier: 1000 MHz gives 1000000000 with
            // multiplier 1 and 100000000 with 10.
            antenna.points.emplace_back(wireValue(point.at(0), 1000000.0 / antenna.multiplier,
                                            QStringLiteral("a frequency"), QStringLiteral("antennas")),
                quint16(factor < 0 ? factor + 65536 : factor));
        }
        return antenna;
    }

    void readAntennas(const QJsonObject& root, SimConfig& config) const
    {
        const QJsonObject store = root.value(QStringLiteral("antennas")).toObject();
        // At most 255, because the count goes out as one byte. It is set apart from the number of
        // antennas listed below.
        config.antennaStore.slotCount = int(integer(store, QStringLiteral("slots"), 10, 0, 255));
        for (const QJsonValue& entry : store.value(QStringLiteral("list")).toArray()) {
            config.antennaStore.antennas.push_back(antenna(entry));
        }
    }

    // Reads the form first, then the header word, then the entries, whose cut-off unit depends on
    // the form.
    void readWaveguideList(const QJsonObject& root, SimConfig& config) const
    {
        const QString key = QStringLiteral("waveguideList");
        const QJsonObject list = root.value(key).toObject();
        const QString form = list.value(QStringLiteral("form")).toString();
        if (form == QLatin1String("entry")) {
            config.waveguideList.form = WaveguideListForm::Entry;
        } else if (form == QLatin1String("block")) {
            config.waveguideList.form = WaveguideListForm::Block;
        } else if (!form.isEmpty()) {
            failKey(key, QStringLiteral("\"form\" is \"entry\" or \"block\""));
        }
        if (list.contains(QStringLiteral("headerWord"))) {
            config.waveguideList.headerWord
                = hexValue(list.value(QStringLiteral("headerWord")).toString(), key);
            if (config.waveguideList.headerWord.size() != 2) {
                failKey(key, QStringLiteral("\"headerWord\" is two hex bytes"));
            }
        }
        // Cut-offs are given in GHz and stored in units of 10 Hz for the block form, else in kHz:
        // 6.557 becomes 655700000 or 6557000. The call takes the form just read or falls back to
        // the model, so both must be set by now.
        const double cutoffScale = waveguideListForm(config) == WaveguideListForm::Block ? 1e8 : 1e6;
        for (const QJsonValue& entry : list.value(QStringLiteral("waveguides")).toArray()) {
            const QJsonObject object = entry.toObject();
            SimWaveguide waveguide;
            waveguide.name = object.value(QStringLiteral("name")).toString().toLatin1();
            if (!entry.isObject() || waveguide.name.size() > 21) {
                failKey(key, QStringLiteral("every waveguide needs a \"name\" of at most 21 characters"));
            }
            waveguide.cutoff = wireValue(
                object.value(QStringLiteral("cutoff")), cutoffScale, QStringLiteral("a cut-off"), key);
            waveguide.loss
                = wireValue(object.value(QStringLiteral("loss")), 100000.0, QStringLiteral("a loss"), key);
            config.waveguideList.waveguides.push_back(waveguide);
        }
        if (config.waveguideList.waveguides.size() > 175) {
            failKey(key, QStringLiteral("at most 175 waveguides"));
        }
    }

    // Fills the configuration key by key; absent keys take defaults. The model comes before the
    // cable and waveguide lists because their scales depend on it.
    SimConfig readConfig(const QJsonObject& root) const
    {
        SimConfig config;
        config.family = quint16(integer(root, QStringLiteral("family"), 23, 0, 65535));
        config.model = fixedText(root, QStringLiteral("model"), 7, "");
        config.firmware = fixedText(root, QStringLiteral("firmware"), 4, "1.00");
        const QJsonValue serial = root.value(QStringLiteral("serial"));
        // Only the text "none" leaves the serial number unset. An absent key gives the number 0,
        // which is still reported as a serial number.
        if (serial.toString().compare(QStringLiteral("none"), Qt::CaseInsensitive) != 0) {
            config.serial = quint32(integer(root, QStringLiteral("serial"), 0, 0, 0xFFFFFFFFLL));
        }
        config.options = root.value(QStringLiteral("options")).toString().toLatin1();
        // Tested for presence because an explicit 0 is an answer with value 0, while an absent key
        // leaves the instrument silent.
        if (root.contains(QStringLiteral("autosaveSupport"))) {
            config.autosaveSupport = quint16(integer(root, QStringLiteral("autosaveSupport"), 0, 0, 65535));
        }
        config.startBaud = qint32(integer(root, QStringLiteral("startBaud"), 9600, 1, 4000000));
        config.pacing = root.value(QStringLiteral("pacing")).toBool(false);
        const QJsonObject pieces = root.value(QStringLiteral("writePieces")).toObject();
        config.writePieceBytes = int(integer(pieces, QStringLiteral("bytes"), 0, 0, 1000000));
        config.writePauseMs = int(integer(pieces, QStringLiteral("pauseMs"), 0, 0, 10000));
        config.quietGapMs = integer(root, QStringLiteral("quietGapMs"), DefaultQuietGapMs, 10, 60000);
        const QJsonObject acks = root.value(QStringLiteral("acknowledgements")).toObject();
        config.speedAck = acknowledgement(acks, QStringLiteral("speedSwitch"));
        config.endTransferAck = acknowledgement(acks, QStringLiteral("endTransfer"));
        config.exitRemoteAck = acknowledgement(acks, QStringLiteral("exitRemote"));
        config.uploadAck = acknowledgement(acks, QStringLiteral("upload"));
        config.setupPutAck = acknowledgement(acks, QStringLiteral("setupPut"));
        config.cableListAck = acknowledgement(acks, QStringLiteral("cableList"));
        config.antennaAck = acknowledgement(acks, QStringLiteral("antenna"));
        config.waveguideListAck = acknowledgement(acks, QStringLiteral("waveguideList"));
        readCableList(root, config);
        // When the key is there, its block replaces the default one whole, header word and record
        // count included.
        if (root.contains(QStringLiteral("signalStandards"))) {
            config.signalStandards
                = block(root.value(QStringLiteral("signalStandards")).toObject(), QString());
        }
        readAntennas(root, config);
        readWaveguideList(root, config);
        for (const QJsonValue& trace : root.value(QStringLiteral("traces")).toArray()) {
            config.traces.push_back(storedTrace(trace));
        }
        // Must follow the loop over the traces, whose number is the upper limit. With no traces
        // only 0, meaning none, is accepted.
        config.currentTrace
            = int(integer(root, QStringLiteral("currentTrace"), 0, 0, qint64(config.traces.size())));
        readAutosaveSlots(root, config);
        const QJsonObject names = root.value(QStringLiteral("standardNames")).toObject();
        // JSON keys are texts, so each index is parsed from its key; one that is no number from 0
        // to 255 stops the load.
        for (auto it = names.begin(); it != names.end(); ++it) {
            bool ok = false;
            const int index = it.key().toInt(&ok);
            if (!ok || index < 0 || index > 255 || !it.value().isString()) {
                failKey(
                    QStringLiteral("standardNames"), QStringLiteral("keys 0 to 255 with texts are expected"));
            }
            config.standardNames[index] = it.value().toString().toLatin1();
        }
        for (const QJsonValue& rule : root.value(QStringLiteral("faults")).toArray()) {
            config.faults.push_back(fault(rule));
        }
        config.transcriptPath = pathValue(root, QStringLiteral("transcript"));
        config.uploadFolder = pathValue(root, QStringLiteral("uploadFolder"));
        return config;
    }

    QString pathValue(const QJsonObject& root, const QString& key) const
    {
        const QString name = root.value(key).toString();
        // An empty name stays empty, because resolving it would give the folder itself and the
        // setting would no longer look unset.
        return name.isEmpty() ? QString() : folder_.absoluteFilePath(name);
    }

    QString path_;
    // The configuration's own folder as an absolute path, the base for the relative names in
    // fileBytes and pathValue.
    QDir folder_;
};

// A text of the identification as the instrument pads it, with blanks or 0 bytes.
QByteArray unpadded(const QByteArray& text)
{
    // Works on a copy, since replace changes its object. Zero bytes become blanks first so that
    // trimmed removes both kinds of padding.
    return QByteArray(text).replace('\0', ' ').trimmed();
}

} // namespace

CableListForm cableListForm(const SimConfig& config)
{
    if (config.cableList.form) {
        return *config.cableList.form;
    }
    const QByteArray model = config.model.left(5);
    // These two models have the current form whatever their firmware.
    if (model == "R460H" || model == "R470H") {
        return CableListForm::Current;
    }
    bool number = false;
    const double firmware = unpadded(config.firmware).toDouble(&number);
    const bool currentModel
        = model == "R917H" || model == "R862H" || model == "R984H" || config.model == "VQ3645F";
    // Firmware that is no number counts as old. For an R917H, "1.99" gives the old form and "2.00"
    // the current one.
    return number && firmware >= 2.0 && currentModel ? CableListForm::Current : CableListForm::Old;
}

bool extendedAntennaLayout(const SimConfig& config)
{
    // The whole name without padding is compared here, not its first five characters as in
    // cableListForm, so an R984H with a suffix does not match.
    const QByteArray model = unpadded(config.model);
    bool number = false;
    const double firmware = unpadded(config.firmware).toDouble(&number);
    if (!number) {
        return false;
    }
    if (model == "VQ3645F") {
        return firmware >= 1.0;
    }
    // The limit itself is included: "1.85" parses to the same double as the constant, so the
    // comparison holds.
    return (model == "R984H" || model == "VK5093H" || model == "VQ3645E") && firmware >= 1.85;
}

WaveguideListForm waveguideListForm(const SimConfig& config)
{
    if (config.waveguideList.form) {
        return *config.waveguideList.form;
    }
    const QByteArray model = config.model.left(5);
    // Firmware plays no part in this choice, unlike that of the cable list.
    return model == "R460H" || model == "R470H" ? WaveguideListForm::Block : WaveguideListForm::Entry;
}

double cableFrequencyScale(const QByteArray& model)
{
    // Matching the start accepts a model with or without its padding.
    return model.startsWith("R460H") || model.startsWith("R470H") ? 100000.0 : 1000000.0;
}

ConfigLoad loadSimConfig(const QString& path)
{
    try {
        return {ConfigReader(path).read(), {}};
    } catch (const ConfigError& error) {
        // The one place where ConfigError is caught. Either the configuration or the message is
        // set, not both; exceptions of other types pass through to the caller.
        return {std::nullopt, error.message};
    }
}

} // namespace sim
