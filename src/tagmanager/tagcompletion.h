// Completion while typing in a document window's editor, from the Tag Manager's
// catalogue, in the editor's own auto-completion list:
//  - after "<" and a letter the tag names, after "</" the open elements first, in a
//    tag its attributes, after `attribute="` the attribute's values (where it has a
//    list); typing on narrows the list, Backspace widens it again;
//  - Enter or Tab (or a double click) writes the entry chosen, in the case the options
//    ask for; an attribute comes as name="" with the caret between the quotes and its
//    values offered next; Esc closes the list and leaves the text as typed;
//  - with the typing aids: the typed text is theirs (upper-casing while typing, a tag
//    coloured by its ">"); what completion writes they take as typed.
// The option CompleteWhileTyping switches it off. Every document window gets one.
#pragma once

#include "tagmanager/engine/completion.h"

#include <QObject>
#include <QStringList>

class QKeyEvent;

namespace tf {

class TxtFile;

class TagCompletion : public QObject {
    Q_OBJECT
  public:
    // Attaches to the editor (as its key event filter, ahead of the typing aids);
    // owned by the editor.
    explicit TagCompletion(TxtFile* editor);

    // Whether the list is shown, and its entries in their order.
    bool ListShown() const;
    QStringList Entries() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPress(QKeyEvent* e);
    void offer(bool opening);
    void choose(const QString& entry);
    void hide();
    CompletionContext contextAtCaret(int* offset) const;
    static CompletionOptions options();

    TxtFile* m_editor;
    bool m_forwarding = false;
    QStringList m_entries; // the list shown
};

} // namespace tf
