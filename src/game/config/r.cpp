/*
 * Turns a sheet and key into the current language's text.
 */
#include "game/config/r.h"

#include "framework/localization/localization.h"

namespace mergehold {

std::string R::Key::operator()() const { return Localization::Current().Get(sheet, key); }

}  // namespace mergehold
