/*
 * Builds a fighter's stats from the table row for its id and lays equipment bonuses on them as
 * flat modifiers. Heroes and enemies share the storage but differ in their table, in the level
 * they use and in how they take a missing row. Changing `level`, `number` or `star` does not touch
 * the stats; `ReloadCharacterStat` must run afterwards.
 */
#include "game/economy/character_resource.h"

#include <algorithm>

#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/economy/saturating.h"
#include "game/player/player_inventory.h"

namespace mergehold {

namespace {

const CharacterStatData* HeroRow(int id) {
  return LoadResourceController::GetCharacterStat()->GetItemStatDataWithItemId(id);
}

}  // namespace

void CharacterResource::Describe(Fields<CharacterResource>& fields) {
  // `Write` adds a "FinalLevel" member that has no field here, so a saved hero loads again only if
  // unknown members are tolerated.
  fields.IgnoreUnknown();
  fields.Optional("level", &CharacterResource::level);
  fields.Inherit<Resource>();
}

CharacterResource::CharacterResource(ResourceType type, int id, int64_t number, int level)
    : Resource(type, id, number), level(level) {
  CharacterResource::ReloadCharacterStat();
}

CharacterPtr CharacterResource::CreateInstance(ResourceType type, int id, int64_t number, int level) {
  return std::make_shared<CharacterResource>(type, id, number, level);
}

bool CharacterResource::IsKnown() const { return type == ResourceType::CharacterType && HeroRow(id); }

// Level 5 with 3 copies gives 7. The sum is made in 64 bits, because `number` may lie far outside
// `int`, and is then clamped to fit.
int CharacterResource::FinalLevel() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<int64_t>(SaturatingAdd(number, int64_t{level} - 1), Limits::min(), Limits::max()));
}

void CharacterResource::AddLevel(int value) { level = SaturatingAdd(level, value); }

// `std::clamp` needs its bounds in order, so the top level must be at least 1.
void CharacterResource::ClampLevel() {
  level = std::clamp(level, 1, LoadResourceController::GetCharacterLevelCollection()->GetTopLevel());
}

void CharacterResource::ReloadCharacterStat() {
  const CharacterStatData* row = HeroRow(id);
  if (!row) return;
  // Replacing the map drops every modifier and ends the life of pointers from `GetStatWithType`.
  // The equipment therefore goes on after this line.
  characterStats = row->GetItemStats(FinalLevel(), star);
  for (const ItemPtr& item : DataPlayer::GetModule<PlayerInventory>().GetEquipmentItemWithIdCharacter(id))
    Equip(*item);
}

ItemStat* CharacterResource::GetStatWithType(StatType statType) {
  return const_cast<ItemStat*>(std::as_const(*this).GetStatWithType(statType));
}

const ItemStat* CharacterResource::GetStatWithType(StatType statType) const {
  const auto stat = characterStats.find(statType);
  return stat == characterStats.end() ? nullptr : &stat->second;
}

// Stats that the hero lacks are skipped. The bonus is a snapshot: a later change to the item shows
// only after it is taken off and put on again, or after a reload. Calling this twice for one item
// counts it twice.
void CharacterResource::Equip(const ItemResource& item) {
  for (const ItemStat& bonus : item.itemStats) {
    if (ItemStat* stat = GetStatWithType(bonus.statType)) {
      stat->baseStat.AddModifier(
          std::make_shared<StatModifier>(bonus.baseStat.Value(), StatModType::Flat, &item));
    }
  }
}

// Matches by the item's address, so it needs the same object that was equipped; a copy with equal
// fields removes nothing.
void CharacterResource::UnEquip(const ItemResource& item) {
  for (auto& [statType, stat] : characterStats) stat.baseStat.RemoveAllModifiersFromSource(&item);
}

void Codec<CharacterResource>::Describe(TypeInfo& type) {
  type.kind = ValueKind::Record;
  Fields<CharacterResource> fields(type);
  CharacterResource::Describe(fields);
}

// Fills the saved fields only. The stats stay as they were until `ReloadCharacterStat` is called.
void Codec<CharacterResource>::Read(CharacterResource& hero, const DataNode& node) {
  ReadFields(TypeOf<CharacterResource>(), &hero, node);
}

void Codec<CharacterResource>::Write(const CharacterResource& hero, DataWriter out) {
  WriteFields(TypeOf<CharacterResource>(), &hero, out);
  out.Member("FinalLevel").Integer(hero.FinalLevel());
}

EnemyResource::EnemyResource(ResourceType type, int id, int64_t number, int level)
    : CharacterResource(type, id, number, level) {
  // The base constructor has already run the hero version, since the enemy part did not exist yet.
  // This call replaces that result with the enemy table's stats.
  EnemyResource::ReloadCharacterStat();
}

void EnemyResource::ReloadCharacterStat() {
  const EnemyStatData* row = LoadResourceController::GetEnemyStat()->GetItemStatDataWithItemId(id);
  if (!row) throw DataError(fmt::format("the enemy table has no row for {}", id));
  // Uses the plain `level`, so `number` does not strengthen an enemy as copies do a hero.
  characterStats = row->GetItemStats(level, star);
}

}  // namespace mergehold
