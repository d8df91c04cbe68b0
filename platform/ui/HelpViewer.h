#pragma once

#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <memory>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

namespace ui {

// The help window of one compiled help file (.qch): its contents, index and full-text search
// beside the page. Topic n is the page "n.html"; a topic without a page shows the contents
// page, "index.html". The window's title is the contents page's title.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    // The viewer of the file, or nullptr when the file is missing or is not compiled help.
    static std::unique_ptr<HelpViewer> open(const QString& compiledHelpFile);
    ~HelpViewer() override;

    void showContents();
    // The index, filtered by the partial key, with the search beside it.
    void showIndex(const QString& partialKey);
    void showTopic(qint32 topic);

    QUrl currentPage() const;
    // The page's address within the help file, for a topic number.
    QUrl topicPage(qint32 topic) const;
    bool hasPage(const QUrl& page) const;

    QTabWidget* navigation() const { return navigation_; }
    QLineEdit* indexFilter() const { return indexFilter_; }

private:
    HelpViewer(std::unique_ptr<QTemporaryDir> collectionFolder, QHelpEngine* engine, const QString& space);

    void buildWindow();
    void showPage(const QUrl& page);
    void present();

    std::unique_ptr<QTemporaryDir> collectionFolder_;
    QHelpEngine* engine_;
    QString namespace_;
    QTextBrowser* page_ = nullptr;
    QTabWidget* navigation_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
};

} // namespace ui
