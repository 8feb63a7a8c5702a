#include "mainwindow/mditagforge.h"

#include "core/documents.h"
#include "core/engine/appglobals.h"
#include "mainwindow/commandregistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace tf {
namespace {
MDITagforge* g_instance = nullptr;
}

MDITagforge* MDITagforge::instance() { return g_instance; }

MDITagforge::MDITagforge(QWidget* parent) : QMainWindow(parent) {
    g_instance = this;
    setObjectName("MDITagforge");
    setWindowTitle(QString("XKR ") + AppTitle + " " + VersionText());
    m_mdi = new QMdiArea(this);
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(m_mdi);
    buildFrame();
}

MDITagforge::~MDITagforge() {
    if (g_instance == this) g_instance = nullptr;
}

void MDITagforge::buildFrame() {
    QMenu* file = menuBar()->addMenu("&File");
    addNamedMenu("mnuFile", file);
    auto add = [&](QMenu* m, const QString& name, const QString& caption, const QKeySequence& key) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, [name] { RunCommand(name); });
        addNamedAction(name, a);
        return a;
    };
    add(file, "mnuNewBlankItem", "&Blank Document", QKeySequence("Ctrl+N"));
    add(file, "mnuOpenInEditorItem", "File In &Editor", QKeySequence("Ctrl+O"));
    add(file, "mnuCloseItem", "&Close", {});
    add(file, "mnuSaveItem", "&Save", QKeySequence("Ctrl+S"));
    add(file, "mnuSaveAsItem", "Save &As...", {});
    file->addSeparator();
    add(file, "mnuExitItem", "E&xit", {});

    QMenu* window = menuBar()->addMenu("&Window");
    addNamedMenu("mnuWindow", window);
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        window->clear();
        int n = 1;
        for (auto* sub : m_mdi->subWindowList()) {
            QAction* a = window->addAction(QString("&%1 %2").arg(n++).arg(sub->windowTitle()));
            a->setCheckable(true);
            a->setChecked(sub == m_mdi->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
        }
    });

    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QString("StatusBar1Panel%1").arg(i + 1));
        statusBar()->addWidget(m_panels[i], i == 0 ? 1 : 0);
    }
}

QAction* MDITagforge::action(const QString& name) {
    if (auto* a = m_actions.value(name)) return a;
    auto* p = qobject_cast<QAction*>(m_placeholders.value("a:" + name));
    if (!p) {
        p = new QAction(name, this);
        m_placeholders.insert("a:" + name, p);
    }
    return p;
}

QMenu* MDITagforge::menu(const QString& name) {
    if (auto* m = m_menus.value(name)) return m;
    auto* p = qobject_cast<QMenu*>(m_placeholders.value("m:" + name));
    if (!p) {
        p = new QMenu(name, this);
        m_placeholders.insert("m:" + name, p);
    }
    return p;
}

QAction* MDITagforge::button(const QString& key) {
    if (auto* a = m_buttons.value(key)) return a;
    return action("button:" + key);
}

QToolBar* MDITagforge::toolbar(const QString& name) {
    if (auto* t = m_toolbars.value(name)) return t;
    auto* p = qobject_cast<QToolBar*>(m_placeholders.value("t:" + name));
    if (!p) {
        p = new QToolBar(name);
        p->setParent(this);
        p->hide();
        m_placeholders.insert("t:" + name, p);
    }
    return p;
}

void MDITagforge::setPanelText(int panel, const QString& text) {
    if (panel >= 1 && panel <= 4) m_panels[panel - 1]->setText(text);
}

QString MDITagforge::panelText(int panel) const {
    return panel >= 1 && panel <= 4 ? m_panels[panel - 1]->text() : QString();
}

void MDITagforge::closeEvent(QCloseEvent* e) {
    m_mdi->closeAllSubWindows();
    if (AnyDocumentOpen()) {
        e->ignore();
        return;
    }
    e->accept();
}

} // namespace tf
