// What windows and panels share: the sequence of showing and hiding a screen.
#pragma once

#include "engine/scene/component.h"
#include "framework/ui/screen_properties.h"

namespace mergehold {
class Button;
}

namespace mergehold::inline Talvor::inline UIFramework {

class ATransitionComponent;

/// Sits on the root of a screen's template. Screens derive from `APanelController` or `AWindowController`;
/// one that overrides `OnCreate`, `OnDestroy` or `AddListeners` calls its base's too.
class AUIScreenController : public Component {
 public:
  static void Describe(Fields<AUIScreenController>& fields);

  /// True from the end of the in transition to the end of the out transition.
  bool IsVisible() const { return isVisible_; }

  /// Whether `props` is null or of this screen's type. A refusal is logged.
  bool Accepts(const IScreenProperties* props) const;
  /// For the layers; other code asks `UIFrame`. Null keeps the current properties. A screen that is already
  /// active takes the properties and plays no transition, so one that is on its way out still ends hidden.
  void Show(std::shared_ptr<IScreenProperties> props);
  void Hide(bool animate = true);
  /// What the close button does. Here that is only the sound.
  virtual void Close();

  /// These two act only when both transitions are slides.
  virtual void OnChangePositionInOut(SlidePosition in, SlidePosition out);
  /// Turns `Left` into `Right`, and any other side into `Left`.
  virtual void OnChangePositionInOutInMainMenu();

  /// Set by the layer.
  std::string ScreenId;
  /// Whether the home screen fades while this screen is open.
  bool ImpactUiMain = false;

  Signal<AUIScreenController&> InTransitionFinished;
  Signal<AUIScreenController&> OutTransitionFinished;
  Signal<AUIScreenController&> CloseRequest;
  Signal<AUIScreenController&> ScreenDestroyed;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  virtual void AddListeners();
  virtual void RemoveListeners() {}
  /// Runs on every showing, after `OnCreate` and before the screen's object is activated.
  virtual void OnPropertiesSet() {}
  /// Runs as the out transition begins.
  virtual void WhileHiding() {}
  virtual void OnSoundOpen();
  virtual void OnSoundClose();
  /// Runs as a transition begins, when `ImpactUiMain` is set.
  virtual void SetupDoAnimation(bool isVisible) = 0;

  /// `props` is not null, and has been accepted.
  virtual void SetProperties(std::shared_ptr<IScreenProperties> props) { properties_ = std::move(props); }

  /// The current properties. Until some are given, they are a default `Props` with the template's settings.
  template <class Props, class Settings>
  Props& PropertiesAs(const Settings& authored) const {
    if (!properties_) {
      if constexpr (std::is_default_constructible_v<Props>) {
        const auto defaults = std::make_shared<Props>();
        static_cast<Settings&>(*defaults) = authored;
        properties_ = defaults;
      } else {
        throw std::logic_error(ScreenId + " has been given no properties");
      }
    }
    return static_cast<Props&>(*properties_);
  }
  template <class Settings>
  const Settings& SettingsOr(const Settings& authored) const {
    return properties_ ? static_cast<const Settings&>(*properties_) : authored;
  }

  Handle<Button> buttonClose;

 private:
  virtual const std::type_info& PropertiesType() const = 0;
  virtual bool IsOwnType(const IScreenProperties& props) const = 0;
  /// Lets a panel leave the running-panel set.
  virtual void OnHideBegun() {}

  void DoAnimation(Handle<ATransitionComponent> transition, bool isVisible);
  void OnTransitionFinished(bool isVisible);

  Handle<ATransitionComponent> animIn;
  Handle<ATransitionComponent> animOut;

  mutable std::shared_ptr<IScreenProperties> properties_;
  Handle<ATransitionComponent> lastTransition_;
  bool isVisible_ = false;
};

using IUIScreenController = AUIScreenController;

/// Gives a panel or a window its type of properties.
template <class Base, class Props>
class TypedScreenController : public Base {
 protected:
  /// Valid until the next showing. Throws `std::logic_error` when there are none and `Props` has no default.
  Props& Properties() const { return this->template PropertiesAs<Props>(this->authored); }

 private:
  const std::type_info& PropertiesType() const final { return typeid(Props); }
  bool IsOwnType(const IScreenProperties& props) const final { return dynamic_cast<const Props*>(&props); }
};

}  // namespace mergehold::inline Talvor::inline UIFramework
