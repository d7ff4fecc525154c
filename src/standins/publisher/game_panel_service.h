#pragma once
// The game-facing services of the service host that the SDK's panels use:
// - GET /game/notice/api/latest?appId=&version= answers the latest notice, whose pictures are
//   served from /game/notice/images/<name>.png on the same host; the sample notice is posted in
//   both scripts, its traditional pictures under "localizedImages" {"zh-Hant": [...]};
// - POST /game/RedeemCode/newApi/getProduct with {"appid","openid","random"} answers the products
//   of a known code (code 200) or a refusal (code 404 for an unknown code, 409 for a used one);
// - POST /game/misc/api/feedback with {"appId","content","platform","type",...} keeps the
//   feedback and answers errCode 0.
// Other hosts answer 404 on these paths. Every request body is read as JSON; one that is not an
// object with the expected text keys gets 400.

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/json_fwd.h"

namespace standins {

class StandinServer;

class GamePanelService {
public:
    GamePanelService();
    void AddRoutes(StandinServer& server);

    // The notice answered: picture addresses in order, and the same notice's pictures in other
    // scripts by language tag. None answers errCode 1 ("no notice").
    void SetNotice(std::vector<std::string> images,
                   std::map<std::string, std::vector<std::string>> localized = {});
    void ClearNotice();
    // The address of a sample picture on the stand-in's service host, as the SDK writes it.
    static std::string SamplePicture(const std::string& name);

    // A redeem code and the products (JSON array) it grants, once per player.
    void AddCode(const std::string& code, base::Json products);
    // Answers every feedback with this errCode and keeps none; 0 takes them again.
    void RefuseFeedback(int errCode);
    // The feedback bodies taken, in order.
    std::vector<std::string> Feedback();

private:
    std::mutex mMutex;
    bool mHasNotice = true;
    std::vector<std::string> mImages;
    std::map<std::string, std::vector<std::string>> mLocalizedImages;
    std::map<std::string, std::string> mCodes;            // code -> products (JSON text)
    std::set<std::pair<std::string, std::string>> mUsed;  // (open id, code)
    std::vector<std::string> mFeedback;
    int mFeedbackErrCode = 0;
};

}  // namespace standins
