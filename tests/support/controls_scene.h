// A scene of plain controls, for testing what feeds them: the driver and the real window.
#pragma once

#include "engine/assets/asset_store.h"

namespace mergehold {

/// Defines the scene "Controls", which needs no managers. `north_btn` is 300 above the middle of the canvas,
/// `field` is in the middle, and a `buy_btn` lies in each of three rows: hidden, covered and open.
inline void DefineControlsScene() {
  Assets().Define("Boot/managers_Controls", R"({"name": "managers"})");
  Assets().Define("Test/button",
                  R"({"rect": {"size": [200, 100]}, "Image": {"color": "#00ff00"}, "Button": {}})");
  Assets().Define("Test/row", R"({"children": [{"name": "buy_btn", "extends": "Test/button"}]})");
  Assets().Define("Scenes/Controls", R"({"name": "controls", "Canvas": {}, "children": [
    {"name": "north_btn", "extends": "Test/button", "rect": {"at": [0, 300]}},
    {"name": "field", "extends": "Styles/text_input"},
    {"name": "hidden_row", "extends": "Test/row", "active": false, "rect": {"at": [-400, -300]}},
    {"name": "covered_row", "extends": "Test/row", "rect": {"at": [0, -300]}},
    {"name": "lid", "rect": {"at": [0, -300], "size": [300, 200]}, "Image": {"raycastTarget": true}},
    {"name": "open_row", "extends": "Test/row", "rect": {"at": [400, -300]}}]})");
}

}  // namespace mergehold
