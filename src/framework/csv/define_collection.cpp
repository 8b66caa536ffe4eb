/*
 * Lists the stored fields of the import register and finds the row that belongs to a CSV file by
 * comparing file names.
 */
#include "framework/csv/define_collection.h"

#include "engine/core/log.h"

namespace mergehold {

void DefineData::Describe(Fields<DefineData>& fields) {
  fields.Required("id", &DefineData::id);
  fields.Required("classCollection", &DefineData::classCollection);
  fields.Required("classData", &DefineData::classData);
  fields.Required("assetPath", &DefineData::assetPath);
}

bool DefineData::IsInDefineCollection(std::string_view csvReimport) const {
  const size_t slash = assetPath.rfind('/');
  // "Collection/item" matches "item.csv", and so does "item" without a slash. The comparison is
  // exact, case included.
  return assetPath.substr(slash == assetPath.npos ? 0 : slash + 1) + ".csv" == csvReimport;
}

void DefineCollection::Describe(Fields<DefineCollection>& fields) {
  fields.Required("dataGroups", &DefineCollection::dataGroups);
}

const DefineData* DefineCollection::GetDefineCollectionData(std::string_view csvReimport) const {
  for (const DefineData& row : dataGroups) {
    // The pointer leads into `dataGroups`, so it holds only until that vector reallocates or drops
    // the row.
    if (row.IsInDefineCollection(csvReimport)) return &row;
  }
  Log::Error("Warning! Not exist DefineDataCollection, check out csvReimport");
  return nullptr;
}

}  // namespace mergehold
