// The program's help viewer: one window showing the HTML help pages beside the
// program. The common dialog's ShowHelp sends its help files here.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tf {

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);
    QTextBrowser* browser() const { return m_browser; }
    // Shows a page (a file path, optionally with "#anchor").
    void ShowPage(const QString& file);

  private:
    QTextBrowser* m_browser;
};

// The one viewer (created on first use); ShowHelpFile opens a page in it and raises it.
HelpViewer* TheHelpViewer(bool create = true);
void ShowHelpFile(const QString& file);

} // namespace tf
