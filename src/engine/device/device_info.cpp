#include "engine/device/device_info.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>
#include <fstream>

#include "engine/prefs/preference_store.h"

namespace engine {

namespace {

constexpr std::int64_t kBytesPerMb = std::int64_t{1024} * 1024;

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

std::string ReadModel() {
    const std::string vendor = ReadFirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
    if (!product.empty()) {
        return vendor.empty() ? product : vendor + " " + product;
    }
    return (QSysInfo::kernelType() + " " + QSysInfo::currentCpuArchitecture()).toStdString();
}

std::int64_t ReadMemoryMb() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return static_cast<std::int64_t>(pages) * pageSize / kBytesPerMb;
}

void ReadScreen(DeviceInfo& info) {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QScreen* screen = app != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr) {
        return;
    }
    info.dpi = screen->physicalDotsPerInch();
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    info.screenWidth = pixels.width();
    info.screenHeight = pixels.height();
}

}  // namespace

std::string DeviceUniqueId(PreferenceStore& prefs) {
    std::string id = prefs.GetString(kDeviceIdKey);
    if (id.empty()) {
        id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        prefs.SetString(kDeviceIdKey, id);
        prefs.Flush();
    }
    return id;
}

DeviceInfo ReadDeviceInfo(PreferenceStore& prefs) {
    DeviceInfo info;
    info.model = ReadModel();
    info.osText = QSysInfo::prettyProductName().toStdString();
    info.memoryMb = ReadMemoryMb();
    info.cores = static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    ReadScreen(info);
    info.uniqueId = DeviceUniqueId(prefs);
    return info;
}

}  // namespace engine
