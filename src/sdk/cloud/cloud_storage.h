#pragma once
// Text blobs for the current player on the publisher's storage service, one per key, under the
// game's app id and the player's open id. A save writes the storage service and, when the remote
// switch EnableDBSave is on, mirrors the blob to the storage database; a load reads the storage
// service and, when it has nothing for the key, falls back to the database's migration read
// (switch EnableDBLoad, on unless set). Main thread only; callbacks come later, on it.
//
// onFail(flag) of a load says where it stopped: false when reading the storage service failed
// (the blob may exist), true when the storage service had nothing and no other copy was read.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/routine.h"
#include "sdk/core/action.h"

namespace Veltra::CloudStorage {

struct ApiResponse {
    std::int32_t errCode = 0;
    std::string errMsg;
};
BOOST_DESCRIBE_STRUCT(ApiResponse, (), (errCode, errMsg))

template <class T>
struct LoadResponse : ApiResponse {
    std::optional<T> data;

    BOOST_DESCRIBE_CLASS(LoadResponse, (ApiResponse), (data), (), ())
};

class CloudStorage {
public:
    // The storage service's and the storage database's addresses.
    static std::string CDNBaseUrl();
    static std::string BaseUrl();
    static std::string BaseUrlMigrate();
    // "<base>/<app id>/<open id>/<key>", the values as they stand.
    static std::string Address(const std::string& base, const std::string& key);

    static void LoadString(std::string key, Action<std::string> onSuccess, Action<bool> onFail);
    // An empty blob ends in onFail(true), as nothing stored does; one that does not read as a T
    // in onFail(false).
    template <class T>
    static void Load(std::string key, Action<T> onSuccess, Action<bool> onFail);
    static void Save(std::string key, std::string data, Action<> onSuccess = {},
                     Action<> onFail = {});
    // Any record but text, which the form above saves as it stands.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string>) static void Save(
        std::string key, const T& data, Action<> onSuccess = {}, Action<> onFail = {});

    static base::Routine LoadRoutine(std::string key, Action<std::string> onSuccess,
                                     Action<bool> onFail);
    // A 200 with a non-zero errCode is a failure and is not mirrored; an empty 200 is a success.
    static base::Routine SaveRoutine(std::string key, std::string data, Action<> onSuccess,
                                     Action<> onFail);

private:
    static void Start(base::Routine routine);
};

}  // namespace Veltra::CloudStorage
