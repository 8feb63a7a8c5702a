/*
 * Builds and manages the bar that offers to format a page with very long lines. OfferFormatting
 * checks the window, the option and the text, then inserts a LongLineOffer at the top of the
 * window's box layout. Both buttons go through Dismiss, which hides the bar, schedules its
 * deletion and hands the window and the keyboard back to the editor; Format for editing then runs
 * the format-page command. LongLineOfferOf finds a shown bar among the window's direct children,
 * and that check is what keeps a second bar from being added.
 */
#include "editor/longlineoffer.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/registry.h"
#include "editor/documents.h"
#include "editor/formatpage.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace tf {

LongLineOffer::LongLineOffer(frmTemplate* window) : QFrame(window), m_window(window) {
    setObjectName("LongLineOffer");
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    // The colours of the system's own notes (tool tips): the bar stands out from the
    // page below it whatever the editor's colours are.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);

    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(8, 3, 8, 3);
    auto* icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(side, side));
    lay->addWidget(icon);
    lblMessage = new QLabel("This page has very long lines, which makes editing slow.", this);
    lblMessage->setObjectName("lblMessage");
    // Stretch factor 1: the message takes all spare width, so the buttons sit at the right end.
    lay->addWidget(lblMessage, 1);
    btnFormat = new QPushButton("Fo&rmat for editing", this);
    btnFormat->setObjectName("btnFormat");
    btnKeep = new QPushButton("&Keep as is", this);
    btnKeep->setObjectName("btnKeep");
    for (QPushButton* b : {btnFormat, btnKeep}) {
        // Clicking a button leaves the keyboard with the editor.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        lay->addWidget(b);
    }
    connect(btnFormat, &QPushButton::clicked, this, &LongLineOffer::FormatForEditing);
    connect(btnKeep, &QPushButton::clicked, this, &LongLineOffer::KeepAsIs);
}

void LongLineOffer::Dismiss() {
    hide();
    // deleteLater rather than delete: Dismiss runs inside the button's clicked signal, so the bar
    // must outlive that call.
    deleteLater();
    m_window->BringToFront();
    m_window->FocusEditor();
}

void LongLineOffer::FormatForEditing() {
    RunGuarded("frmTemplate.btnFormat_Click", [this] {
        // Dismiss comes first, so the bar is hidden and the editor has the focus before the
        // command runs.
        Dismiss();
        RunCommand(cmd::mnuFormatPageItem);
    });
}

void LongLineOffer::KeepAsIs() {
    RunGuarded("frmTemplate.btnKeep_Click", [this] { Dismiss(); });
}

LongLineOffer* LongLineOfferOf(const frmTemplate* window) {
    for (auto* bar : window->findChildren<LongLineOffer*>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->isVisibleTo(window)) return bar;
    return nullptr;
}

bool OfferFormatting(frmTemplate* window) {
    if (!window || LongLineOfferOf(window) || !OfferFormatPageOn()) return false;
    if (!HasVeryLongLine(*window->txtFile, VeryLongLineLimit)) return false;
    auto* lay = qobject_cast<QBoxLayout*>(window->layout());
    if (!lay) return false;
    auto* bar = new LongLineOffer(window);
    // Index 0 puts the bar above everything else in the window's layout.
    lay->insertWidget(0, bar);
    bar->show();
    return true;
}

void CloseLongLineOffer(frmTemplate* window) {
    if (LongLineOffer* bar = window ? LongLineOfferOf(window) : nullptr) {
        bar->hide();
        bar->deleteLater();
    }
}

} // namespace tf
