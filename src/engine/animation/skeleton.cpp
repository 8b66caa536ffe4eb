/*
 * Plays a rig's animations and draws the result. SetData picks the rig, and skins and animations
 * are then looked up in it by name, so the rig must come first. Advance moves the current entry's
 * time once per animation phase, ends the blend and raises events. Draw changes none of that
 * state: it poses the bones from the current entry and, during a blend, the previous one, then
 * adds a sprite for each visible slot.
 */
#include "engine/animation/skeleton.h"

#include "engine/assets/asset_store.h"
#include "engine/core/time.h"

namespace mergehold {
namespace {

constexpr float kBlendSeconds = 0.1f;

/// An animation at one moment; without an animation, the rest pose.
struct Snapshot {
  explicit Snapshot(const TrackEntry* entry)
      : animation(entry ? entry->animation : nullptr),
        time(entry ? animation->Moment(entry->elapsed, entry->loop) : 0) {}

  Pose Bone(size_t index) const { return animation ? animation->bones[index].At(time) : Pose(); }
  float Alpha(size_t slot, float rest) const {
    return animation ? animation->alphas[slot].At(time, rest) : rest;
  }

  const SkeletonData::Animation* animation;
  float time;
};

Pose Between(const Pose& from, const Pose& to, float share) {
  // A bone that has spun whole turns takes the short way back.
  const float turn = std::remainder(to.rotate - from.rotate, 360.0f);
  return {Mix(from.move, to.move, share), from.rotate + turn * share, Mix(from.scale, to.scale, share)};
}

/// Room for a rig's bones, kept between draws so that drawing neither allocates nor clears it.
struct PosedBones {
  std::array<Affine, SkeletonData::kMaxBones> transforms;
};

}  // namespace

void SkeletonAnimation::Describe(Fields<SkeletonAnimation>& fields) {
  fields.Inherit<Graphic>();
  fields.Optional("data", &SkeletonAnimation::data);
  fields.Optional("skin", &SkeletonAnimation::skin);
  fields.Optional("animation", &SkeletonAnimation::animation);
  fields.Optional("loop", &SkeletonAnimation::loop);
  fields.Optional("unit", &SkeletonAnimation::unit);
  fields.Optional("pins", &SkeletonAnimation::pins);
}

void SkeletonAnimation::AfterRead(const DataNode& node) {
  try {
    SetData(data);
  } catch (const DataError& error) {
    // SetData throws for an unknown skin, animation or pinned bone; the error is passed to the
    // node so that it is reported against the data being read.
    node.Fail(error.what());
  }
}

void SkeletonAnimation::OnCreate() {
  Runtime::At(Phase::Animation).Connect(this, &SkeletonAnimation::Advance);
}

void SkeletonAnimation::SetData(const SkeletonData* rig) {
  data = rig;
  // The old skin and entries point into the old rig, so they are dropped before anything is looked
  // up in the new one. With a null rig nothing is drawn.
  skin_ = nullptr;
  Rewind();
  if (!data) return;
  SetSkin(skin);
  for (const auto& [name, object] : pins) {
    const SkeletonData::Bone* bone = data->FindBone(name);
    if (!bone) throw DataError(fmt::format("the rig has no bone \"{}\"", name));
    object->SetLocalPosition(FromDrawing() * bone->at);
  }
}

void SkeletonAnimation::Rewind() {
  // Clearing both entries first means that SetAnimation finds nothing to blend from, and the
  // animation starts at full strength.
  current_ = previous_ = nullptr;
  if (data && !animation.empty()) SetAnimation(animation, loop);
}

void SkeletonAnimation::SetSkin(std::string_view name) {
  const SkeletonData::Skin* found = data ? data->FindSkin(name) : nullptr;
  // Thrown before any assignment, so a failed call leaves the present skin in place.
  if (!found) throw DataError(fmt::format("the rig has no skin \"{}\"", name));
  skin_ = found;
  skinName_ = name;
}

TrackEntry& SkeletonAnimation::SetAnimation(std::string_view name, bool looping) {
  const SkeletonData::Animation* found = data ? data->FindAnimation(name) : nullptr;
  if (!found) throw DataError(fmt::format("the rig has no animation \"{}\"", name));
  // Only the last entry is kept for the blend. It no longer advances, so the new animation blends
  // out of a frozen pose.
  previous_ = std::exchange(current_, std::make_shared<TrackEntry>(TrackEntry{found, looping}));
  blendLeft_ = kBlendSeconds;
  return *current_;
}

void SkeletonAnimation::Advance() {
  if (!IsEnabled() || !current_) return;
  const float delta = Time::Delta();
  if (previous_ && (blendLeft_ -= delta) <= 0) previous_ = nullptr;
  const double from = current_->elapsed;
  // Elapsed time is not wrapped for loops; Snapshot turns it into a moment of the animation.
  current_->elapsed += delta * current_->timeScale;
  if (current_->animation->events.empty()) return;
  const std::shared_ptr<TrackEntry> entry = current_;  // A listener may start another animation.
  entry->animation->ForEachEvent(from, entry->elapsed, entry->loop, [&](const std::string& name) {
    // Once a listener has replaced the entry, the rest of its events in this step are dropped.
    if (entry == current_) eventRaised.Emit(entry, name);
  });
}

Affine SkeletonAnimation::FromDrawing() const {
  // Flips y and puts the origin at zero. With unit 0.01 and origin (50, 100), the drawing's point
  // (70, 40) becomes (0.2, 0.6). Needs a rig.
  const Vec2 scale(unit, -unit);
  return Affine::From(-data->origin * scale, 0, scale);
}

Bounds SkeletonAnimation::LocalBounds() const { return data ? FromDrawing() * data->reach : Bounds(); }

void SkeletonAnimation::Draw(const Painter& painter) {
  if (!skin_) return;
  const Snapshot now(current_.get()), before(previous_.get());
  const float share = 1 - blendLeft_ / kBlendSeconds;
  // Every rig shares this buffer, so the transforms hold only until the next rig is drawn. The
  // linker refuses rigs with more bones than fit.
  Affine* bones = Runtime::Get<PosedBones>().transforms.data();
  const auto poseOf = [&](size_t bone) {
    return previous_ ? Between(before.Bone(bone), now.Bone(bone), share) : now.Bone(bone);
  };
  data->PoseBones(painter.toPixels * FromDrawing(), poseOf, bones);

  const auto drawSlots = [&](const Color& tint, Blend blend) {
    const PackedColor opaque = Pack(tint);
    for (size_t i = 0; i < data->slots.size(); ++i) {
      const SkeletonData::Slot& slot = data->slots[i];
      const Sprite* part = (*skin_)[i];
      // Alpha comes from the new animation alone; only poses are blended.
      const float alpha = now.Alpha(i, slot.alpha);
      if (!part || alpha <= 0) continue;
      painter.list.Add(part->texture, bones[slot.bone], part->area, part->uv,
                       alpha == 1 ? opaque : Pack(tint.WithAlpha(tint.a * alpha)),
                       slot.additive ? Blend::Additive : blend);
    }
  };
  drawSlots(painter.tint, Blend::Alpha);
  // The flash reuses the posed bones and fades with the tint: tint alpha 0.5 and flash 0.4 give
  // 0.2.
  if (flash > 0) drawSlots(Color().WithAlpha(painter.tint.a * flash), Blend::Additive);
}

}  // namespace mergehold
