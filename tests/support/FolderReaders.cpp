#include "FolderReaders.h"

#include "ObjectCensus.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMetaMethod>
#include <QSet>
#include <QTimer>

namespace testsupport {

namespace {

// Idle, a thread answers within milliseconds; behind a large folder on a loaded machine, seconds.
constexpr int AnswerMs = 60000;
constexpr int MostRounds = 10;

// Qt's own class for the thread: the file system model keeps it out of sight.
bool isFolderReader(const QObject* object)
{
    return object->inherits("QFileInfoGatherer");
}

// A folder no one made, named anew for each question, so that no thread takes it for one it was
// asked already and answers both at once.
QString folderNeverThere()
{
    static int asked = 0;
    QString folder;
    do {
        folder = QDir::temp().filePath(
            QStringLiteral("never-there-%1-%2").arg(QCoreApplication::applicationPid()).arg(++asked));
    } while (QFileInfo::exists(folder));
    return folder;
}

// Hears every thread's answers on the main thread, queued behind those the models hear.
class Answers : public QObject
{
    Q_OBJECT

public:
    void ask(QObject* reader)
    {
        const QMetaObject* meta = reader->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            if (signal.methodType() != QMetaMethod::Signal)
                continue;
            const char* heard = signal.name() == "directoryLoaded" ? "read(QString)" : "answered()";
            QObject::connect(reader, signal, this, metaObject()->method(metaObject()->indexOfSlot(heard)),
                Qt::QueuedConnection);
        }
        const QString folder = folderNeverThere();
        if (!QMetaObject::invokeMethod(reader, "list", Qt::DirectConnection, Q_ARG(QString, folder)))
            return;
        asked_.insert(folder);
        // A model that ends takes its thread with it, answered or not.
        QObject::connect(reader, &QObject::destroyed, this, [this, folder] { read(folder); });
    }

    bool allAnswered() const { return asked_.isEmpty(); }
    // Whether anything came besides the answers to the folders asked about.
    bool heardMore() const { return heardMore_; }

signals:
    void lastAnswer();

private slots:
    void read(const QString& folder)
    {
        if (!asked_.remove(folder))
            heardMore_ = true;
        else if (asked_.isEmpty())
            emit lastAnswer();
    }
    void answered() { heardMore_ = true; }

private:
    QSet<QString> asked_;
    bool heardMore_ = false;
};

std::vector<QObject*> folderReaders()
{
    std::vector<QObject*> readers;
    for (const CountedObject& counted : ObjectCensus::mainThreadObjects()) {
        if (isFolderReader(counted.object))
            readers.push_back(counted.object);
    }
    return readers;
}

} // namespace

bool letFolderReadersFinish(const std::function<void()>& runDue)
{
    for (int round = 0; round < MostRounds; ++round) {
        const std::vector<QObject*> readers = folderReaders();
        if (readers.empty())
            return true;
        Answers answers;
        for (QObject* reader : readers)
            answers.ask(reader);
        if (answers.allAnswered())
            return true;
        QEventLoop waiting;
        QObject::connect(&answers, &Answers::lastAnswer, &waiting, &QEventLoop::quit);
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &waiting, &QEventLoop::quit);
        bound.start(AnswerMs);
        waiting.exec();
        if (!answers.allAnswered())
            return false;
        runDue();
        if (!answers.heardMore())
            return true;
    }
    return true;
}

} // namespace testsupport

#include "FolderReaders.moc"
