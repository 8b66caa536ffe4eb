// Tells of the gift codes that were on their way to the server when the game last ended.
#pragma once

#include "engine/scene/component.h"

namespace mergehold::inline GiftCode {

/// The server may have spent such a code without its reward reaching the save, since the game ended before
/// the reply came. It lives with the run's managers: once the first screen is up, it names those codes in
/// the player's language, and forgets them when the player closes the message. While the game stays open
/// for such a reply after the player has closed its window, it says so.
class UIUnansweredClaims : public Component {
 public:
  static void Describe(Fields<UIUnansweredClaims>&) {}

 private:
  void OnCreate() override;
  void Tell();
  void SayWhyTheGameStaysOpen();

  /// A short notification shows for a second, and then takes a moment to go.
  static constexpr float kSecondsBetweenReminders = 1.25f;

  std::vector<std::string> codes_;
};

}  // namespace mergehold::inline GiftCode
