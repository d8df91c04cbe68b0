#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace grid {
class GridView;
}

namespace editorframe {

// A document window of a list editor: one list in a grid, saved to and loaded from its file.
// The frame keeps the window's slot; the document keeps its path apart from its caption, so
// that a path is only ever the one a load or save succeeded with.
class EditorDocument : public QWidget
{
    Q_OBJECT

public:
    // F1 in a document window opens this topic of the editor's help.
    static constexpr qint32 HelpTopic = 3;

    using QWidget::QWidget;

    // True when the file was written; the path is then the document's.
    virtual bool save(const QString& path) = 0;
    // True when the file was read; the path is then the document's, else it has none.
    virtual bool load(const QString& path) = 0;
    // The rows a new document gets after its window has loaded.
    virtual void layOutNewDocument() = 0;
    virtual grid::GridView& grid() = 0;
    // A grid that only shows the document's list: Cut and Paste leave it alone, Copy copies.
    virtual bool gridIsView() const { return false; }
    // A window sized as a whole: its frame, title bar and borders included, when it opens and at
    // its least. Without one it opens at its own size in a frame around it.
    struct FrameSize
    {
        QSize opening;
        QSize least;
    };
    virtual std::optional<FrameSize> frameSize() const { return std::nullopt; }
    // The instrument's list into this document, and this document's list into the instrument;
    // a document of an editor without a transfer has neither.
    virtual void query() { }
    virtual void upload() { }

    // Runs the window's close check (the frame answers through closeRequested) without closing.
    bool mayClose();
    // Closes the window whose close check has been answered already: nothing is asked again.
    void closeAsAnswered();

    int slot() const { return slot_; }
    void setSlot(int slot) { slot_ = slot; }
    QString path() const { return path_; }
    bool isUntitled() const { return path_.isEmpty(); }

signals:
    // Every key typed into a cell, also one the cell drops.
    void edited();
    // The window asks to close: the frame answers through allowClose.
    void closeRequested(bool& allowClose);
    // The close was allowed and the window goes: the frame frees its slot.
    void closing();

protected:
    void setPath(const QString& path) { path_ = path; }
    // A save with the grid's drawing held meanwhile; the path is the document's once written.
    bool saveList(const QString& path, const std::function<bool()>& write);
    // A load with the grid disabled meanwhile. A list that could not be read stays disabled, as
    // the partial list it shows, and leaves the document without a path.
    bool loadList(const QString& path, const std::function<bool()>& read);
    void closeEvent(QCloseEvent* event) override;

private:
    int slot_ = 0;
    QString path_;
    bool closeAnswered_ = false;
};

} // namespace editorframe
