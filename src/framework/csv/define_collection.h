// The import register: which table class, row class and asset belong to each CSV file.
#pragma once

#include "engine/core/fields.h"

namespace mergehold {

struct DefineData {
  static void Describe(Fields<DefineData>& fields);

  /// Whether the asset path's last segment is that file's name without ".csv".
  bool IsInDefineCollection(std::string_view csvReimport) const;

  int id = 0;
  std::string classCollection;
  std::string classData;
  std::string assetPath;
};

struct DefineCollection {
  static constexpr char kAssetPath[] = "Collection/define_collection";
  static void Describe(Fields<DefineCollection>& fields);

  /// The first row for that file name. When there is none, an error is logged and the answer is null.
  const DefineData* GetDefineCollectionData(std::string_view csvReimport) const;

  std::vector<DefineData> dataGroups;
};

}  // namespace mergehold
