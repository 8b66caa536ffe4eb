/*
 * Maps the keys of a table's first row, converted to field names, to their column indexes.
 * `ReadHeader` picks the reader for the dialect: one throws at the first bad key, the other stops
 * there and keeps the columns before it.
 */
#include "framework/csv/csv_header.h"

#include <cctype>

#include "engine/core/log.h"
#include "framework/localization/letter_case.h"

namespace mergehold::inline Pelko::inline CsvTools {
namespace {

// Upper-case letters fail, except between '<' and '>', which `ToLowerCase` passes over.
bool IsValidKeyFormat(const std::string& key) { return key == ToLowerCase(key); }

char Capital(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string ConvertSnakeCaseToCamelCase(std::string_view key) {
  std::string name;
  for (size_t i = 0; i < key.size(); ++i) {
    // Leading underscores vanish without a capital: "_move_speed" gives "moveSpeed". The test for
    // an empty name also keeps `key[i - 1]` from being read at index 0.
    if (key[i] != '_') name += !name.empty() && key[i - 1] == '_' ? Capital(key[i]) : key[i];
  }
  return name;
}

/// Joins only where an underscore is followed by the same letter as the first one is: "bonus_move_speed"
/// becomes "bonusMove_speed". The key does not end at its first underscore.
std::string ConvertFirstUnderscore(std::string key) {
  size_t at = key.find('_');
  if (at == key.npos) return key;
  const std::string joint = key.substr(at, 2);
  // "a_b_c_b" has the joint "_b" and becomes "aB_cB"; "_c" stays.
  for (; at != key.npos; at = key.find(joint, at + 1)) key.replace(at, 2, 1, Capital(joint[1]));
  return key;
}

CsvHeader ReadStrictly(const CsvRow& keys) {
  CsvHeader header;
  for (const std::string& key : keys) {
    const std::string name = ConvertSnakeCaseToCamelCase(key);
    if (!IsValidKeyFormat(key) || name.empty()) throw CsvError("Key is not valid: " + key, 0);
    // Each accepted key adds one entry, so the size before the insertion is the key's column.
    // "move_speed" and "move__speed" both give "moveSpeed" and clash.
    if (!header.emplace(name, header.size()).second) throw CsvError("Key is duplicate: " + key, 0);
  }
  return header;
}

CsvHeader ReadLeniently(const CsvRow& keys) {
  CsvHeader header;
  for (const std::string& key : keys) {
    const size_t underscore = key.find('_');
    const bool endsThere = underscore != key.npos && underscore + 1 == key.size();
    // An empty key is accepted once and holds its column; a second one is a duplicate and ends the
    // header.
    if (!IsValidKeyFormat(key) || endsThere || header.contains(key) ||
        !header.emplace(ConvertFirstUnderscore(key), header.size()).second) {
      // The cast shows a key without an underscore as -1.
      Log::Info("index fail: {}", static_cast<ptrdiff_t>(underscore));
      break;
    }
  }
  return header;
}

}  // namespace

CsvHeader ReadHeader(const CsvRows& rows, CsvDialect dialect) {
  if (rows.empty()) throw CsvError("the header row is missing", 0);
  return dialect == CsvDialect::Strict ? ReadStrictly(rows.front()) : ReadLeniently(rows.front());
}

}  // namespace mergehold::inline Pelko::inline CsvTools
