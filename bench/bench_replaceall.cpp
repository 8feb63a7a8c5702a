// Replace All of 10,000 occurrences in a 2 MB page with 50,000 coloured tags, and the
// cost of one typed key (a tag's ">") in that page. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_replaceall
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/frmfind.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "startup/composition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

using namespace tf;

namespace {

// 10,000 lines of about 200 characters, five tags and one "needle" each.
QString makePage(QVector<ColorSpan>& tags) {
    QString page;
    page.reserve(2'100'000);
    for (int i = 0; i < 10000; ++i) {
        const QString n = QString::number(i).rightJustified(5, '0');
        const QString line =
            "<p class=\"para\">Lorem ipsum dolor sit amet, needle consectetur <a href=\"page" + n +
            ".htm\">adipiscing elit</a> sed do eiusmod tempor incididunt ut labore et dolore "
            "magna aliqua, ut enim ad minim veniam<br></p>\r\n";
        for (int at = line.indexOf('<'); at >= 0; at = line.indexOf('<', at + 1)) {
            const int close = line.indexOf('>', at);
            tags.append(ColorSpan{int(page.size()) + at, close - at + 1, 0x0080FFu});
        }
        page += line;
    }
    return page;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    InitProgramFolders(dir.path());
    SetSettingsFile(dir.path() + "/settings.conf");
    SetMsgHandler([](const MsgRequest&) { return int(Msg::OK); });

    WireProgram(); // the areas' commands and services, as at start-up

    MDITagforge main;
    main.show();
    TxtFile* ed = NewDocument()->txtFile;
    QVector<ColorSpan> tags;
    const QString page = makePage(tags);
    ed->SetText(page);
    ed->ApplyColorSpans(tags);
    ed->SetSelStart(0);
    std::printf("page: %lld characters, %lld tags\n", qlonglong(page.size()),
                qlonglong(tags.size()));

    // Replace All.
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        ed->SetText(page);
        ed->ApplyColorSpans(tags);
        ed->SetSelStart(0);
        frmFind dlg(&main);
        dlg.txtFind->setText("needle");
        dlg.txtReplace->setText("haystack");
        QElapsedTimer t;
        t.start();
        dlg.ReplaceAll();
        const double ms = t.nsecsElapsed() / 1e6;
        best = qMin(best, ms);
        if (run == 0) std::printf("status: %s\n", qPrintable(dlg.lblStatus->text()));
    }
    std::printf("Replace All, 10,000 occurrences: best of 3 = %.1f ms\n", best);
    if (ed->Text().count("haystack") != 10000 || ed->CharColor(0) != 0x0080FFu) {
        std::printf("UNEXPECTED RESULT\n");
        return 1;
    }

    // Typing at the end of the page: "<b>" (the ">" colours the tag) against the same
    // insertions made straight into the widget. Every insertion in the widget costs time
    // in proportion to its position in the document, whoever makes it.
    const int keys = 300;
    auto typeKeys = [&] {
        ed->SetSelStart(ed->TextLength());
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < keys; ++i) {
            for (const char* k : {"<", "b", ">"}) {
                const int key = k[0] == '<'   ? Qt::Key_Less
                                : k[0] == '>' ? Qt::Key_Greater
                                              : Qt::Key_B;
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(k));
                QApplication::sendEvent(ed, &press);
            }
        }
        return t.nsecsElapsed() / 1e6 / (3 * keys);
    };
    auto insertRaw = [&] {
        ed->SetSelStart(ed->TextLength());
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 3 * keys; ++i)
            ed->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, "b");
        return t.nsecsElapsed() / 1e6 / (3 * keys);
    };
    const double typed = typeKeys();
    const double raw = insertRaw();
    std::printf("typing at the end of the page: %.3f ms per key; bare widget insertion: %.3f ms\n",
                typed, raw);
    ed->SetText("<p>short page</p>");
    std::printf("typing in a short page: %.3f ms per key\n", typeKeys());
    return 0;
}
