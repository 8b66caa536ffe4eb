// The heroes owned, the line-up and the keep.
#pragma once

#include "game/economy/character_resource.h"
#include "game/player/data_player.h"

namespace mergehold {

struct PlayerCharacterSaveLoad : DataSave<CharacterResource> {
  static void Describe(Fields<PlayerCharacterSaveLoad>& fields);

  int currentCharacter = 0;
  std::optional<std::map<int, CharacterPtr>> foundationList;  ///< By slot. A stored record may hold null.
  CharacterPtr target;
};

/// Every change is saved at once. Heroes that the tables lack, and later entries of one id, stay in the
/// record but are in no answer below. The lists are snapshots: ask again after a change.
class PlayerCharacter : public PlayerModule<PlayerCharacterSaveLoad> {
 public:
  PlayerCharacter();

  /// A hero already owned gains the copies instead. False for null.
  bool AddCharacter(CharacterPtr hero);
  bool RemoveCharacter(CharacterPtr hero);
  std::vector<CharacterPtr> GetAllCharacter() const;
  std::vector<std::shared_ptr<Resource>> GetAllCharacterList() const;
  /// An owned hero or the keep; otherwise null.
  CharacterPtr GetCharacterWithId(int id) const;
  CharacterPtr GetTarget() const { return target_; }
  /// The id itself when that hero is owned, else -1.
  int GetIndexWithCharacterId(int id) const;

  void SetCurrentCharacter(int id);
  /// Null only after `SetCurrentCharacter` of a hero that is not owned.
  CharacterPtr GetCurrentCharacter() const { return Owned(record_.currentCharacter); }
  /// The id of the current hero's neighbour in the roster, which wraps; -1 without a current hero.
  int GetIndexNextCharacterWithCharacterId(bool isLeft) const;

  /// The line-up by slot. After a restart its heroes are copies of the roster's, so compare them by id.
  std::map<int, CharacterPtr> GetAllHeroFoundation() const;
  std::vector<CharacterPtr> GetAllHeroFoundationList() const;
  /// False when the slot is taken.
  bool AddCharacterInFoundation(int index, CharacterPtr hero);
  /// False when the slot is empty.
  bool RemoveCharacterInFoundation(int index);

 private:
  CharacterPtr Owned(int id) const;
  void FillGaps();

  CharacterPtr target_;
};

}  // namespace mergehold
