// A cut-out rig: bones, slots, skins and animations. docs/art.md describes the file.
#pragma once

#include "engine/animation/keyframes.h"
#include "engine/render/sprite.h"

namespace mergehold {

/// All measures are those of the drawing: SVG units, y downward, degrees clockwise.
struct SkeletonData {
  static constexpr int kNoParent = -1;
  static constexpr size_t kMaxBones = 128;

  struct Bone {
    std::string name;
    int parent;  ///< Always an earlier bone.
    Vec2 at;
  };
  struct Slot {
    int bone;
    float alpha;
    bool additive;
  };
  /// One sprite for each slot; null where the skin lacks the part.
  using Skin = std::vector<const Sprite*>;
  struct Animation : Timeline {
    std::string name;
    std::vector<PoseCurves> bones;     ///< One for each bone.
    std::vector<Curve<float>> alphas;  ///< One for each slot.
  };

  static std::shared_ptr<const SkeletonData> Load(AssetStore& store, const std::string& path);

  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  const Bone* FindBone(std::string_view name) const;

  /// Fills `out` with each bone's transform of the drawing, followed by `outer`.
  template <class PoseOfBone>
  void PoseBones(const Affine& outer, PoseOfBone poseOf, Affine* out) const {
    for (size_t i = 0; i < bones.size(); ++i) {
      const Bone& bone = bones[i];
      const Pose pose = poseOf(i);
      Affine local = Affine::From(bone.at + pose.move, pose.rotate, pose.scale);
      local.origin -= local.Direction(bone.at);
      out[i] = (bone.parent == kNoParent ? outer : out[bone.parent]) * local;
    }
  }

  Vec2 origin{0};
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Skin, std::less<>> skins;
  std::vector<Animation> animations;
  /// Holds every skin in every animation.
  Bounds reach;
};

}  // namespace mergehold
