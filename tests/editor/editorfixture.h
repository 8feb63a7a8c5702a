// A main window with one new document, isolated settings and scripted dialogs.
#pragma once

#include "core/engine/settingsstore.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"

#include <QApplication>
#include <QtTest>
#include <memory>

namespace tf::test {

struct EditorFixture {
    EditorFixture() {
        main = std::make_unique<MDITagforge>();
        main->show();
        frmTemplate* w = NewDocument();
        ed = w->txtFile;
        QApplication::setActiveWindow(main.get());
        ed->setFocus();
    }
    ~EditorFixture() {
        for (int s = 1; s <= SlotCount(); ++s)
            if (DocumentSlot* r = SlotRecord(s)) r->modified = false;
        main.reset();
        ResetDocumentTable();
    }
    // Text with the caret at pos.
    void setText(const QString& text, int pos = 0) {
        ed->SetText(text);
        ed->SetSelStart(pos);
    }

    TestEnv env;
    std::unique_ptr<MDITagforge> main;
    TxtFile* ed = nullptr;
};

inline constexpr quint32 Plain = 16777215; // default EditorFontColor
inline constexpr quint32 Other = 33023;    // default TagOtherColor

} // namespace tf::test
