// Small table classes with every kind of field.
#pragma once

#include "engine/core/fields.h"

namespace mergehold::sample {

enum class Side { Ally, Enemy };

// The unnamed parameter only picks the overload by its type; its value is never read.
constexpr auto EnumNames(Side) {
  return std::to_array<EnumName>({{"Ally", Side::Ally}, {"Enemy", Side::Enemy}});
}

struct Spawn {
  static void Describe(Fields<Spawn>& fields) {
    fields.Required("count", &Spawn::count);
    fields.Required("timeInterval", &Spawn::timeInterval);
  }
  bool operator==(const Spawn&) const = default;

  int count = 0;
  float timeInterval = -1;
};

struct Round {
  static void Describe(Fields<Round>& fields) {
    fields.Required("round", &Round::round);
    fields.Required("spawns", &Round::spawns);
  }
  bool operator==(const Round&) const = default;

  int round = 0;
  std::vector<Spawn> spawns;
};

struct Prize {
  static void Describe(Fields<Prize>& fields) {
    fields.Required("coins", &Prize::coins);
    fields.Required("sides", &Prize::sides);
  }
  bool operator==(const Prize&) const = default;

  int64_t coins = 0;
  std::vector<Side> sides;
};

struct Stage {
  static void Describe(Fields<Stage>& fields) {
    fields.Required("name", &Stage::name);
    fields.Required("prize", &Stage::prize);
    fields.Required("rounds", &Stage::rounds);
  }
  bool operator==(const Stage&) const = default;

  std::string name;
  Prize prize;
  std::vector<Round> rounds;
};

// A row with empty leading cells goes on with the record above: ",,,,2" adds a second spawn to
// round 1 of the first stage, and ",,,2,8,1.5" starts its round 2. A side may be a name or a
// number, so Enemy~0 gives Enemy, then Ally. The first coins value does not fit in 32 bits.
inline constexpr char kStagesCsv[] = R"(name,coins,sides,round,count,time_interval
"Gate, north",9000000000,Enemy~0,1,5,0.1
,,,,2
,,,2,8,1.5
Keep,1,Ally,1,6,2
)";

/// What `kStagesCsv` holds.
inline std::vector<Stage> Stages() {
  // The spawn read from ",,,,2" has no interval cell and keeps the default of -1. The defaulted
  // operators compare floats exactly, so 0.1 must be read as exactly 0.1f.
  return {{"Gate, north",
           {9'000'000'000, {Side::Enemy, Side::Ally}},
           {{1, {{5, 0.1f}, {2, -1}}}, {2, {{8, 1.5f}}}}},
          {"Keep", {1, {Side::Ally}}, {{1, {{6, 2}}}}}};
}

}  // namespace mergehold::sample
