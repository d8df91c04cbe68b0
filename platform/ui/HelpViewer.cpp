/*
 * Opens a compiled help file in a window that shows its contents, index and full-text search
 * beside the page. The factory proves that the file can be registered and has a contents page
 * before a window exists, so the rest can fall back on that page. The contents tree, the index,
 * the search results and the topic calls all end in one function, which loads the page and selects
 * it in the tree. The calls that show contents, index or a topic first set up what is to be seen
 * and then bring the window up through a common last step.
 */
#include "HelpViewer.h"

#include "FramedWindows.h"
#include "Placement.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ui {
namespace {

// Both the page for topic 0 and the fallback for topics that have no page.
const QString ContentsPage = QStringLiteral("index.html");

// Shows the pages of the help file; links between pages stay inside it.
class HelpPage : public QTextBrowser
{
public:
    HelpPage(QHelpEngine* engine, QWidget* parent)
        : QTextBrowser(parent)
        , engine_(engine)
    {
    }

    // Answers qthelp addresses, for pages as well as the images and styles they name, with the
    // bytes the engine holds. Other schemes take the base class's way.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() == QLatin1String("qthelp"))
            return engine_->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* engine_;
};

} // namespace

// Each check returns before a window is made, and the local owners clean up the folder and the
// engine on the way out.
std::unique_ptr<HelpViewer> HelpViewer::open(const QString& compiledHelpFile)
{
    if (!QFileInfo(compiledHelpFile).isFile())
        return nullptr;
    // The namespace is read from the file itself; an empty one means the file could not be read as
    // compiled help.
    const QString space = QHelpEngineCore::namespaceName(compiledHelpFile);
    if (space.isEmpty())
        return nullptr;
    // The collection is the viewer's own scratch file, so that nothing is written beside the program.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return nullptr;
    auto engine = std::make_unique<QHelpEngine>(folder->filePath(QStringLiteral("help.qhc")));
    // Registering documentation writes to the collection, so the engine must be made writable
    // before it is set up.
    engine->setReadOnly(false);
    if (!engine->setupData() || !engine->registerDocumentation(compiledHelpFile))
        return nullptr;
    // An empty contents page counts as none. With this check passed, topicPage(0) is a page that
    // showTopic can fall back on.
    if (engine->fileData(QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(space, ContentsPage))).isEmpty())
        return nullptr;
    // The constructor is private, so make_unique cannot call it. The engine is released here
    // because the viewer becomes its QObject parent.
    return std::unique_ptr<HelpViewer>(new HelpViewer(std::move(folder), engine.release(), space));
}

HelpViewer::HelpViewer(
    std::unique_ptr<QTemporaryDir> collectionFolder, QHelpEngine* engine, const QString& space)
    : QWidget(nullptr, Qt::Window)
    , collectionFolder_(std::move(collectionFolder))
    , engine_(engine)
    , namespace_(space)
{
    // From here the engine is deleted as a child of the viewer; engine_ is a plain pointer to it.
    engine_->setParent(this);
    buildWindow();
    // The page widget must exist before a page is shown, and the page must be loaded before its
    // title can be read.
    showPage(topicPage(0));
    setWindowTitle(page_->documentTitle());
    // Builds the full-text index that the search tab queries, since the collection is new for each
    // viewer.
    engine_->searchEngine()->reindexDocumentation();
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::buildWindow()
{
    page_ = new HelpPage(engine_, this);
    page_->setObjectName(QStringLiteral("helpPage"));

    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpViewer::showPage);
    // The contents are read in the background: open their top level and mark the page shown once
    // they are there.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        QHelpContentWidget* tree = engine_->contentWidget();
        tree->expandToDepth(0);
        // The page set by the constructor may have come before the tree had entries, so its entry
        // is looked up again here.
        tree->setCurrentIndex(tree->indexOf(currentPage()));
    });

    auto* index = new QWidget(this);
    auto* indexLayout = new QVBoxLayout(index);
    auto* lookFor = new QLabel(QStringLiteral("&Look for:"), index);
    indexFilter_ = new QLineEdit(index);
    indexFilter_->setObjectName(QStringLiteral("helpIndexFilter"));
    lookFor->setBuddy(indexFilter_);
    indexLayout->addWidget(lookFor);
    indexLayout->addWidget(indexFilter_);
    QHelpIndexWidget* keywords = engine_->indexWidget();
    keywords->setObjectName(QStringLiteral("helpIndex"));
    indexLayout->addWidget(keywords);
    connect(indexFilter_, &QLineEdit::textChanged, keywords,
        [keywords](const QString& key) { keywords->filterIndices(key); });
    connect(indexFilter_, &QLineEdit::returnPressed, keywords, &QHelpIndexWidget::activateCurrentItem);
    // The index is read in the background too: filter it by the key once it is there.
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this,
        [this] { engine_->indexWidget()->filterIndices(indexFilter_->text()); });
    connect(keywords, &QHelpIndexWidget::documentActivated, this,
        [this](const QHelpLink& document) { showPage(document.url); });
    // A keyword can lead to several pages; the first is opened without asking.
    connect(keywords, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& documents) {
        if (!documents.isEmpty())
            showPage(documents.first().url);
    });

    QHelpSearchEngine* search = engine_->searchEngine();
    auto* searchPane = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchPane);
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget(), 1);
    // The query widget just announces that a search is wanted; the engine has to be started with
    // the input typed there.
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
        [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &HelpViewer::showPage);

    navigation_ = new QTabWidget(this);
    navigation_->setObjectName(QStringLiteral("helpNavigation"));
    // The order of the tabs matters: showContents selects tab 0 and showIndex tab 1.
    navigation_->addTab(contents, QStringLiteral("&Contents"));
    navigation_->addTab(index, QStringLiteral("&Index"));
    navigation_->addTab(searchPane, QStringLiteral("&Search"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(navigation_);
    splitter->addWidget(page_);
    // Extra width goes to the page, while the navigation keeps its own.
    splitter->setStretchFactor(1, 1);
    // The two widths add up to the designed 820.
    splitter->setSizes({280, 540});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    const QSize designed(820, 560);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // On an available area of 800 by 600 the window becomes 800 by 560: each side is cut on its
    // own.
    resize(screen ? designed.boundedTo(screen->availableGeometry().size()) : designed);
}

void HelpViewer::showContents()
{
    navigation_->setCurrentIndex(0);
    showPage(topicPage(0));
    present();
}

void HelpViewer::showIndex(const QString& partialKey)
{
    navigation_->setCurrentIndex(1);
    indexFilter_->setText(partialKey);
    // Setting the text filters through textChanged, but that signal stays out when the key is the
    // same as before, so the filter is applied here in any case.
    engine_->indexWidget()->filterIndices(partialKey);
    present();
    // Focus is given last, once the window is shown and active, so that the user can go on typing
    // the key.
    indexFilter_->setFocus();
}

// Topic 7 opens "7.html" if the help file holds it with some content, else "index.html".
void HelpViewer::showTopic(qint32 topic)
{
    const QUrl page = topicPage(topic);
    showPage(hasPage(page) ? page : topicPage(0));
    present();
}

QUrl HelpViewer::currentPage() const
{
    return page_->source();
}

QUrl HelpViewer::topicPage(qint32 topic) const
{
    // The two-argument form of arg below fills both places in one pass, so a percent sign in the
    // namespace is not taken for a place marker.
    const QString file = topic == 0 ? ContentsPage : QStringLiteral("%1.html").arg(topic);
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(namespace_, file));
}

bool HelpViewer::hasPage(const QUrl& page) const
{
    return !engine_->fileData(page).isEmpty();
}

// Selecting the entry in code does not activate it, so the tree does not call back here. A page
// that the contents do not list leaves no entry current.
void HelpViewer::showPage(const QUrl& page)
{
    page_->setSource(page);
    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setCurrentIndex(contents->indexOf(page));
}

void HelpViewer::present()
{
    // Help asked for from a modal dialog must take input above it, as a help window of its own
    // process would; help asked for from a main window leaves that window usable.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    // Qt ignores a change of modality on a visible window, so it is hidden first. That also sends
    // it through the placement below, and show() brings it back.
    if (windowModality() != wanted) {
        hide();
        setWindowModality(wanted);
    }
    // Wherever it opens, the window lies whole on its screen, its frame included; the first time
    // in the middle of it.
    if (const QScreen* shownOn = screen(); shownOn && !isVisible()) {
        const QRect area = shownOn->availableGeometry();
        QRect frame = frameGeometry();
        // Qt sets this attribute once the window has been moved, which placeFrame does, so later
        // openings start from the place it had.
        if (!testAttribute(Qt::WA_Moved))
            frame.moveCenter(area.center());
        placeFrame(*this, keptInside(frame, area));
    }
    show();
    // For a window that is already open, show() changes nothing; these two bring it forward and
    // give it the keyboard.
    raise();
    activateWindow();
}

} // namespace ui
