// Tells of the gift codes that were on their way to the server when the game last ended.
#pragma once

#include "engine/scene/component.h"

namespace mergehold::inline GiftCode {

/// The server may have spent such a code without its reward reaching the save, since the game ended before
/// the reply came. It lives with the run's managers: once the first screen is up, it names those codes in
/// the player's language, and forgets them when the player closes the message.
class UIUnansweredClaims : public Component {
 public:
  static void Describe(Fields<UIUnansweredClaims>&) {}

 private:
  void OnCreate() override;
  void Tell();

  std::vector<std::string> codes_;
};

}  // namespace mergehold::inline GiftCode
