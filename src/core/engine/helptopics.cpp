/*
 * Maps help topic numbers to pages of the HTML help. One static table, built on the first call and
 * shared after it, lists each numbered topic with its title and its page target. HelpTopicTarget
 * searches that table from the start, and HelpTopicPath joins the result to HelpFolder with the
 * native separator. A number missing from the table, or a row with an empty target, falls back to
 * the contents page.
 */
#include "core/engine/helptopics.h"

#include "core/engine/appglobals.h"

#include <QDir>

namespace tf {

const QList<HelpTopic>& HelpTopics() {
    // The function-local static is built once, on the first call, and every caller gets the same
    // list by reference. Topic 0 (the contents) has no row of its own, so it reaches the contents
    // page through the fallback in HelpTopicTarget.
    static const QList<HelpTopic> topics = {
        {1, "Run-time errors", "index.html#topic1"},
        {10, "Typing in the editor", "index.html#editor"},
        {250, "Options", "options.html#topic250"},
        {300, "Link tool", "tools.html#topic300"},
        {310, "List tool", "tools.html#topic310"},
        {320, "Multimedia tool", "tools.html#topic320"},
        {330, "Table tool", "tools.html#topic330"},
        {350, "Form tool: form properties", "tools.html#topic350"},
        {360, "Form tool: text boxes", "tools.html#topic360"},
        {370, "Form tool: text areas", "tools.html#topic370"},
        {380, "Form tool: check boxes", "tools.html#topic380"},
        {390, "Form tool: buttons", "tools.html#topic390"},
        {400, "Form tool: hidden fields", "tools.html#topic400"},
        {410, "Form tool: combo boxes", "tools.html#topic410"},
        {420, "Form tool: table properties", "tools.html#topic420"},
        {430, "Form tool: file upload", "tools.html#topic430"},
        {440, "Form tool: radio buttons", "tools.html#topic440"},
        {450, "Form tool: list boxes", "tools.html#topic450"},
        {460, "Form tool: preview", "tools.html#topic460"},
        {470, "Frames tool: frames", "tools.html#topic470"},
        {480, "Frames tool: no-frames text", "tools.html#topic480"},
        {490, "Frames tool: frameset dimensions", "tools.html#topic490"},
        {510, "Multimedia tool: sound", "tools.html#topic510"},
        {520, "Multimedia tool: video", "tools.html#topic520"},
        {530, "Multimedia tool: scripts", "tools.html#topic530"},
        {540, "Image tool", "tools.html#topic540"},
        {550, "Font tool", "tools.html#topic550"},
        {560, "Link generator wizard", "tools.html#topic560"},
        {570, "Script database", "tools.html#topic570"},
        {580, "Special characters", "tagmanager.html#topic580"},
        {590, "Find and replace", "index.html#topic590"},
        {600, "Start-up dialog and tips", "startup.html#topic600"},
        {610, "Samples and templates", "startup.html#topic610"},
        {620, "About box and credits", "startup.html#topic620"},
        {630, "File manager", "files.html#topic630"},
        {640, "Tag Manager", "tagmanager.html#topic640"},
        {650, "HTML tag reference", "tags.html#topic650"},
        {660, "Viewing pages in a browser", "view.html#topic660"},
        {670, "Opening web pages", "view.html#topic670"},
        {680, "Printing", "options.html#topic680"},
        {690, "The main window and its toolbars", "index.html#window"},
    };
    return topics;
}

QString HelpTopicTarget(int topic) {
    // The search stops at the first row with a matching number. A row whose target starts with NUL
    // (an empty target) does not count as a match. HelpTopicTarget(330) gives
    // "tools.html#topic330", while 0 or 999 give "index.html".
    for (const HelpTopic& t : HelpTopics())
        if (t.number == topic && *t.target) return QString::fromLatin1(t.target);
    return QStringLiteral("index.html");
}

QString HelpTopicPath(int topic) {
    // The "#anchor" of the target stays at the end of the returned file path.
    return HelpFolder + QDir::separator() + HelpTopicTarget(topic);
}

} // namespace tf
