/*
 * Makes the engine's items and the kit's QML files known to the QML engine under two modules. The
 * call_once guard lets callers ask repeatedly, from different threads too, without registering
 * twice.
 */
#include "engine/ui/qml_types.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>
#include <mutex>

#include "engine/render/register.h"
#include "engine/ui/pointer_item.h"

namespace engine {

void RegisterQmlTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterType<PointerArea>("Moxian.Engine", 1, 0, "PointerArea");
        RegisterRenderTypes();
        // The control kit: every file of scenes/kit is a type; Theme is the one singleton.
        const QDir kit(QStringLiteral(":/scenes/kit"));
        for (const QFileInfo& file : kit.entryInfoList({QStringLiteral("*.qml")}, QDir::Files)) {
            // The resource path starts with ":/", so putting "qrc" before it gives a URL such as
            // qrc:/scenes/kit/Theme.qml, and the file's base name, Theme, becomes the type name.
            const QUrl url(QStringLiteral("qrc") + file.absoluteFilePath());
            const QByteArray name = file.baseName().toUtf8();
            if (file.baseName() == QLatin1String("Theme")) {
                qmlRegisterSingletonType(url, "Moxian.Kit", 1, 0, name.constData());
            } else {
                qmlRegisterType(url, "Moxian.Kit", 1, 0, name.constData());
            }
        }
    });
}

}  // namespace engine
