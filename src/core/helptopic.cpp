/*
 * Opens help topics from dialogs. The int form of BindHelp wraps its topic in a function, so both
 * forms share one body that asks for the topic each time help is requested.
 */
#include "core/helptopic.h"

#include "core/commondialog.h"
#include "core/engine/helptopics.h"

#include <QAbstractButton>
#include <QShortcut>

namespace tf {

void ShowHelpTopic(int topic) {
    ShowHelpPage(HelpTopicPath(topic));
}

void BindHelp(QWidget* window, QAbstractButton* helpButton, int topic) {
    BindHelp(window, helpButton, [topic] { return topic; });
}

void BindHelp(QWidget* window, QAbstractButton* helpButton, std::function<int()> topic) {
    // An empty function opens the contents topic.
    auto show = [topic] { ShowHelpTopic(topic ? topic() : ContentsTopic); };
    // The connection's context is the button itself, so it ends when the button is destroyed.
    if (helpButton) QObject::connect(helpButton, &QAbstractButton::clicked, helpButton, show);
    if (window) {
        // The shortcut is owned by the window, and with WindowShortcut context F1 works from any
        // child of that window while it is active.
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
        f1->setContext(Qt::WindowShortcut);
        QObject::connect(f1, &QShortcut::activated, window, show);
    }
}

} // namespace tf
