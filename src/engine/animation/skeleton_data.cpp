/*
 * Turns a rig file, whose parts refer to each other by name, into a SkeletonData that uses indices
 * and sprite pointers. Load reads the file merged with the files it extends, and a Linker then
 * adds bones, slots and animations in that order and measures the reach. The order matters: slots
 * need bone indices, each animation has its curves sized by the bones and slots already there, and
 * the reach is taken from the finished rig. A Linker serves for one rig, since Link moves the
 * result out.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

#include "engine/assets/asset_store.h"

namespace mergehold {
namespace {

struct BoneEntry {
  static void Describe(Fields<BoneEntry>& fields) {
    fields.Optional("parent", &BoneEntry::parent);
    fields.Required("at", &BoneEntry::at);
  }
  // Empty for a root bone.
  std::string parent;
  Vec2 at{0};
};

struct SlotEntry {
  static void Describe(Fields<SlotEntry>& fields) {
    fields.Required("part", &SlotEntry::part);
    fields.Required("bone", &SlotEntry::bone);
    fields.Optional("name", &SlotEntry::name);
    fields.Optional("alpha", &SlotEntry::alpha);
    fields.Optional("additive", &SlotEntry::additive);
  }
  void AfterRead() {
    // Animations address slots by name, so an unnamed slot answers to its part. Slots that end up
    // with the same name all receive the same curves.
    if (name.empty()) name = part;
  }
  std::string part, bone, name;
  float alpha = 1;
  bool additive = false;
};

struct SlotCurves {
  static void Describe(Fields<SlotCurves>& fields) { fields.Required("alpha", &SlotCurves::alpha); }
  Curve<float> alpha;
};

struct AnimationEntry : Timeline {
  static void Describe(Fields<AnimationEntry>& fields) {
    fields.Inherit<Timeline>();
    fields.Optional("bones", &AnimationEntry::bones);
    fields.Optional("slots", &AnimationEntry::slots);
  }
  std::map<std::string, PoseCurves> bones;
  std::map<std::string, SlotCurves> slots;
};

/// A rig as written, in which things refer to each other by name. One without slots is a base for others.
struct RigFile {
  static void Describe(Fields<RigFile>& fields) {
    fields.Optional("origin", &RigFile::origin);
    fields.Optional("skins", &RigFile::skins);
    fields.Required("bones", &RigFile::bones);
    fields.Optional("slots", &RigFile::slots);
    fields.Required("animations", &RigFile::animations);
  }
  Vec2 origin{0};
  // From the skin's name to the drawing that holds its parts.
  std::map<std::string, std::string> skins;
  std::map<std::string, BoneEntry> bones;
  std::vector<SlotEntry> slots;
  std::map<std::string, AnimationEntry> animations;
};

/// Replaces the names of a rig file by indices and sprites.
class Linker {
 public:
  Linker(AssetStore& store, const DataNode& root)
      : store_(store), root_(root), file_(ReadAs<RigFile>(root)) {}

  SkeletonData Link() {
    // Drawing poses bones into a buffer of this fixed size, so a larger rig must not get through.
    if (file_.bones.size() > SkeletonData::kMaxBones) Fail("bones", "too many bones");
    rig_.origin = file_.origin;
    for (const auto& [name, bone] : file_.bones) BoneIndex(name, "bones");
    for (const SlotEntry& slot : file_.slots) AddSlot(slot);
    for (const auto& [name, animation] : file_.animations) AddAnimation(name, animation);
    MeasureReach();
    return std::move(rig_);
  }

 private:
  [[noreturn]] void Fail(std::string_view section, const std::string& problem) const {
    // The section must exist in the file. Bones and animations are required, and slot problems
    // arise only from entries of the slots section.
    root_.Find(section)->Fail(problem);
  }

  /// Adds the bone when it is first named, after its ancestors.
  int BoneIndex(const std::string& name, std::string_view section, size_t depth = 0) {
    // FindBone points into the vector, so the distance from its start is the index.
    if (const auto* known = rig_.FindBone(name)) return static_cast<int>(known - rig_.bones.data());
    const auto entry = file_.bones.find(name);
    if (entry == file_.bones.end()) Fail(section, fmt::format("there is no bone \"{}\"", name));
    // A chain longer than the number of bones must repeat one. If a hangs on b and b on a, the
    // depths 0 to 3 visit a, b, a, b, and 3 exceeds the two bones.
    if (depth > file_.bones.size()) Fail(section, fmt::format("the bone \"{}\" hangs on itself", name));
    const auto& [parent, at] = entry->second;
    // The parent is added before its child is pushed, because PoseBones reads the parent's
    // transform while computing the child's.
    const int parentIndex = parent.empty() ? SkeletonData::kNoParent : BoneIndex(parent, section, depth + 1);
    rig_.bones.push_back({name, parentIndex, at});
    return static_cast<int>(rig_.bones.size()) - 1;
  }

  void AddSlot(const SlotEntry& slot) {
    rig_.slots.push_back({BoneIndex(slot.bone, "slots"), slot.alpha, slot.additive});
    bool drawn = false;
    for (const auto& [skin, drawing] : file_.skins) {
      const Sprite* part = store_.Load<Sprite>(fmt::format("{}#{}", drawing, slot.part));
      // A missing part is stored as null rather than left out, so that entry i of every skin
      // belongs to slot i.
      rig_.skins[skin].push_back(part);
      drawn = drawn || part;
    }
    // A part may be absent from some skins but not from all of them.
    if (!drawn) Fail("slots", fmt::format("no skin has the part \"{}\"", slot.part));
  }

  void AddAnimation(const std::string& name, const AnimationEntry& entry) {
    // Bones and slots that the file does not animate keep default curves, so every index is valid.
    // BoneIndex only looks up here, as Link has already added all the bones.
    SkeletonData::Animation animation{entry, name, std::vector<PoseCurves>(rig_.bones.size()),
                                      std::vector<Curve<float>>(rig_.slots.size())};
    for (const auto& [bone, curves] : entry.bones) animation.bones[BoneIndex(bone, "animations")] = curves;
    for (const auto& [slot, curves] : entry.slots) {
      // A base rig without slots may animate slots that only the rigs extending it define, so
      // their names are not checked.
      bool found = file_.slots.empty();
      for (size_t i = 0; i < file_.slots.size(); ++i) {
        if (file_.slots[i].name != slot) continue;
        animation.alphas[i] = curves.alpha;
        found = true;
      }
      if (!found) Fail("animations", fmt::format("{}: there is no slot \"{}\"", name, slot));
    }
    rig_.animations.push_back(std::move(animation));
  }

  void MeasureReach() {
    constexpr int kSamples = 12;
    constexpr float kMarginForBetweenSamples = 30;
    std::vector<Affine> bones(rig_.bones.size());
    // Starts as a single point, so the reach contains the origin even when there are no sprites.
    rig_.reach = {rig_.origin, rig_.origin};
    const auto include = [&](auto poseOf) {
      rig_.PoseBones({}, poseOf, bones.data());
      for (const auto& [name, skin] : rig_.skins) {
        for (size_t i = 0; i < skin.size(); ++i) {
          // Alpha is ignored: a slot counts even while it is invisible.
          if (skin[i]) rig_.reach = rig_.reach.Union(bones[rig_.slots[i].bone] * skin[i]->area);
        }
      }
    };
    include([](size_t) { return Pose(); });
    for (const SkeletonData::Animation& animation : rig_.animations) {
      for (int sample = 0; sample <= kSamples; ++sample) {
        // Takes 13 moments, both ends included: a duration of 2.4 is sampled every 0.2.
        include(
            [&](size_t bone) { return animation.bones[bone].At(animation.duration * sample / kSamples); });
      }
    }
    // Widens each side by 30, so -10 to 50 becomes -40 to 80.
    rig_.reach = {rig_.reach.min - kMarginForBetweenSamples, rig_.reach.max + kMarginForBetweenSamples};
  }

  AssetStore& store_;
  DataNode root_;
  RigFile file_;
  SkeletonData rig_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(AssetStore& store, const std::string& path) {
  const std::optional<Document> document = store.ReadExtended(path);
  // Null means that the file is missing; a faulty rig throws instead.
  if (!document) return nullptr;
  return std::make_shared<SkeletonData>(Linker(store, document->Root()).Link());
}

// The result points into this rig and lives no longer than it does.
const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
  const auto skin = skins.find(name);
  return skin == skins.end() ? nullptr : &skin->second;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto animation = std::ranges::find(animations, name, &Animation::name);
  return animation == animations.end() ? nullptr : &*animation;
}

const SkeletonData::Bone* SkeletonData::FindBone(std::string_view name) const {
  const auto bone = std::ranges::find(bones, name, &Bone::name);
  return bone == bones.end() ? nullptr : &*bone;
}

}  // namespace mergehold
