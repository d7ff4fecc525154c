/*
 * Finds text keys left on screen and gathers the screen templates' warnings. The key search walks
 * the window's visible items and passes each text to a matcher built on three patterns. The
 * warnings come through a Qt message handler that covers the whole process and adds to one list
 * under a mutex, which the watch empties on request. The list and the saved earlier handler are
 * shared, so there is room for one watch at a time.
 */
#include "campaign/screen_watch.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <mutex>
#include <regex>

#include "engine/scene/scene.h"

namespace campaign {
namespace {

// Qt takes a plain function as its handler, with no object attached, so the state has to be
// reachable without one.
struct Warnings {
    std::mutex mutex;
    std::vector<std::string> lines;
    QtMessageHandler previous = nullptr;
};
Warnings& Shared() {
    static Warnings warnings;
    return warnings;
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string line = text.toStdString();
    const std::string category = context.category ? context.category : "";
    // rfind with position 0 matches only at the start, so this tests for a prefix.
    const bool fromTemplate = category.rfind("qml", 0) == 0 || category.rfind("js", 0) == 0 ||
                              line.find(".qml") != std::string::npos;
    if (type != QtDebugMsg && type != QtInfoMsg && fromTemplate) {
        std::lock_guard lock(Shared().mutex);
        Shared().lines.push_back(line);
    }
    // Passed on after the lock is released, so a message raised by the earlier handler can take
    // the mutex again.
    if (Shared().previous) {
        Shared().previous(type, context, text);
    }
}

}  // namespace

std::vector<std::string> KeysInText(const std::string& text, const KnownKeys& known) {
    // A text that is wholly a key (lower snake case), a key left in braces inside a sentence, and
    // a known key standing as a word of its own.
    static const std::regex whole(R"([a-z][a-z0-9]*(_[a-z0-9]+)+)");
    static const std::regex braced(R"(\{([a-z][a-z0-9]*(_[a-z0-9]+)+)\})");
    static const std::regex word(R"([A-Za-z0-9]+(_[A-Za-z0-9]+)+)");
    // A text that is wholly a key counts even when it is not among the known ones.
    if (std::regex_match(text, whole)) {
        return {text};
    }
    std::vector<std::string> keys;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), braced);
         it != std::sregex_iterator(); ++it) {
        keys.push_back((*it)[1].str());
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::string token = it->str();
        // Being known is what tells a key from a word such as abc_123. The search in keys stops a
        // known key in braces, already found above, from being listed twice.
        if (known.contains(token) && std::find(keys.begin(), keys.end(), token) == keys.end()) {
            keys.push_back(token);
        }
    }
    return keys;
}

std::vector<std::string> RawKeysOnScreen(engine::Scene& scene, const KnownKeys& known) {
    std::vector<std::string> shown;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // Returning here skips the children too, which are not seen either when their parent is
        // hidden or fully transparent.
        if (!item || !item->isVisible() || item->opacity() <= 0) {
            return;
        }
        const QVariant text = item->property("text");
        // Items without a text property give an invalid variant and are passed over.
        if (text.isValid() && text.typeId() == QMetaType::QString) {
            for (std::string& key : KeysInText(text.toString().toStdString(), known)) {
                shown.push_back(std::move(key));
            }
        }
        for (QQuickItem* child : item->childItems()) {
            walk(child);
        }
    };
    walk(scene.Window().contentItem());
    return shown;
}

TemplateWarningWatch::TemplateWarningWatch() {
    std::lock_guard lock(Shared().mutex);
    Shared().lines.clear();
    Shared().previous = qInstallMessageHandler(OnQtMessage);
}

TemplateWarningWatch::~TemplateWarningWatch() {
    std::lock_guard lock(Shared().mutex);
    qInstallMessageHandler(Shared().previous);
    Shared().previous = nullptr;
}

std::vector<std::string> TemplateWarningWatch::Take() {
    std::lock_guard lock(Shared().mutex);
    std::vector<std::string> lines;
    // The swap leaves the shared list empty, so the next call returns only newer warnings.
    lines.swap(Shared().lines);
    return lines;
}

}  // namespace campaign
