#pragma once
// The records the store sign-in and saved-game operations hand their callers. Every text field is
// an empty text rather than none.

#include <string>

namespace Veltra {

struct GooglePlayerProfile {
    std::string PlayerId;
    std::string UserId;  // the same value as PlayerId
    std::string DisplayName;
    std::string UserName;   // the same value as DisplayName
    std::string AvatarUrl;  // the high-resolution image when there is one, else the icon
    std::string IconImageUrl;
    std::string HiResImageUrl;
    std::string BannerImageLandscapeUrl;
    std::string BannerImagePortraitUrl;
    std::string Title;
    std::string Email;  // never filled in

    // A profile from the services' values, with the copied fields and the avatar derived.
    static GooglePlayerProfile Make(std::string playerId, std::string displayName,
                                    std::string iconImageUrl, std::string hiResImageUrl,
                                    std::string bannerLandscapeUrl, std::string bannerPortraitUrl,
                                    std::string title) {
        GooglePlayerProfile p;
        p.PlayerId = std::move(playerId);
        p.UserId = p.PlayerId;
        p.DisplayName = std::move(displayName);
        p.UserName = p.DisplayName;
        p.IconImageUrl = std::move(iconImageUrl);
        p.HiResImageUrl = std::move(hiResImageUrl);
        p.AvatarUrl = p.HiResImageUrl.empty() ? p.IconImageUrl : p.HiResImageUrl;
        p.BannerImageLandscapeUrl = std::move(bannerLandscapeUrl);
        p.BannerImagePortraitUrl = std::move(bannerPortraitUrl);
        p.Title = std::move(title);
        return p;
    }
};

struct GoogleLoginResult : GooglePlayerProfile {
    bool Success = false;
    std::string Message;  // empty on success

    static GoogleLoginResult Succeeded(const GooglePlayerProfile& profile) {
        GoogleLoginResult r;
        static_cast<GooglePlayerProfile&>(r) = profile;
        r.Success = true;
        return r;
    }
    static GoogleLoginResult Failed(std::string message) {
        GoogleLoginResult r;
        r.Message = std::move(message);
        return r;
    }
};

struct GoogleCloudSaveResult {
    bool Success = false;
    std::string SlotName;
    std::string Message;

    static GoogleCloudSaveResult Succeeded(std::string slot) { return {true, std::move(slot), {}}; }
    static GoogleCloudSaveResult Failed(std::string slot, std::string message) {
        return {false, std::move(slot), std::move(message)};
    }
};

struct GoogleCloudLoadResult {
    bool Success = false;
    std::string SlotName;
    std::string Data;
    std::string Message;

    static GoogleCloudLoadResult Succeeded(std::string slot, std::string data) {
        return {true, std::move(slot), std::move(data), {}};
    }
    static GoogleCloudLoadResult Failed(std::string slot, std::string message) {
        return {false, std::move(slot), {}, std::move(message)};
    }
};

}  // namespace Veltra
