#pragma once
// The native configuration asset (resource "NativeConfig"): the app's own registrations with the
// outside SDKs per platform, the native advertisement units and the store's product list. Build
// data; a missing asset reads as empty settings (no keys, consent false, do-not-sell true, no
// automatic ad loading) to every reader that checks for it. Main thread only.

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/ad_id_config.h"

namespace Veltra {

struct LocalizedAppName {
    std::string locale;  // a BCP 47 language code: en, ja, ko, zh-Hant
    std::string appName;
};
BOOST_DESCRIBE_STRUCT(LocalizedAppName, (), (locale, appName))

struct GoogleIapProductConfig {
    std::string productId;
    std::string usdPrice;  // the price in US dollars, as text
    bool consumable = true;
};
BOOST_DESCRIBE_STRUCT(GoogleIapProductConfig, (), (productId, usdPrice, consumable))

// One platform's settings. The fields marked build are read only by the packaging.
struct NativeData {
    bool enableBuildConfig = false;                   // build
    std::string applicationIdentifier;                // build
    std::string gameServicesProjectId;                // build
    std::string appName;                              // build
    std::vector<LocalizedAppName> localizedAppNames;  // build
    std::string firebaseConfigPath;                   // build
    bool requireFirebaseConfig = false;               // build
    std::string adMobAppId;                           // build
    std::string csjId;                                // build
    std::string csjAdsparkId;                         // build
    std::string tradPlusId;                           // build
    std::string sigmobId;                             // build
    std::string appLovinSdkKey;   // the mediation counts as configured with a key
    bool hasUserConsent = false;  // mediation privacy defaults
    bool doNotSell = true;
    std::string googleIdToken;      // build
    std::string thinkingDataAppId;  // product analytics
    std::string thinkingDataServer;
    std::string appsFlyerDevkey;  // attribution
    std::string appsFlyerAppId;
    std::vector<GoogleIapProductConfig> ProductList;
    bool autoLoadAd = true;

    // Takes every setting of the source, the lists as fresh copies.
    void Copy(const NativeData& src) { *this = src; }
};
BOOST_DESCRIBE_STRUCT(NativeData, (),
                      (enableBuildConfig, applicationIdentifier, gameServicesProjectId, appName,
                       localizedAppNames, firebaseConfigPath, requireFirebaseConfig, adMobAppId,
                       csjId, csjAdsparkId, tradPlusId, sigmobId, appLovinSdkKey, hasUserConsent,
                       doNotSell, googleIdToken, thinkingDataAppId, thinkingDataServer,
                       appsFlyerDevkey, appsFlyerAppId, ProductList, autoLoadAd))

class NativeConfig {
public:
    static constexpr std::string_view kResource = "NativeConfig";

    NativeData androidData;
    NativeData iosData;  // read by nothing in this build
    AdIdConfigRef androidAdIdConfig = std::make_shared<AdIdConfig>();
    AdIdConfigRef iosAdIdConfig = std::make_shared<AdIdConfig>();

    // The asset, loaded on first use; null while it is missing (the next call tries again).
    static NativeConfig* Instance();

    // The settings of the platform this build runs on.
    const NativeData& nativeData() const { return androidData; }
    const AdIdConfigRef& adIdConfig() const { return androidAdIdConfig; }

    // Whether the settings carry a mediation key that is not blank; false without settings.
    static bool HasMaxSdkKey(const NativeData* data);
};
BOOST_DESCRIBE_STRUCT(NativeConfig, (), (androidData, iosData, androidAdIdConfig, iosAdIdConfig))

// The remote load path of a test web build's asset catalog; nothing reads it.
struct AddressableParams {
    static constexpr std::string_view RemoteLoadPath =
        "https://assets.lanting.cdn.example.com/webbuild/catalog";
};

}  // namespace Veltra
