#include "engine/device/clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

namespace engine {

namespace {

QClipboard* SystemClipboard() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return nullptr;
    }
    return QGuiApplication::clipboard();
}

}  // namespace

void SetClipboardText(std::string_view text) {
    if (QClipboard* clipboard = SystemClipboard()) {
        clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

std::string ClipboardText() {
    const QClipboard* clipboard = SystemClipboard();
    return clipboard != nullptr ? clipboard->text().toStdString() : std::string();
}

}  // namespace engine
