/*
 * Turns one line of text into one call on the driver and one line of JSON back. Answer splits off
 * the first word, checks what follows it with the small parsers here, calls the driver and wraps
 * the result; each of those parsers reports bad input by throwing, and one catch makes the failed
 * answer. Players live in a map between calls, so a later `play` goes on with the same one. The
 * three functions at the end read launch options instead and throw std::invalid_argument, for
 * their caller to catch.
 */
#include "tools/playtest/command_line.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/playtest/driver.h"
#include "tools/playtest/player.h"

namespace lf::playtest {
namespace {

using Json = nlohmann::ordered_json;

// Rectangles and times to a tenth, which is what a reader of the answers can use.
double Tenth(double value) { return std::round(value * 10.0) / 10.0; }

Json RectJson(const ScreenRect& rect) {
  return Json::array({Tenth(rect.x), Tenth(rect.y), Tenth(rect.width), Tenth(rect.height)});
}

// An absent value is written as null, so its key stands in the answer either way.
template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json ViewJson(const View& view) {
  Json answer{{"ok", true},
              {"scene", OrNull(view.scene)},
              {"state", OrNull(view.state)},
              {"mode", OrNull(view.mode)},
              {"errors", view.errors},
              {"popups", view.popups},
              {"sheets", view.sheets},
              {"spotlight", OrNull(view.spotlight)}};
  Json controls = Json::array();
  for (const SeenControl& control : view.controls)
    controls.push_back(
        {{"path", control.path}, {"rect", RectJson(control.rect)}, {"enabled", control.enabled}});
  Json texts = Json::array();
  for (const SeenText& text : view.texts)
    texts.push_back(
        {{"path", text.path}, {"text", text.text}, {"rect", RectJson(text.rect)}, {"clipped", text.clipped}});
  answer["controls"] = std::move(controls);
  answer["texts"] = std::move(texts);
  return answer;
}

// Milliseconds are rounded to thousandths, since a frame can take far less than the tenth that is
// enough for megabytes: 0.04567 becomes 0.046.
Json CostsJson(const FrameCosts& costs) {
  return {{"ok", true},
          {"frames", costs.frames},
          {"nodes", costs.nodes},
          {"draw_calls", costs.drawCalls},
          {"texture_mb", Tenth(costs.textureMegabytes)},
          {"frame_ms",
           {{"median", std::round(costs.medianMilliseconds * 1000) / 1000},
            {"p99", std::round(costs.p99Milliseconds * 1000) / 1000}}}};
}

// A command's words: the first, and the rest of the line after it.
struct Words {
  // Both words are views into the line they were split from, so they must not outlive it.
  std::string_view command;
  std::string_view rest;
};

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Splits at the first blank: "hold btnOk 2" gives "hold" and "btnOk 2", and splitting that rest
// again gives "btnOk" and "2". An empty or blank line gives two empty words.
Words Split(std::string_view line) {
  line = Trim(line);
  const std::size_t space = line.find_first_of(" \t");
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), Trim(line.substr(space))};
}

double Number(std::string_view text, std::string_view what) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "2s" fails because parsing stops at the s. from_chars also
  // reads "inf" and "nan", which the last test refuses.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw PlaytestError(fmt::format("{} must be a number, not \"{}\"", what, text));
  return value;
}

std::string_view Required(std::string_view text, std::string_view what) {
  if (text.empty()) throw PlaytestError(fmt::format("missing {}", what));
  return text;
}

// Whatever follows the second number stays in y.rest, so "10 20 30" is refused rather than cut
// short.
glm::vec2 Point(std::string_view rest) {
  const Words x = Split(rest);
  const Words y = Split(x.rest);
  if (x.command.empty() || y.command.empty() || !y.rest.empty())
    throw PlaytestError("a point is two numbers: X Y");
  return {static_cast<float>(Number(x.command, "X")), static_cast<float>(Number(y.command, "Y"))};
}

void NoArguments(std::string_view rest, std::string_view command) {
  if (!rest.empty()) throw PlaytestError(fmt::format("{} takes nothing after it", command));
}

Json Ok() { return Json{{"ok", true}}; }

// "tap NAME" and "hold NAME SECONDS" take the name as one word.
std::string_view OneWord(std::string_view rest, std::string_view what) {
  const Words words = Split(Required(rest, what));
  if (!words.rest.empty()) throw PlaytestError(fmt::format("{} is one word", what));
  return words.command;
}

// Throws with an empty message, which no user sees: ParseClock catches it and puts its own in its
// place.
int TwoDigits(std::string_view text, std::size_t at) {
  if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
      !std::isdigit(static_cast<unsigned char>(text[at + 1])))
    throw std::invalid_argument("");
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

// Whatever the parsers, the driver or a player throw as a std::exception ends as an answer with
// "ok" false, so a bad line does not end the session.
std::string CommandLine::Answer(std::string_view line) {
  const Words words = Split(line);
  const std::string_view rest = words.rest;
  Json answer;
  try {
    if (words.command == "run") {
      driver_.Run(Number(Required(rest, "SECONDS"), "SECONDS"));
      answer = Ok();
    } else if (words.command == "look") {
      NoArguments(rest, "look");
      answer = ViewJson(driver_.Look());
    } else if (words.command == "tap") {
      driver_.Tap(OneWord(rest, "NAME"));
      answer = Ok();
    } else if (words.command == "reveal") {
      driver_.Reveal(OneWord(rest, "NAME"));
      answer = Ok();
    } else if (words.command == "hold") {
      const Words name = Split(Required(rest, "NAME"));
      // The rest after the name must be one number as a whole, so a third word fails in Number.
      driver_.Hold(name.command, Number(Required(name.rest, "SECONDS"), "SECONDS"));
      answer = Ok();
    } else if (words.command == "down") {
      driver_.Down(Point(rest));
      answer = Ok();
    } else if (words.command == "move") {
      driver_.Move(Point(rest));
      answer = Ok();
    } else if (words.command == "up") {
      NoArguments(rest, "up");
      driver_.Up();
      answer = Ok();
    } else if (words.command == "key") {
      const Words key = Split(Required(rest, "NAME"));
      // Without seconds the driver gets 0, for which it holds the key for a single frame.
      driver_.Key(key.command, key.rest.empty() ? 0.0 : Number(key.rest, "SECONDS"));
      answer = Ok();
    } else if (words.command == "type") {
      // The text may hold blanks inside, but those at its ends were trimmed away by Split.
      driver_.Type(Required(rest, "TEXT"));
      answer = Ok();
    } else if (words.command == "away") {
      // A negative number passes here and in the driver: it sets the clock back.
      driver_.Away(Number(Required(rest, "SECONDS"), "SECONDS"));
      answer = Ok();
    } else if (words.command == "saved") {
      NoArguments(rest, "saved");
      answer = Json{{"ok", true}, {"entries", driver_.Saved()}};
    } else if (words.command == "shot") {
      const std::filesystem::path file(Required(rest, "FILE.png"));
      driver_.Shot(file);
      answer = Json{{"ok", true}, {"file", file.string()}};
    } else if (words.command == "stats") {
      NoArguments(rest, "stats");
      answer = CostsJson(driver_.TakeCosts());
    } else if (words.command == "quit") {
      NoArguments(rest, "quit");
      driver_.Quit();
      answer = Ok();
    } else if (words.command == "play") {
      const Words player = Split(Required(rest, "PLAYER"));
      const double seconds = Number(Required(player.rest, "SECONDS"), "SECONDS");
      // A player keeps what it has learnt from one `play` to the next.
      auto& playing = players_[std::string(player.command)];
      // The lookup has already put an empty slot in the map. Testing the slot, and not whether the
      // name is there, lets a later `play` try again if MakePlayer throws.
      if (!playing) playing = MakePlayer(player.command, driver_.seed());
      playing->Play(driver_, seconds);
      answer = Ok();
    } else {
      throw PlaytestError(fmt::format("unknown command \"{}\"", words.command));
    }
  } catch (const std::exception& e) {
    // Replaces the answer as a whole, so nothing half built is sent.
    answer = Json{{"ok", false}, {"error", e.what()}};
  }
  // Texts of the game are UTF-8, but a broken one must not end the answer.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads fixed columns, then takes the offset away to reach universal time:
// "2030-01-07T09:00:00+02:00" is 07:00 UTC. The least length of 20 is 19 characters of date and
// time and one of zone, which also keeps the fixed indexes below inside the text.
std::chrono::system_clock::time_point ParseClock(std::string_view text) {
  using namespace std::chrono;
  const auto fail = [&] {
    return std::invalid_argument(
        fmt::format("--clock: \"{}\" is not a moment like 2030-01-07T09:00:00Z", text));
  };
  // YYYY-MM-DDThh:mm:ss then Z or +hh:mm or -hh:mm.
  if (text.size() < 20 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
      text[13] != ':' || text[16] != ':')
    throw fail();
  try {
    int yearValue = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + 4, yearValue);
    // Fewer than four digits, as in "203a", stop the parser early and are refused.
    if (error != std::errc() || end != text.data() + 4) throw fail();
    const year_month_day date{year(yearValue), month(static_cast<unsigned>(TwoDigits(text, 5))),
                              day(static_cast<unsigned>(TwoDigits(text, 8)))};
    const int hour = TwoDigits(text, 11), minute = TwoDigits(text, 14), second = TwoDigits(text, 17);
    // The calendar check refuses days such as 30 February, which the digits alone let through.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) throw fail();
    seconds offset{0};
    // All from the twentieth character on counts as the zone, so a fraction of a second, as in
    // ":00.5Z", is refused.
    const std::string_view zone = text.substr(19);
    if (zone != "Z") {
      if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') throw fail();
      offset = hours(TwoDigits(zone, 1)) + minutes(TwoDigits(zone, 4));
      if (zone[0] == '-') offset = -offset;
    }
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) - offset;
  } catch (const std::invalid_argument&) {
    // Gives the failures of TwoDigits and those thrown above the same message with the whole text
    // in it.
    throw fail();
  }
}

// Splits at the first x, so "540x960x2" fails: its second part, "960x2", is not a number to its
// end.
glm::ivec2 ParseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  glm::ivec2 size{0, 0};
  const auto read = [](std::string_view part, int& out) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return !part.empty() && error == std::errc() && end == part.data() + part.size();
  };
  // The test for a missing x must come first: npos + 1 wraps round to 0, and the second read would
  // then take the whole text. A number too large for an int fails in from_chars.
  if (x == std::string_view::npos || !read(text.substr(0, x), size.x) || !read(text.substr(x + 1), size.y) ||
      size.x <= 0 || size.y <= 0)
    throw std::invalid_argument(fmt::format("--size: \"{}\" is not WIDTHxHEIGHT in pixels", text));
  return size;
}

std::map<std::string, std::string> ReadEntries(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::invalid_argument(fmt::format("--load: {} cannot be read", file.string()));
  Json entries;
  try {
    entries = Json::parse(in);
  } catch (const Json::parse_error& e) {
    throw std::invalid_argument(fmt::format("--load: {} is not JSON: {}", file.string(), e.what()));
  }
  // items() also walks arrays, with indexes for names, so anything but an object is turned away
  // here.
  if (!entries.is_object())
    throw std::invalid_argument(fmt::format("--load: {} must hold one object of texts", file.string()));
  std::map<std::string, std::string> out;
  for (const auto& [name, value] : entries.items()) {
    if (!value.is_string())
      throw std::invalid_argument(
          fmt::format("--load: {}: the value of \"{}\" must be a text", file.string(), name));
    out[name] = value.get<std::string>();
  }
  return out;
}

}  // namespace lf::playtest
