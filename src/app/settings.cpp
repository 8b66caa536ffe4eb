#include "app/settings.h"

#include "engine/assets/asset_store.h"

namespace mergehold {
namespace {

struct SettingsFile : GameSettings {
  static void Describe(Fields<SettingsFile>& fields) {
    fields.Required("timeUrls", &SettingsFile::timeUrls);
    fields.Optional("caBundle", &SettingsFile::caBundle);
    fields.Required("giftCodeHost", &SettingsFile::giftCodeHost);
    fields.Required("attributionDevKey", &SettingsFile::attributionDevKey);
    fields.Required("adsAppKey", &SettingsFile::adsAppKey);
  }
};

}  // namespace

GameSettings LoadSettings(const Options& options) {
  GameSettings settings = Assets().Require<SettingsFile>("settings");
  settings.developer = options.developer;
  settings.fixedTime = options.now;
  if (!options.timeUrls.empty()) settings.timeUrls = options.timeUrls;
  if (options.offline) settings.timeUrls.clear();
  if (!options.caBundle.empty()) settings.caBundle = options.caBundle.string();
  if (!options.giftCodeHost.empty()) settings.giftCodeHost = options.giftCodeHost;
  if (!options.saveFile.empty())
    settings.saveFolder = std::filesystem::absolute(options.saveFile).parent_path();
  return settings;
}

}  // namespace mergehold
