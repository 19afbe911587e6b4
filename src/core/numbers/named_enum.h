#pragma once

// Enumerations that know their member names, declared once:
//
//   LF_NAMED_ENUM(Difficulty, int32_t, (Normal, 0), (Hard, 1), (VeryHard, 2))
//
// at namespace scope declares `enum class Difficulty : int32_t` and lets ToString, FromString, Members and
// Count work on it.
// Saved keys and authored tables hold member names, so the names are part of the save format.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace lf {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

// The members of a named enumeration in declaration order. Found by argument-dependent look-up of the
// function that LF_NAMED_ENUM declares beside the enumeration.
template <class E>
constexpr std::span<const EnumMember<E>> Members() {
  return LfEnumMembers(E{});
}

template <class E>
concept NamedEnum = requires { LfEnumMembers(E{}); };

template <NamedEnum E>
constexpr std::size_t Count() {
  return Members<E>().size();
}

// The member's name, or an empty view for a value that is not a member.
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
  for (const auto& member : Members<E>()) {
    if (member.value == value) return member.name;
  }
  return {};
}

template <NamedEnum E>
constexpr std::optional<E> FromString(std::string_view name) {
  for (const auto& member : Members<E>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsMember(E value) {
  return !ToString(value).empty();
}

// The position of the member in declaration order, or nullopt for a value that is not a member.
template <NamedEnum E>
constexpr std::optional<std::size_t> IndexOf(E value) {
  const auto members = Members<E>();
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].value == value) return i;
  }
  return std::nullopt;
}

}  // namespace lf

// Applies a macro to each argument; rescanned 256 times, enough for any enumeration of the game.
#define LF_ENUM_PARENS ()
#define LF_ENUM_EXPAND(...) LF_ENUM_EXPAND4(LF_ENUM_EXPAND4(LF_ENUM_EXPAND4(LF_ENUM_EXPAND4(__VA_ARGS__))))
#define LF_ENUM_EXPAND4(...) LF_ENUM_EXPAND3(LF_ENUM_EXPAND3(LF_ENUM_EXPAND3(LF_ENUM_EXPAND3(__VA_ARGS__))))
#define LF_ENUM_EXPAND3(...) LF_ENUM_EXPAND2(LF_ENUM_EXPAND2(LF_ENUM_EXPAND2(LF_ENUM_EXPAND2(__VA_ARGS__))))
#define LF_ENUM_EXPAND2(...) LF_ENUM_EXPAND1(LF_ENUM_EXPAND1(LF_ENUM_EXPAND1(LF_ENUM_EXPAND1(__VA_ARGS__))))
#define LF_ENUM_EXPAND1(...) __VA_ARGS__
#define LF_ENUM_FOR_EACH(macro, ...) __VA_OPT__(LF_ENUM_EXPAND(LF_ENUM_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define LF_ENUM_FOR_EACH_STEP(macro, first, ...) \
  macro first __VA_OPT__(LF_ENUM_FOR_EACH_AGAIN LF_ENUM_PARENS(macro, __VA_ARGS__))
#define LF_ENUM_FOR_EACH_AGAIN() LF_ENUM_FOR_EACH_STEP

#define LF_ENUM_DECLARE_MEMBER(name, value) name = value,
#define LF_ENUM_LIST_MEMBER(name, value) {Self::name, #name},

#define LF_NAMED_ENUM(Name, Underlying, ...)                                               \
  enum class Name : Underlying { LF_ENUM_FOR_EACH(LF_ENUM_DECLARE_MEMBER, __VA_ARGS__) };  \
  struct LfEnumNamesOf##Name {                                                             \
    using Self = Name;                                                                     \
    static constexpr ::lf::EnumMember<Name> kMembers[] = {                                 \
        LF_ENUM_FOR_EACH(LF_ENUM_LIST_MEMBER, __VA_ARGS__)};                               \
  };                                                                                       \
  [[maybe_unused]] constexpr std::span<const ::lf::EnumMember<Name>> LfEnumMembers(Name) { \
    return LfEnumNamesOf##Name::kMembers;                                                  \
  }
