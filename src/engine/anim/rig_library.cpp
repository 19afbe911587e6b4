/*
 * Turns the JSON files of a rig into one `Rig` and caches it by name. `Loader` reads the requested
 * file, follows "base" down to the root and merges from the root upward into a `Draft`, whose
 * values are still unchecked `Field`s pointing into the parsed documents. `Builder` then fills the
 * rig in a fixed order (bones, parts, skins, clips, ragdoll, picture paths), because later steps
 * look up names that earlier ones stored. Fields are valid only while their `Loader` lives, so the
 * rig takes copies. A failure throws before the cache is touched.
 */
#include "engine/anim/rig_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/scene/runtime.h"

namespace lf {
namespace {

using Json = nlohmann::ordered_json;

// Keys may sit this far past a clip's end, so that rounding in an editor does not reject them.
constexpr float kClipEndSlackSeconds = 1e-4f;

// A value of a rig file together with where it was written, so that every error names its file and field.
struct Field {
  // Both pointers are borrowed from the `Loader`: `value` points into one of its documents, `file`
  // at one of its file names. Copying a field is cheap, but no copy may outlive the loader.
  const Json* value = nullptr;
  const std::string* file = nullptr;
  std::string path;

  // Yields messages such as "rigs/a.json: parts[2].alpha: expected a number". Only the root object
  // of a file has an empty path, hence "(top)".
  [[noreturn]] void Fail(std::string_view what) const {
    throw RigError(fmt::format("{}: {}: {}", *file, path.empty() ? "(top)" : path, what));
  }

  // The key must exist: indexing a const JSON object cannot add a missing one. Callers test
  // `contains` first or take the key from the object itself. Paths grow with each step, "clips" to
  // "clips.walk" to "clips.walk.events".
  Field Child(std::string_view key) const {
    return {&(*value)[std::string(key)], file,
            path.empty() ? std::string(key) : fmt::format("{}.{}", path, key)};
  }
  Field Element(std::size_t index) const {
    return {&(*value)[index], file, fmt::format("{}[{}]", path, index)};
  }
  // An element of a key, reported at the key itself ("angle[2]: expected a number").
  Field Inner(std::size_t index) const { return {&(*value)[index], file, path}; }

  float Number() const {
    if (!value->is_number()) Fail("expected a number");
    return value->get<float>();
  }
  std::string String() const {
    if (!value->is_string()) Fail("expected a text");
    return value->get<std::string>();
  }
  bool Bool() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
  }
  const Json& Array() const {
    if (!value->is_array()) Fail("expected a list");
    return *value;
  }
  // For objects with a fixed set of fields: a misspelt key is reported at its own path instead of
  // being ignored. `Map` is for objects whose keys are names chosen by the rig's writer.
  const Json& Object(std::initializer_list<std::string_view> allowed) const {
    if (!value->is_object()) Fail("expected an object");
    for (const auto& [key, unused] : value->items()) {
      if (std::ranges::find(allowed, std::string_view(key)) == allowed.end())
        Child(key).Fail("unknown field");
    }
    return *value;
  }
  const Json& Map() const {
    if (!value->is_object()) Fail("expected an object");
    return *value;
  }
  template <typename Each>
  void ForEachElement(Each each) const {
    // `Array()` in the condition rejects a value that is not a list before the first call; an
    // empty list makes no calls.
    for (std::size_t i = 0; i < Array().size(); ++i) each(Element(i));
  }
  template <typename Each>
  void ForEachEntry(Each each) const {
    for (const auto& [key, unused] : Map().items()) each(key, Child(key));
  }
};

using Fields = std::vector<std::pair<std::string, Field>>;

const Field* Find(const Fields& fields, std::string_view key) {
  const auto found = std::ranges::find(fields, key, &Fields::value_type::first);
  return found == fields.end() ? nullptr : &found->second;
}

// Replacing a value keeps the entry's position, so entries stay in the order in which the
// root-most file first named them, and new ones go to the end.
void Set(Fields& fields, std::string_view key, Field field) {
  const auto found = std::ranges::find(fields, key, &Fields::value_type::first);
  if (found == fields.end()) {
    fields.emplace_back(std::string(key), std::move(field));
  } else {
    found->second = std::move(field);
  }
}

// A bone or part as the rig and its bases give it: each field remembers the file that gave it.
struct DraftItem {
  std::string name;
  // The element that last mentioned this item, which is where a missing "bone" is reported.
  Field where;
  Fields fields;
};

struct DraftSkin {
  std::string name;
  std::optional<Field> from;
  Fields pictures;
  Fields recolor;
};

// A rig merged over its bases, before names become indices.
struct Draft {
  // Kept as fields rather than plain values, so types are checked only once merging is over. A
  // base value that a later file replaces is not checked.
  std::optional<Field> art;
  std::optional<Field> scale;
  std::optional<Field> ragdoll;
  std::vector<DraftItem> bones;
  std::vector<DraftItem> parts;
  std::vector<DraftSkin> skins;
  Fields clips;
};

constexpr std::initializer_list<std::string_view> kTopFields{"base",  "art",   "scale", "bones",
                                                             "parts", "skins", "clips", "ragdoll"};
constexpr std::initializer_list<std::string_view> kBoneFields{"name",  "parent", "x",     "y",
                                                              "angle", "scaleX", "scaleY"};
constexpr std::initializer_list<std::string_view> kPartFields{
    "name", "bone", "picture", "behind", "x", "y", "angle", "scaleX", "scaleY", "alpha", "tint", "additive"};
constexpr std::initializer_list<std::string_view> kSkinFields{"pictures", "recolor", "from"};
constexpr std::initializer_list<std::string_view> kClipFields{"duration", "bones", "parts", "events"};
constexpr std::initializer_list<std::string_view> kPartTrackFields{"alpha", "picture"};

std::string RigFile(std::string_view rigName) { return fmt::format("rigs/{}.json", rigName); }

// "#22b3ac" and "#22B3AC" are one colour; pictures are matched in upper case.
std::string HexColor(const Field& field, std::string text) {
  const bool wellFormed =
      (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
      std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
  if (!wellFormed) field.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// For a colour that is the field's value. The two-argument form also serves colours written as
// keys, which are reported at the field stored under them.
std::string HexColor(const Field& field) { return HexColor(field, field.String()); }

// Channels run from 0 to 1. "#80FF00" gives 128/255 = 0.502, 1 and 0, with alpha 1 because no
// fourth pair is written; "#80FF0000" gives the same colour with alpha 0.
RigColor ColorOf(const Field& field) {
  const std::string hex = HexColor(field);
  const auto channel = [&](std::size_t at) {
    return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255;
  };
  return {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
}

// Adds the items of one file to those of its bases, matching by name. A known item keeps its place
// and takes over just the fields that this file writes; an unknown one is added. A name repeated
// within one list merges in the same way.
void MergeItems(std::vector<DraftItem>& items, const Field& list,
                std::initializer_list<std::string_view> allowed, bool isPart) {
  list.ForEachElement([&](const Field& element) {
    element.Object(allowed);
    if (!element.value->contains("name")) element.Fail("a name is missing");
    const std::string name = element.Child("name").String();
    auto found = std::ranges::find(items, name, &DraftItem::name);
    if (found == items.end()) {
      auto at = items.end();
      // A new part goes directly in front of the one it names: with body and head present, an arm
      // "behind" head makes body, arm, head. The named part must already be merged, from a base or
      // from earlier in this list. For a part that exists already, "behind" moves nothing.
      if (isPart && element.value->contains("behind")) {
        const Field behind = element.Child("behind");
        at = std::ranges::find(items, behind.String(), &DraftItem::name);
        if (at == items.end()) behind.Fail(fmt::format("no part \"{}\" before it", behind.String()));
      }
      found = items.insert(at, DraftItem{name, element, {}});
    }
    found->where = element;
    // "name" and "behind" have done their work by now and are not values of the item, so they stay
    // out of its fields.
    for (const auto& [key, unused] : element.value->items()) {
      if (key != "name" && key != "behind") Set(found->fields, key, element.Child(key));
    }
  });
}

// Skins merge by name at the level of single entries: a file may change one picture or one
// recolour of a base's skin and keep the rest. A "from" given by a base stays until a later file
// writes its own.
void MergeSkins(std::vector<DraftSkin>& skins, const Field& map) {
  map.ForEachEntry([&](const std::string& name, const Field& skinField) {
    skinField.Object(kSkinFields);
    auto found = std::ranges::find(skins, name, &DraftSkin::name);
    if (found == skins.end()) found = skins.insert(skins.end(), DraftSkin{name, std::nullopt, {}, {}});
    if (skinField.value->contains("from")) found->from = skinField.Child("from");
    if (skinField.value->contains("pictures")) {
      skinField.Child("pictures").ForEachEntry([&](const std::string& part, const Field& f) {
        Set(found->pictures, part, f);
      });
    }
    if (skinField.value->contains("recolor")) {
      skinField.Child("recolor").ForEachEntry(
          [&](const std::string& hex, const Field& f) { Set(found->recolor, hex, f); });
    }
  });
}

// Reads rig files and merges each over its base, keeping every document alive until the rig is built.
class Loader {
 public:
  explicit Loader(const std::filesystem::path& assetFolder) : assetFolder_(assetFolder) {}

  Rig Load(std::string_view rigName) {
    Draft draft;
    Merge(draft, rigName, nullptr);
    return Build(draft, rigName);
  }

 private:
  // The returned reference points into `documents_` and stays valid as the list grows. `asker` is
  // the "base" field that wanted the file, so a missing base is reported where it was written; it
  // is null for the rig that was requested itself.
  const Json& Read(const std::string& file, const Field* asker) {
    std::ifstream in(assetFolder_ / file, std::ios::binary);
    if (!in) {
      if (asker != nullptr) asker->Fail(fmt::format("no rig file {}", file));
      throw RigError(fmt::format("{}: cannot be read", file));
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
      return documents_.emplace_back(Json::parse(text.str()));
    } catch (const Json::parse_error& error) {
      throw RigError(fmt::format("{}: not valid JSON: {}", file, error.what()));
    }
  }

  // Merges the root-most base first and this file last, so that the file nearest the requested rig
  // wins. Art, scale and ragdoll are replaced as a whole, and so is each clip of the same name,
  // whereas bones, parts and skins merge entry by entry.
  void Merge(Draft& draft, std::string_view rigName, const Field* asker) {
    const std::string& file = files_.emplace_back(RigFile(rigName));
    // `asker` cannot be null here: only `Load` passes null, and the chain is still empty then. If
    // a is based on b and b on a, the third call finds a in the chain and blames the "base" field
    // of rigs/b.json. Without this test the recursion would not end.
    if (std::ranges::count(chain_, rigName) > 0) asker->Fail(fmt::format("{} is its own base", rigName));
    chain_.emplace_back(rigName);
    const Field top{&Read(file, asker), &file, ""};
    top.Object(kTopFields);
    if (top.value->contains("base")) {
      const Field base = top.Child("base");
      Merge(draft, base.String(), &base);
    }
    if (top.value->contains("art")) draft.art = top.Child("art");
    if (top.value->contains("scale")) draft.scale = top.Child("scale");
    if (top.value->contains("ragdoll")) draft.ragdoll = top.Child("ragdoll");
    if (top.value->contains("bones")) MergeItems(draft.bones, top.Child("bones"), kBoneFields, false);
    if (top.value->contains("parts")) MergeItems(draft.parts, top.Child("parts"), kPartFields, true);
    if (top.value->contains("skins")) MergeSkins(draft.skins, top.Child("skins"));
    if (top.value->contains("clips")) {
      top.Child("clips").ForEachEntry(
          [&](const std::string& name, const Field& clip) { Set(draft.clips, name, clip); });
    }
    // Skipped when something throws, which leaves the chain filled. A `Loader` therefore serves a
    // single load, and `RigLibrary::Get` makes a new one each time.
    chain_.pop_back();
  }

  Rig Build(const Draft& draft, std::string_view rigName);

  std::filesystem::path assetFolder_;
  // Deques, because adding at the end leaves existing elements where they are. Fields hold
  // pointers to these documents and names while further bases are read; a vector would move them.
  std::deque<Json> documents_;
  std::deque<std::string> files_;   // every file read, named by the fields that came from it
  std::vector<std::string> chain_;  // the rig being merged and the rigs that it is based on
};

// Turns a merged draft into a rig: names become indices and every value is checked.
class Builder {
 public:
  Builder(const Draft& draft, Rig& rig) : draft_(draft), rig_(rig) {}

  void Run() {
    art_ = draft_.art ? draft_.art->String() : std::string();
    rig_.scale = draft_.scale ? draft_.scale->Number() : 1.0f;
    for (const DraftItem& item : draft_.bones) BuildBone(item);
    for (const DraftItem& item : draft_.parts) BuildPart(item);
    BuildSkins();
    for (const auto& [name, field] : draft_.clips) rig_.clips.push_back(BuildClip(name, field));
    if (draft_.ragdoll) {
      draft_.ragdoll->ForEachElement([&](const Field& bone) { rig_.ragdoll.push_back(BoneNamed(bone)); });
    }
    // Must come last: parts, skins and clips all add to the rig's picture names, and every skin
    // needs a path for each of them.
    ResolvePictures();
  }

 private:
  // Overwrites just the values that are written, so the others keep the defaults of `BonePose`.
  // Shared by bone rests and part offsets.
  static void ReadPose(const Fields& fields, BonePose& pose) {
    const auto read = [&](std::string_view key, float& into) {
      if (const Field* f = Find(fields, key)) into = f->Number();
    };
    read("x", pose.x);
    read("y", pose.y);
    read("angle", pose.angle);
    read("scaleX", pose.scaleX);
    read("scaleY", pose.scaleY);
  }

  int BoneNamed(const Field& field) const {
    const int index = rig_.FindBone(field.String());
    if (index < 0) field.Fail(fmt::format("no bone \"{}\"", field.String()));
    return index;
  }

  int PartNamed(const Field& field, const std::string& name) const {
    const int index = rig_.FindPart(name);
    if (index < 0) field.Fail(fmt::format("no part \"{}\"", name));
    return index;
  }

  // Gives each distinct name one index, adding it on first use, so parts, skins and clips that use
  // the same picture share an entry. An empty name means no picture and is not stored.
  int Picture(const std::string& pictureName) {
    if (pictureName.empty()) return kNoPicture;
    const auto found = std::ranges::find(rig_.pictureNames, pictureName);
    if (found != rig_.pictureNames.end()) return static_cast<int>(found - rig_.pictureNames.begin());
    rig_.pictureNames.push_back(pictureName);
    return static_cast<int>(rig_.pictureNames.size()) - 1;
  }

  void BuildBone(const DraftItem& item) {
    RigBone bone{item.name, -1, {}};
    if (const Field* parent = Find(item.fields, "parent")) {
      // Bones are appended one at a time, so this lookup sees just the earlier ones. Parents thus
      // always precede their children, and neither a loop nor a bone that is its own parent can
      // arise.
      bone.parent = rig_.FindBone(parent->String());
      if (bone.parent < 0) parent->Fail(fmt::format("no bone \"{}\" before it", parent->String()));
    }
    ReadPose(item.fields, bone.rest);
    rig_.bones.push_back(std::move(bone));
  }

  void BuildPart(const DraftItem& item) {
    RigPart part;
    part.name = item.name;
    const Field* bone = Find(item.fields, "bone");
    // Checked after merging, so a file may change a part without repeating its bone, as long as
    // some base gave one.
    if (bone == nullptr) item.where.Fail("a bone is missing");
    part.bone = BoneNamed(*bone);
    // null, like "", takes away a picture that a base gave.
    if (const Field* f = Find(item.fields, "picture"); f != nullptr && !f->value->is_null()) {
      part.picture = Picture(f->String());
    }
    ReadPose(item.fields, part.offset);
    if (const Field* f = Find(item.fields, "alpha")) part.alpha = f->Number();
    if (const Field* f = Find(item.fields, "tint")) part.tint = ColorOf(*f);
    if (const Field* f = Find(item.fields, "additive")) part.additive = f->Bool();
    rig_.parts.push_back(std::move(part));
  }

  struct SkinChoice {
    // One picture index for each entry of `rig_.parts`, in the same order.
    std::vector<int> partPictures;
    std::vector<std::pair<std::string, std::string>> recolor;
  };

  // Works out a skin by starting from the skin in "from", or from the parts' own pictures, and
  // then laying its own entries on top. Parts must be built before this runs, as their number sets
  // the size of the list. `chain` holds the names of the skins now being resolved.
  SkinChoice ResolveSkin(const DraftSkin& skin, std::vector<std::string>& chain) {
    SkinChoice choice;
    if (skin.from) {
      const std::string from = skin.from->String();
      const auto base = std::ranges::find(draft_.skins, from, &DraftSkin::name);
      if (base == draft_.skins.end()) skin.from->Fail(fmt::format("no skin \"{}\"", from));
      // The chain begins with the skin being built. If a starts from b and b from a, building a
      // reaches b, finds a in the chain and fails there.
      if (std::ranges::count(chain, from) > 0)
        skin.from->Fail(fmt::format("skin \"{}\" starts from itself", from));
      chain.push_back(from);
      choice = ResolveSkin(*base, chain);
    } else {
      for (const RigPart& part : rig_.parts) choice.partPictures.push_back(part.picture);
    }
    // An empty name hides the part in this skin, since `Picture` turns it into `kNoPicture`.
    for (const auto& [partName, field] : skin.pictures) {
      choice.partPictures[static_cast<std::size_t>(PartNamed(field, partName))] = Picture(field.String());
    }
    for (const auto& [hex, field] : skin.recolor) {
      std::string from = HexColor(field, hex);
      std::string to = HexColor(field);
      // Keys are compared after `HexColor` has put them in upper case, so "#22b3ac" in one skin
      // and "#22B3AC" in another that starts from it are one entry, and the later one wins.
      const auto same = std::ranges::find(choice.recolor, from, &std::pair<std::string, std::string>::first);
      if (same != choice.recolor.end()) {
        same->second = std::move(to);
      } else {
        choice.recolor.emplace_back(std::move(from), std::move(to));
      }
    }
    return choice;
  }

  void BuildSkins() {
    for (const DraftSkin& draftSkin : draft_.skins) {
      std::vector<std::string> chain{draftSkin.name};
      SkinChoice choice = ResolveSkin(draftSkin, chain);
      recolors_.push_back(std::move(choice.recolor));
      rig_.skins.push_back(Skin{draftSkin.name, std::move(choice.partPictures), {}});
    }
    // There is always at least one skin, so a rig that writes none still has pictures to show,
    // without recolouring.
    if (rig_.skins.empty()) {
      std::vector<int> pictures;
      for (const RigPart& part : rig_.parts) pictures.push_back(part.picture);
      rig_.skins.push_back(Skin{"default", std::move(pictures), {}});
      recolors_.emplace_back();
    }
    // A rig whose skins include no "default" falls back to index 0, the first skin in merged
    // order: a negative result of the lookup becomes 0.
    rig_.defaultSkin = std::max(0, rig_.FindSkin("default"));
  }

  // Reads the keys of a number track, which must be in order of time; two keys may share a moment.
  // A key without an ease gets `InOutSine`. An empty track is refused.
  std::vector<RigKey> BuildKeys(const Field& list, float duration) const {
    std::vector<RigKey> keys;
    list.ForEachElement([&](const Field& keyField) {
      const Json& key = keyField.Array();
      if (key.size() < 2 || key.size() > 3)
        keyField.Fail("expected [seconds, value] or [seconds, value, ease]");
      RigKey rigKey{KeyTime(keyField, duration, keys.empty() ? 0.0f : keys.back().time),
                    keyField.Inner(1).Number(), Ease::InOutSine};
      if (key.size() == 3) {
        const std::string name = keyField.Inner(2).String();
        const auto ease = EaseFromName(name);
        if (!ease) keyField.Fail(fmt::format("unknown ease \"{}\"", name));
        rigKey.ease = *ease;
      }
      keys.push_back(rigKey);
    });
    if (keys.empty()) list.Fail("a track needs a key");
    return keys;
  }

  // Reads the time of a key, whose list the caller has already found to be long enough. `earliest`
  // is the time of the previous key, or 0 for the first.
  static float KeyTime(const Field& keyField, float duration, float earliest) {
    const Field timeField = keyField.Inner(0);
    const float time = timeField.Number();
    if (time < 0 || time > duration + kClipEndSlackSeconds) {
      keyField.Fail(fmt::format("{} s lies outside the clip (0 to {} s)", time, duration));
    }
    if (time < earliest) keyField.Fail("keys must go forward in time");
    // Trims what the slack let through, so no stored time passes the end: in a clip of 0.5 s, a
    // key at 0.50005 is stored as 0.5, while one at 0.51 has already been refused.
    return std::min(time, duration);
  }

  Clip BuildClip(const std::string& name, const Field& field) {
    field.Object(kClipFields);
    Clip clip;
    clip.name = name;
    if (!field.value->contains("duration")) field.Fail("a duration is missing");
    // Read before the tracks, because every key time below is checked against it.
    const Field durationField = field.Child("duration");
    clip.duration = durationField.Number();
    if (!(clip.duration > 0)) durationField.Fail("a clip lasts longer than 0 s");
    if (field.value->contains("bones")) {
      field.Child("bones").ForEachEntry([&](const std::string& boneName, const Field& tracks) {
        const int bone = rig_.FindBone(boneName);
        if (bone < 0) tracks.Fail(fmt::format("no bone \"{}\"", boneName));
        // This list must match `ChannelNamed`, which relies on it to keep out other names.
        tracks.Object({"x", "y", "angle", "scaleX", "scaleY"});
        tracks.ForEachEntry([&](const std::string& channel, const Field& keys) {
          clip.bones.push_back({bone, ChannelNamed(channel), BuildKeys(keys, clip.duration)});
        });
      });
    }
    if (field.value->contains("parts")) {
      field.Child("parts").ForEachEntry([&](const std::string& partName, const Field& tracks) {
        const int part = PartNamed(tracks, partName);
        tracks.Object(kPartTrackFields);
        if (tracks.value->contains("alpha")) {
          clip.alphas.push_back({part, BuildKeys(tracks.Child("alpha"), clip.duration)});
        }
        if (tracks.value->contains("picture"))
          clip.pictures.push_back(BuildPictureTrack(part, tracks.Child("picture"), clip.duration));
      });
    }
    if (field.value->contains("events")) {
      field.Child("events").ForEachElement([&](const Field& eventField) {
        if (eventField.Array().size() != 2) eventField.Fail("expected [seconds, name]");
        // Passes 0 as the earliest time for every event, so events, unlike keys, may be written in
        // any order; they are sorted below.
        const float time = KeyTime(eventField, clip.duration, 0);
        std::string eventName = eventField.Inner(1).String();
        if (eventName.empty()) eventField.Fail("an event needs a name");
        clip.events.push_back({time, std::move(eventName)});
      });
      // Events at one moment keep the order in which they are written.
      std::vector<std::pair<ClipEvent, std::size_t>> ordered;
      for (std::size_t i = 0; i < clip.events.size(); ++i) ordered.emplace_back(std::move(clip.events[i]), i);
      // The sort itself does not keep equal elements in order, so the written index breaks ties:
      // events at 0.2, 0.1 and 0.2 come out as the second, the first, the third.
      std::ranges::sort(ordered, {}, [](const auto& e) { return std::pair(e.first.time, e.second); });
      for (std::size_t i = 0; i < ordered.size(); ++i) clip.events[i] = std::move(ordered[i].first);
    }
    return clip;
  }

  // Picture keys have no ease. An empty picture name is allowed and becomes `kNoPicture`, so a
  // clip can hide a part from a given moment.
  PictureTrack BuildPictureTrack(int part, const Field& list, float duration) {
    PictureTrack track{part, {}};
    list.ForEachElement([&](const Field& keyField) {
      if (keyField.Array().size() != 2) keyField.Fail("expected [seconds, picture]");
      const float time = KeyTime(keyField, duration, track.keys.empty() ? 0.0f : track.keys.back().time);
      track.keys.push_back({time, Picture(keyField.Inner(1).String())});
    });
    if (track.keys.empty()) list.Fail("a track needs a key");
    return track;
  }

  static BoneChannel ChannelNamed(std::string_view channel) {
    if (channel == "x") return BoneChannel::X;
    if (channel == "y") return BoneChannel::Y;
    if (channel == "angle") return BoneChannel::Angle;
    if (channel == "scaleX") return BoneChannel::ScaleX;
    // What remains is "scaleY", as `BuildClip` has refused any other name. A new channel needs a
    // test above this line, or it would be taken for this one.
    return BoneChannel::ScaleY;
  }

  // A leading slash means a path that does not start at the rig's art folder: with art "heroes/a",
  // "arm.png" becomes "heroes/a/arm.png" and "/fx/dot.png" becomes "fx/dot.png". The merged art
  // folder also applies to pictures named by a base.
  std::string PathOf(const std::string& pictureName) const {
    if (pictureName.starts_with('/')) return pictureName.substr(1);
    return art_.empty() ? pictureName : fmt::format("{}/{}", art_, pictureName);
  }

  // Gives every skin a list parallel to `pictureNames`, so one picture index works in all skins
  // and just the recolouring differs between them.
  void ResolvePictures() {
    for (std::size_t s = 0; s < rig_.skins.size(); ++s) {
      for (const std::string& name : rig_.pictureNames)
        rig_.skins[s].pictures.push_back({PathOf(name), recolors_[s]});
    }
  }

  const Draft& draft_;
  Rig& rig_;
  std::string art_;
  // Parallel to `rig_.skins`: `BuildSkins` must add to both together, as `ResolvePictures` reads
  // them by the same index.
  std::vector<std::vector<std::pair<std::string, std::string>>> recolors_;
};

Rig Loader::Build(const Draft& draft, std::string_view rigName) {
  Rig rig;
  rig.name = std::string(rigName);
  Builder(draft, rig).Run();
  return rig;
}

}  // namespace

RigLibrary::RigLibrary() : RigLibrary(LF_ASSET_DIR) {}

RigLibrary& RigLibrary::Shared() { return Runtime::Current().Service<RigLibrary>(); }

RigLibrary::RigLibrary(std::filesystem::path assetFolder) : assetFolder_(std::move(assetFolder)) {}

// A failed load stores nothing, so the next request reads the files again. Once loaded, a rig is
// not reread when its files change.
std::shared_ptr<const Rig> RigLibrary::Get(std::string_view rigName) {
  const std::string key(rigName);
  if (const auto found = rigs_.find(key); found != rigs_.end()) return found->second;
  auto rig = std::make_shared<const Rig>(Loader(assetFolder_).Load(rigName));
  rigs_.emplace(key, rig);
  return rig;
}

}  // namespace lf
