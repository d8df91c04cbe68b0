#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace harnel {
class KVDatabase;
}

namespace harnel::windows {

class MDIForm1;
class frmAbout;
class frmPlotData;

// The server's loaded windows, in the order they were loaded: the frame, the about box and the
// plot browsers. One exists while the server runs; its end hook ends the process.
class ServerWindows
{
public:
    using EndProcess = std::function<void()>;

    // Becomes the current one for its lifetime.
    explicit ServerWindows(EndProcess endProcess);
    ~ServerWindows();
    ServerWindows(const ServerWindows&) = delete;
    ServerWindows& operator=(const ServerWindows&) = delete;

    static ServerWindows& current();

    // Gives the process the program's name and icon; loads the frame and the about box, hidden,
    // with their captions.
    void SetProductCaptions();

    MDIForm1& frame() const { return *frame_; }
    // nullptr while the about box is not loaded.
    frmAbout* about() const;
    // Shows the about box, loading it again when it was closed.
    void showAbout();

    // A new browser on the database, loaded into the frame under the caption.
    frmPlotData* loadBrowser(const std::shared_ptr<KVDatabase>& database, const QString& caption);
    QList<frmPlotData*> browsers() const;
    // Every loaded window, the first loaded first.
    QList<QWidget*> loadedWindows() const;
    // Called by a browser as it unloads; true when it was the last browser.
    bool browserUnloading(frmPlotData* browser);

    // Ends the server process, once.
    void endProcess();
    bool ending() const { return ending_; }

private:
    void loadAbout();
    void loaded(QWidget* window);

    EndProcess endProcess_;
    std::unique_ptr<MDIForm1> frame_;
    QPointer<frmAbout> about_;
    QList<QPointer<QWidget>> loadOrder_;
    bool ending_ = false;
};

// What the server's windows show and the titles of their boxes.
namespace window_texts {
inline const QString FrameCaption = QStringLiteral("Korvane Database");
inline const QString ProductLabel = QStringLiteral("Korvane Database Program");
inline const QString ProgramTitle = QStringLiteral("Harnel");
} // namespace window_texts

} // namespace harnel::windows
