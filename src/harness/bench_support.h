#pragma once
// What the bench's panels share: which kind of player the bench runs as, times written
// the way the panels show them, and text cut by UTF-16 units as the panels count length.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace Veltra::Demo {

// The kind of player the bench runs in, as the engine would report it. The bench program runs
// the device implementation and so reports an Android player.
enum class PlayerPlatform { Android, IPhone, Editor };

PlayerPlatform CurrentPlayer();
void SetCurrentPlayer(PlayerPlatform platform);
std::string_view PlayerPlatformName(PlayerPlatform platform);

// "HH:mm:ss" and "yyyy-MM-dd HH:mm:ss" of local ticks.
std::string ClockText(base::Ticks local);
std::string DateTimeText(base::Ticks local);
// "MM/dd/yyyy HH:mm:ss", the invariant general form.
std::string InvariantDateTimeText(base::Ticks ticks);
// ISO 8601 with seven fractional second digits and "Z", of UTC ticks.
std::string RoundTripUtcText(base::Ticks utc);

// The first `units` UTF-16 units of the text, never splitting a character.
std::string Utf16Prefix(std::string_view text, std::size_t units);
// Empty or white space only.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);

}  // namespace Veltra::Demo
