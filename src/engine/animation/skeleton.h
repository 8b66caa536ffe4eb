// Shows a rig and plays its animations.
#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/render/graphic.h"

namespace mergehold {

/// One playing of one animation.
struct TrackEntry {
  /// Whether it has played through at least once. An entry that was replaced first never completes.
  bool IsComplete() const { return elapsed >= animation->duration; }
  const std::string& Name() const { return animation->name; }

  const SkeletonData::Animation* animation;
  bool loop;
  float timeScale = 1;
  double elapsed = 0;
};

/// A rig in the world. Time and events advance whether or not it is seen; poses are computed only to draw.
class SkeletonAnimation : public Graphic {
 public:
  static void Describe(Fields<SkeletonAnimation>& fields);
  void AfterRead(const DataNode& node);

  const SkeletonData* Data() const { return data; }
  /// Starts afresh with another rig, in the template's skin and animation.
  void SetData(const SkeletonData* rig);
  /// Throws `DataError` when the rig has no such skin.
  void SetSkin(std::string_view name);
  const std::string& SkinName() const { return skinName_; }

  /// Starts an animation, blending over from the last. Throws `DataError` when the rig has no such one.
  TrackEntry& SetAnimation(std::string_view name, bool looping);
  /// Null in the rest pose.
  const std::shared_ptr<TrackEntry>& Current() const { return current_; }

  void Draw(const Painter& painter) override;
  Bounds LocalBounds() const override;

  /// An event of the playing animation has been reached.
  Signal<const std::shared_ptr<TrackEntry>&, const std::string&> eventRaised;
  /// From 0 to 1: the strength of a second, additive pass.
  float flash = 0;
  /// Local units for one unit of the drawing.
  float unit = 0.01f;

 protected:
  void OnCreate() override;
  /// Restarts the template's animation, so that a pooled effect plays again and a fighter stands up.
  void OnEnable() override { Rewind(); }

 private:
  Affine FromDrawing() const;
  void Rewind();
  void Advance();

  const SkeletonData* data = nullptr;
  std::string skin = "skin_1";
  std::string animation;
  bool loop = true;
  /// Children to be placed where these bones rest.
  std::map<std::string, Handle<SceneObject>> pins;

  std::string skinName_;
  const SkeletonData::Skin* skin_ = nullptr;
  std::shared_ptr<TrackEntry> current_, previous_;
  float blendLeft_ = 0;
};

/// A rig on the canvas, at the size at which it was drawn.
class SkeletonGraphic : public SkeletonAnimation {
 public:
  SkeletonGraphic() { unit = 1; }
};

}  // namespace mergehold
