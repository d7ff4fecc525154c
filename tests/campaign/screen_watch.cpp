#include "campaign/screen_watch.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtGlobal>
#include <functional>
#include <mutex>
#include <regex>

#include "engine/scene/scene.h"

namespace campaign {
namespace {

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
    const bool fromTemplate = category.rfind("qml", 0) == 0 || category.rfind("js", 0) == 0 ||
                              line.find(".qml") != std::string::npos;
    if (type != QtDebugMsg && type != QtInfoMsg && fromTemplate) {
        std::lock_guard lock(Shared().mutex);
        Shared().lines.push_back(line);
    }
    if (Shared().previous) {
        Shared().previous(type, context, text);
    }
}

bool LooksLikeKey(const std::string& text) {
    static const std::regex key(R"([a-z][a-z0-9]*(_[a-z0-9]+)+)");
    return std::regex_match(text, key);
}

}  // namespace

std::vector<std::string> RawKeysOnScreen(engine::Scene& scene) {
    std::vector<std::string> shown;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item || !item->isVisible() || item->opacity() <= 0) {
            return;
        }
        const QVariant text = item->property("text");
        if (text.isValid() && text.typeId() == QMetaType::QString) {
            const std::string value = text.toString().toStdString();
            if (LooksLikeKey(value)) {
                shown.push_back(value);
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
    lines.swap(Shared().lines);
    return lines;
}

}  // namespace campaign
