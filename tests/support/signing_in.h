#pragma once

#include <string>
#include <string_view>

#include "support/player.h"

namespace vantrell {

inline constexpr const char* kTestPassword = "芝麻开门";

/// Closes whatever is open, taps that entry of "更多", and waits for the answers.
void OpenFromMenu(Player& player, std::string_view entry);
/// Taps, and waits for the answers.
void TapAndWait(Player& player, std::string_view text, std::string_view row = {});

/// Opens the login panel and fills it in, with NAME@example.org as the address.
void FillLogin(Player& player, const std::string& name,
               const std::string& password = kTestPassword);
void SignUpAs(Player& player, const std::string& name);
void LogInAs(Player& player, const std::string& name);
/// Both, and leaves neither a toast nor the device's ban lookup to come.
void JoinAs(Player& player, const std::string& name);

}  // namespace vantrell
