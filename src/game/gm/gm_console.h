#pragma once
// The developer console: text commands of the form "verb target value [value]" that move the
// player anywhere in the game through the managers' own operations, or by editing save records
// that are then saved and announced. Numbers are read whole and locale-free ("12x" is not a
// number, "1e6" is a decimal); a decimal that is not finite is refused, since it would reach the
// save. Every answer is a toast; nothing is thrown to the player.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo {

class GMConsole {
public:
    using Toast = std::function<void(const std::string&)>;

    // Where answers go: the overlay's tip unless set.
    static void SetToast(Toast toast);
    static void Say(const std::string& msg);

    static void Execute(std::string_view command);

    // Shared with the GM page.
    // False when the item is unknown or the bag cannot take it.
    static bool TryAddItem(std::string_view input);
    static void TryAddSkill(std::string_view input);
    static void TryRemoveSkill(std::string_view input);
    static void ClearPendingPlatformGifts();

private:
    static void HandleAddCmd(const std::vector<std::string>& words);
    static void HandleRemoveCmd(const std::vector<std::string>& words);
    static void HandleClearCmd(const std::vector<std::string>& words);
    static void HandleSetCmd(const std::vector<std::string>& words);
    static void HandleDoCmd(const std::vector<std::string>& words);
};

}  // namespace Tolvo
