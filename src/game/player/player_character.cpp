/*
 * Turns the stored hero record into a playable state and answers for the roster, the line-up and
 * the keep. Construction loads the record, fills its gaps and then refreshes the heroes, in that
 * order, because the refresh dereferences what the gap filling supplies. Roster and line-up
 * queries are filtered through Owned, while changes go to the raw record, so entries that the
 * filter hides survive each save.
 */
#include "game/player/player_character.h"

#include <algorithm>

namespace mergehold {

namespace {

constexpr int kStarterHeroes[] = {20004, 20005, 20006, 20007, 20010};

CharacterPtr NewCharacter(int id) {
  return CharacterResource::CreateInstance(ResourceType::CharacterType, id, 1, 1);
}

}  // namespace

void PlayerCharacterSaveLoad::Describe(Fields<PlayerCharacterSaveLoad>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("1", &PlayerCharacterSaveLoad::currentCharacter);
  fields.Optional("2", &PlayerCharacterSaveLoad::foundationList);
  fields.Optional("3", &PlayerCharacterSaveLoad::target);
  fields.Inherit<DataSave>();
}

PlayerCharacter::PlayerCharacter() : PlayerModule(KeyUtils::CHARACTER_DATA) {
  const bool stored = Load();
  FillGaps();
  if (!stored) Save();
  const auto restore = [](const CharacterPtr& hero) {
    hero->ClampLevel();
    hero->ReloadCharacterStat();
  };
  std::ranges::for_each(GetAllCharacter(), restore);
  // After a load the line-up holds objects of its own, so refreshing the roster alone would not
  // reach them.
  std::ranges::for_each(GetAllHeroFoundationList(), restore);
  restore(target_);
}

/// Supplies whatever the game cannot do without. On an empty record, that makes a new player's roster.
void PlayerCharacter::FillGaps() {
  // Tests the filtered roster, not the raw list: a record whose heroes are all unknown to the
  // tables also gets the starters, appended behind them.
  if (GetAllCharacter().empty()) {
    for (const int id : kStarterHeroes) record_.AddData(NewCharacter(id));
  }
  if (const auto roster = GetAllCharacter(); !roster.empty() && !GetCurrentCharacter()) {
    record_.currentCharacter = roster.front()->id;
  }
  if (!record_.foundationList) record_.foundationList.emplace();
  if (!record_.target) record_.target = NewCharacter(CharacterId::kTarget);
  const bool isKeep = record_.target->id == CharacterId::kTarget && record_.target->IsKnown();
  // A stored keep that fails the test stays in the record, and a new one serves this run only.
  target_ = isKeep ? record_.target : NewCharacter(CharacterId::kTarget);
}

CharacterPtr PlayerCharacter::Owned(int id) const {
  if (id == CharacterId::kTarget) return nullptr;
  const auto hero = std::ranges::find_if(
      record_.dataList, [id](const CharacterPtr& entry) { return entry->id == id && entry->IsKnown(); });
  return hero == record_.dataList.end() ? nullptr : *hero;
}

bool PlayerCharacter::AddCharacter(CharacterPtr hero) {
  if (!hero) return false;
  if (const CharacterPtr owned = Owned(hero->id)) {
    owned->Add(hero->number);
  } else {
    record_.AddData(std::move(hero));
  }
  Save();
  return true;
}

bool PlayerCharacter::RemoveCharacter(CharacterPtr hero) {
  if (!hero) return false;
  // Matches by object, not by id, so pass the pointer that the roster holds. A line-up slot with
  // this hero stays in the record but drops out of the answers once its id is no longer owned.
  record_.RemoveData(std::move(hero));
  Save();
  return true;
}

std::vector<CharacterPtr> PlayerCharacter::GetAllCharacter() const {
  std::vector<CharacterPtr> roster = record_.dataList;
  // Compares pointers, so an entry stays only if it is the one Owned picks: of the ids 20004,
  // 20005, 20004 the last goes.
  std::erase_if(roster, [this](const CharacterPtr& hero) { return Owned(hero->id) != hero; });
  return roster;
}

std::vector<std::shared_ptr<Resource>> PlayerCharacter::GetAllCharacterList() const {
  const std::vector<CharacterPtr> roster = GetAllCharacter();
  return {roster.begin(), roster.end()};
}

CharacterPtr PlayerCharacter::GetCharacterWithId(int id) const {
  return id == target_->id ? target_ : Owned(id);
}

int PlayerCharacter::GetIndexWithCharacterId(int id) const { return Owned(id) ? id : -1; }

void PlayerCharacter::SetCurrentCharacter(int id) {
  record_.currentCharacter = id;
  Save();
}

int PlayerCharacter::GetIndexNextCharacterWithCharacterId(bool isLeft) const {
  const std::vector<CharacterPtr> roster = GetAllCharacter();
  const auto current = std::ranges::find(roster, record_.currentCharacter, &Resource::id);
  if (current == roster.end()) return -1;
  const auto count = std::ssize(roster);
  // Adding the count first keeps the left operand from going negative: in a roster of five, left
  // from index 0 gives (0 + 5 - 1) % 5 = 4.
  return roster[(current - roster.begin() + count + (isLeft ? -1 : 1)) % count]->id;
}

std::map<int, CharacterPtr> PlayerCharacter::GetAllHeroFoundation() const {
  std::map<int, CharacterPtr> lineUp = *record_.foundationList;
  std::erase_if(lineUp, [this](const auto& slot) {
    const auto& [index, hero] = slot;
    return index < 0 || !hero || !hero->IsKnown() || !Owned(hero->id);
  });
  return lineUp;
}

std::vector<CharacterPtr> PlayerCharacter::GetAllHeroFoundationList() const {
  std::vector<CharacterPtr> heroes;
  for (const auto& [index, hero] : GetAllHeroFoundation()) heroes.push_back(hero);
  return heroes;
}

bool PlayerCharacter::AddCharacterInFoundation(int index, CharacterPtr hero) {
  if (!hero || GetAllHeroFoundation().contains(index)) return false;
  // A slot whose stored entry is hidden passes the test above as free, and a plain insert would
  // keep that old entry.
  record_.foundationList->insert_or_assign(index, std::move(hero));
  Save();
  return true;
}

bool PlayerCharacter::RemoveCharacterInFoundation(int index) {
  if (!GetAllHeroFoundation().contains(index)) return false;
  record_.foundationList->erase(index);
  Save();
  return true;
}

}  // namespace mergehold
