/*
 * Shows one help file in a browser window that can be presented repeatedly; both Show functions
 * call Present before they scroll.
 */
#include "platform/help/help_window.h"

#include <QScrollBar>
#include <QUrl>

#include "platform/host/qt_text.h"

namespace platform::help {

HelpWindow::HelpWindow(const std::filesystem::path& file, HWND owner) : file_(file), owner_(owner)
{
    // Closing destroys the object, so a raw pointer to it does not outlive the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(false);
    // The explicit type has the file read as HTML whatever its extension.
    setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())), QTextDocument::HtmlResource);
    const QString title = documentTitle();
    // An untitled GUIDE.HTM is shown as "GUIDE.HTM - Help".
    setWindowTitle(title.isEmpty() ? QString::fromStdString(file.filename().string()) + " - Help" : title);
    resize(560, 480);
}

void HelpWindow::ShowContents()
{
    Present();
    verticalScrollBar()->setValue(0);
}

void HelpWindow::ShowAnchor(const std::string& anchor)
{
    Present();
    scrollToAnchor(host::QtText(anchor));
}

void HelpWindow::Present()
{
    show();
    // Layout runs once the window is shown, so scrolling afterwards lands on the topic.
    document()->setTextWidth(viewport()->width());
    raise();
    activateWindow();
}

}  // namespace platform::help
