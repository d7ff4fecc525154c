#pragma once
// How a handle reads its asset as a record. Include from .cpp files only (it brings in the JSON
// codec), in the file that calls BundleAssetHandle::GetAsset.

#include "base/json_codec.h"
#include "base/log.h"
#include "game/bundles/bundle_manager.h"

namespace bundle_detail {

template <class T>
std::optional<T> DecodeAsset(const std::string& label, const std::string& data) {
    auto value = base::DeserializeJson<T>(data);
    if (!value) {
        base::LogError("[BundleManager] asset {} cannot be read: {}", label,
                       value.error().ToString());
        return std::nullopt;
    }
    return std::move(*value);
}

}  // namespace bundle_detail
