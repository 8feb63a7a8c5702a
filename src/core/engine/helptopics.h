// Help topics by number. Dialogs name their help topic by number (the table tool 330,
// the options 250, ...); each number opens a page of the HTML help beside the program,
// at an anchor. A topic without its own text yet opens the contents page.
#pragma once

#include <QList>
#include <QString>

namespace tf {

// The contents page (HelpFile, "index.html" in the help folder).
inline constexpr int ContentsTopic = 0;
// Topics of the program's own windows (the tool dialogs name theirs where they are made).
inline constexpr int EditorTopic = 10;
inline constexpr int StartupTopic = 600;
inline constexpr int TemplatesTopic = 610;
inline constexpr int AboutTopic = 620;
inline constexpr int FileManagerTopic = 630;
inline constexpr int TagManagerTopic = 640;
inline constexpr int TagReferenceTopic = 650;
inline constexpr int MainWindowTopic = 690;

struct HelpTopic {
    int number;
    const char* title;  // what the topic is about
    const char* target; // "page.html#anchor" in the help folder; empty: no text yet
};

// Every topic a part of the program names, by number.
const QList<HelpTopic>& HelpTopics();

// The help page (with "#anchor") relative to the help folder; "index.html" for the
// contents, for a topic without text and for an unknown number.
QString HelpTopicTarget(int topic);
// HelpFolder + separator + HelpTopicTarget(topic).
QString HelpTopicPath(int topic);

} // namespace tf
