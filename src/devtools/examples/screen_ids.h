// The screens of the two example scenes. An id is the resource path of the screen's template.
#pragma once

namespace mergehold::inline Talvor::inline UIFramework::Examples {

namespace ScreenIds {
inline constexpr char CameraProjectionWindow[] = "Prefabs/Screens/CameraProjectionWindow";
inline constexpr char ConfirmationPopup[] = "Prefabs/Screens/ConfirmationPopup";
inline constexpr char HomeWindow[] = "Prefabs/Screens/HomeWindow";
inline constexpr char NavigationPanel[] = "Prefabs/Screens/NavigationPanel";
inline constexpr char PlayerWindow[] = "Prefabs/Screens/PlayerWindow";
inline constexpr char PopupExampleWindow[] = "Prefabs/Screens/PopupExampleWindow";
inline constexpr char StartGameWindow[] = "Prefabs/Screens/StartGameWindow";
inline constexpr char ThreeDExample[] = "Prefabs/Screens/ThreeDExample";
inline constexpr char ToastPanel[] = "Prefabs/Screens/ToastPanel";
}  // namespace ScreenIds

namespace Quorvel::ScreenIds {
using Examples::ScreenIds::HomeWindow;
inline constexpr char SelectWorldWindow[] = "Prefabs/Screens/SelectWorldWindow";
inline constexpr char ShopWindow[] = "Prefabs/Screens/ShopWindow";
}  // namespace Quorvel::ScreenIds

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
