#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QTemporaryDir>
#include <QTextDocument>

#include <ProgramHelp.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

struct ProgramTopic
{
    const char* helpFile;
    int topic;
};

void PrintTo(const ProgramTopic& entry, std::ostream* os)
{
    *os << entry.helpFile << " topic " << entry.topic;
}

// Every topic number the programs pass to their help, with the help file each program names.
const ProgramTopic TopicsInTheCode[] = {
    // The main program: print, calculator, plot information, the capture dialogs, the plot
    // properties tabs, the preferences tabs, the Smith chart values and distance-to-fault.
    {"kvtl32.hlp", 14}, {"kvtl32.hlp", 15}, {"kvtl32.hlp", 18}, {"kvtl32.hlp", 19}, {"kvtl32.hlp", 20},
    {"kvtl32.hlp", 21}, {"kvtl32.hlp", 22}, {"kvtl32.hlp", 23}, {"kvtl32.hlp", 27}, {"kvtl32.hlp", 28},
    {"kvtl32.hlp", 29}, {"kvtl32.hlp", 30}, {"kvtl32.hlp", 31}, {"kvtl32.hlp", 33}, {"kvtl32.hlp", 34},
    // The database server's browser in its three modes.
    {"kvdb32.hlp", 106}, {"kvdb32.hlp", 107}, {"kvdb32.hlp", 108},
    // The list editors' document windows and port dialog.
    {"brevik.hlp", 3}, {"brevik.hlp", 8}, {"ostrane.hlp", 3}, {"ostrane.hlp", 8}, {"Waveguide.hlp", 3},
    {"Waveguide.hlp", 8},
    // Every program's contents page.
    {"kvtl32.hlp", 0}, {"kvdb32.hlp", 0}, {"brevik.hlp", 0}, {"ostrane.hlp", 0}, {"Waveguide.hlp", 0},
    {"pellaro.hlp", 0}};

// The page of a topic, read from the compiled help beside the program as the help window reads it.
class HelpTopicsResolve : public ::testing::TestWithParam<ProgramTopic>
{
protected:
    QByteArray pageOf(const ProgramTopic& entry)
    {
        const QString compiled = ui::CompiledHelpFile(
            QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QLatin1String(entry.helpFile)));
        const QString space = QHelpEngineCore::namespaceName(compiled);
        EXPECT_FALSE(space.isEmpty()) << compiled.toStdString();
        QHelpEngineCore engine(collection_.filePath(QStringLiteral("topics.qhc")));
        engine.setReadOnly(false);
        EXPECT_TRUE(engine.setupData());
        EXPECT_TRUE(engine.registerDocumentation(compiled)) << engine.error().toStdString();
        const QString page
            = entry.topic == 0 ? QStringLiteral("index.html") : QStringLiteral("%1.html").arg(entry.topic);
        return engine.fileData(QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(space, page)));
    }

    QTemporaryDir collection_;
};

TEST_P(HelpTopicsResolve, ToAPageWithATitleAndText)
{
    const QByteArray page = pageOf(GetParam());
    ASSERT_FALSE(page.isEmpty());
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page));
    EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).trimmed().isEmpty());
    // Beyond the heading that repeats the title: at least a sentence of its own.
    const QString text = document.toPlainText().simplified();
    EXPECT_GT(text.size(), document.metaInformation(QTextDocument::DocumentTitle).size() + 40);
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgram, HelpTopicsResolve, ::testing::ValuesIn(TopicsInTheCode), [](const auto& info) {
        return QFileInfo(QLatin1String(info.param.helpFile)).completeBaseName().toStdString() + "_topic_"
            + std::to_string(info.param.topic);
    });

} // namespace
