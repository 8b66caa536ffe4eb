/*
 * Turns a list of class names and asset paths into loaded shop tables. Reading an entry checks its
 * class name with `LoaderOf`, and `ShopDict` later uses the same function to pick the typed
 * loader. The lookup by type and the collection of product ids both go through that dictionary,
 * which is built anew on each call.
 */
#include "game/config/shop_tables.h"

#include "engine/assets/asset_store.h"
#include "engine/core/type_name.h"

namespace mergehold {

namespace {

using ShopLoader = const ShopBase* (*)(std::string_view assetPath);

// Gives each shop class a loader with the same signature, which lets `LoaderOf` return one as a
// plain function pointer.
template <class Shop>
const ShopBase* LoadShop(std::string_view assetPath) {
  return Assets().Load<Shop>(assetPath);
}

/// Null for a class that is no shop.
ShopLoader LoaderOf(std::string_view className) {
  // The name comes from the class itself, so renaming the class also changes what the table has to
  // say.
  if (className == SimpleTypeName(typeid(ShopRawPackCollection))) return &LoadShop<ShopRawPackCollection>;
  if (className == SimpleTypeName(typeid(ShopBundleCollection))) return &LoadShop<ShopBundleCollection>;
  return nullptr;
}

}  // namespace

void RawPackInfo::Describe(Fields<RawPackInfo>& fields) {
  fields.Required("id", &RawPackInfo::id);
  fields.Required("rewards", &RawPackInfo::rewards);
  fields.Required("stock", &RawPackInfo::stock);
  fields.Required("cost", &RawPackInfo::cost);
  fields.Required("packnameIap", &RawPackInfo::packnameIap);
  fields.Required("stockFree", &RawPackInfo::stockFree);
  fields.Required("free", &RawPackInfo::free);
}

void ShopBase::AddConsumableIds(const ProductCallback& addConsumableAction) const {
  if (!addConsumableAction) return;
  for (const RawPackInfo& pack : dataGroups) {
    // A product id that two packs share is reported twice.
    if (!pack.packnameIap.empty() && pack.packnameIap != " ") addConsumableAction(pack.packnameIap);
  }
}

void ShopRawPackCollection::Describe(Fields<ShopRawPackCollection>& fields) {
  fields.Required("dataGroups", &ShopRawPackCollection::dataGroups);
}

void ShopBundleCollection::Describe(Fields<ShopBundleCollection>& fields) {
  fields.Required("dataGroups", &ShopBundleCollection::dataGroups);
}

void ShopAllDataCollection::Entry::Describe(Fields<Entry>& fields) {
  fields.Required("className", &Entry::className);
  fields.Required("assetPath", &Entry::assetPath);
}

void ShopAllDataCollection::Entry::AfterRead(const DataNode& node) const {
  if (!LoaderOf(className)) node.Fail(fmt::format("{} is not a shop", className));
}

void ShopAllDataCollection::Describe(Fields<ShopAllDataCollection>& fields) {
  fields.Required("shops", &ShopAllDataCollection::shops);
}

ShopBaseDictionary ShopAllDataCollection::ShopDict() const {
  ShopBaseDictionary byName;
  for (const auto& [className, assetPath] : shops) {
    // The loader is called without a check, so entries must have passed `AfterRead`. A null result
    // is left out, which lets `AddConsumableIds` follow every pointer. For a repeated class name,
    // the last table that loads wins.
    if (const ShopBase* shop = LoaderOf(className)(assetPath)) byName[className] = shop;
  }
  return byName;
}

const ShopBase* ShopAllDataCollection::GetShopWithType(const std::type_info& type) const {
  const std::string name = SimpleTypeName(type);
  const ShopBase* shop = ShopDict()[name];
  if (!shop) Log::Info("{} null", name);
  return shop;
}

void ShopAllDataCollection::AddConsumableIds(const ShopBase::ProductCallback& addConsumableAction) const {
  for (const auto& [name, shop] : ShopDict()) shop->AddConsumableIds(addConsumableAction);
}

}  // namespace mergehold
