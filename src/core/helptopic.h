// Opening a dialog's help topic (see core/engine/helptopics.h for the numbers) in the
// program's help viewer, and the Help button and F1 key every tool dialog has.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace tf {

// Opens the topic's page and anchor; an unknown topic, or one without text yet, opens
// the contents.
void ShowHelpTopic(int topic);

// Makes the Help button (when given) and F1 anywhere in window open the topic. The
// function form suits dialogs whose topic follows the page shown (form, frames,
// multimedia tools): it is asked each time.
void BindHelp(QWidget* window, QAbstractButton* helpButton, int topic);
void BindHelp(QWidget* window, QAbstractButton* helpButton, std::function<int()> topic);

} // namespace tf
