// Message boxes: the game's own box window, or the scripted policy for runs without a person.
#include "platform/message_box.h"

#include <cstdio>
#include <strings.h>

#include "platform/box_window.h"
#include "platform/video.h"

namespace zembrol::platform {

namespace {
BoxPolicy g_policy = BoxPolicy::Interactive;
// Starts as Interactive until SetBoxPolicy changes it; ShowMessageBox reads it on every box.
std::deque<std::optional<BoxAnswer>> g_answers;
// Each request is appended under either policy and is never cleared here, so AskedBoxes lists
// every box of the run in order.
std::vector<BoxRequest> g_asked;
BoxButtonCaptions g_captions;

// True only when the answer is one of the box's buttons; for example, Yes on an OkCancel box is
// false.
bool Allowed(const BoxRequest& r, BoxAnswer a) {
    for (const BoxButton& b : ButtonsOf(r.buttons))
        if (b.answer == a) return true;
    return false;
}

// The game's own box on the desktop; false when there is no display to show it on.
bool ShowOwnBox(const BoxRequest& r, BoxAnswer* answer) {
    if (!VideoReady()) return false;
    std::vector<BoxWindowButton> own;
    for (const BoxButton& b : ButtonsOf(r.buttons)) own.push_back({b.caption, static_cast<int>(b.answer)});
    const BoxWindowIcon icon = r.icon == BoxIcon::Critical      ? BoxWindowIcon::Critical
                               : r.icon == BoxIcon::Exclamation ? BoxWindowIcon::Exclamation
                               : r.icon == BoxIcon::Question    ? BoxWindowIcon::Question
                                                                : BoxWindowIcon::Information;
    // A default that is not among the buttons falls back to the first one, so a YesNo box with
    // default Ok highlights Yes.
    const BoxAnswer def = Allowed(r, r.defaultAnswer) ? r.defaultAnswer : ButtonsOf(r.buttons).front().answer;
    int pressed = -1;
    // Answers pass to the window as ints and are cast back; a window that cannot be shown returns
    // false, and the caller then uses the default.
    if (!ShowBoxWindow(r.title, r.text, icon, own, static_cast<int>(def),
                       static_cast<int>(EscapeAnswer(r.buttons)), &pressed))
        return false;
    *answer = static_cast<BoxAnswer>(pressed);
    return true;
}
}  // namespace

void SetBoxPolicy(BoxPolicy policy) { g_policy = policy; }
BoxPolicy GetBoxPolicy() { return g_policy; }
void QueueBoxAnswer(std::optional<BoxAnswer> answer) { g_answers.push_back(answer); }
const std::vector<BoxRequest>& AskedBoxes() { return g_asked; }

void SetBoxButtonCaptions(const BoxButtonCaptions& captions) { g_captions = captions; }

std::vector<BoxButton> ButtonsOf(BoxButtons buttons) {
    // Captions are copied from g_captions on each call, so SetBoxButtonCaptions affects only boxes
    // asked after it.
    const BoxButton ok{BoxAnswer::Ok, g_captions.ok}, cancel{BoxAnswer::Cancel, g_captions.cancel};
    const BoxButton yes{BoxAnswer::Yes, g_captions.yes}, no{BoxAnswer::No, g_captions.no};
    switch (buttons) {
        case BoxButtons::Ok: return {ok};
        case BoxButtons::OkCancel: return {ok, cancel};
        case BoxButtons::YesNo: return {yes, no};
        case BoxButtons::YesNoCancel: return {yes, no, cancel};
    }
    // Reached only for a value outside the enum; such a box gets a single OK.
    return {ok};
}

BoxAnswer EscapeAnswer(BoxButtons buttons) {
    const std::vector<BoxButton> all = ButtonsOf(buttons);
    // Cancel is looked for before No, whatever the on-screen order: YesNoCancel gives Cancel,
    // YesNo gives No, and Ok gives Ok.
    for (BoxAnswer wanted : {BoxAnswer::Cancel, BoxAnswer::No})
        for (const BoxButton& b : all)
            if (b.answer == wanted) return wanted;
    return all.front().answer;
}

bool ParseBoxAnswer(const std::string& word, BoxAnswer* answer) {
    // strcasecmp compares whole words, so "YES" matches but "y" does not; on false, *answer is
    // left unchanged.
    static const struct { const char* name; BoxAnswer a; } kNames[] = {
        {"ok", BoxAnswer::Ok}, {"cancel", BoxAnswer::Cancel}, {"yes", BoxAnswer::Yes}, {"no", BoxAnswer::No}};
    for (const auto& n : kNames)
        if (strcasecmp(word.c_str(), n.name) == 0) {
            *answer = n.a;
            return true;
        }
    return false;
}

const char* BoxAnswerName(BoxAnswer answer) {
    switch (answer) {
        case BoxAnswer::Ok: return "ok";
        case BoxAnswer::Cancel: return "cancel";
        case BoxAnswer::Yes: return "yes";
        case BoxAnswer::No: return "no";
    }
    return "?";
}

BoxAnswer ShowMessageBox(const BoxRequest& request) {
    g_asked.push_back(request);
    // The default stays when the queue is empty, when the queued slot holds no answer, or when the
    // queued answer is not a button of this box; the slot is used up in each case.
    BoxAnswer answer = request.defaultAnswer;
    const char* how = "default";
    if (g_policy == BoxPolicy::Scripted) {
        if (!g_answers.empty()) {
            std::optional<BoxAnswer> queued = g_answers.front();
            g_answers.pop_front();
            if (queued && Allowed(request, *queued)) {
                answer = *queued;
                how = "scripted";
            }
        }
    } else if (ShowOwnBox(request, &answer)) {
        // An answer from the real box returns without the transcript line.
        return answer;
    } else {
        // Interactive runs with no display, or whose window failed, fall back to the default.
        how = "no display, default";
    }
    // For example, "message box [Save] Quit? -> no (scripted)".
    std::fprintf(stderr, "message box [%s] %s -> %s (%s)\n", request.title.c_str(), request.text.c_str(),
                 BoxAnswerName(answer), how);
    return answer;
}

}  // namespace zembrol::platform
