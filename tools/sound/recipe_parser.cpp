/*
 * Turns the text of a sound recipe into a Recipe, or throws a RecipeError that names the file,
 * line and field. The text is split into statements, and the first one, the header, decides
 * between an effect and music and so which statements may follow. Each statement is wrapped in a
 * Fields object, from which a reader takes the keys it knows; whatever is left untaken is then
 * rejected. Names are resolved to list indexes as they are read, so instruments must come before
 * the patterns that use them, patterns before sections, and sections before the song line.
 */
#include "recipe_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace lf::sound {
namespace {

constexpr double kAccentDb = 4;
constexpr double kGhostDb = -9;
constexpr int kMidiA4 = 69;
constexpr double kHzA4 = 440;

struct Token {
  std::string text;
  int line = 0;
};

// One statement: a keyword and what follows it, possibly over several lines.
struct Statement {
  Token keyword;
  std::vector<Token> words;
};

// A comment starts with `#` at the start of a line or after a space; inside a word it is a sharp (`F#4`).
std::size_t CommentStart(const std::string& line) {
  // In `notes=F#4 # lead` the first `#` follows a letter and is kept, while the second follows a
  // space and starts the comment.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
  }
  return std::string::npos;
}

std::vector<Statement> SplitStatements(std::string_view text) {
  std::vector<Statement> statements;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // Indentation is read from the raw line, before the comment is cut. An indented line adds its
    // words to the statement above, even across blank or comment lines, because those produce no
    // tokens and are skipped.
    const bool continues = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
    raw = raw.substr(0, CommentStart(raw));
    std::istringstream words(raw);
    std::string word;
    std::vector<Token> tokens;
    while (words >> word) tokens.push_back({word, line});
    if (tokens.empty()) continue;
    if (continues && !statements.empty()) {
      statements.back().words.insert(statements.back().words.end(), tokens.begin(), tokens.end());
    } else {
      // A new statement also starts here when the very first words of the text are indented, as
      // there is nothing yet to continue.
      statements.push_back({tokens.front(), {tokens.begin() + 1, tokens.end()}});
    }
  }
  return statements;
}

// Reads one statement's `key=value` fields, remembering where each was written. `notes=` takes the rest of
// the statement, and words without `=` are positional names.
class Fields {
 public:
  Fields(const std::string& file, const Statement& statement) : file_(file), keyword_(statement.keyword) {
    for (std::size_t i = 0; i < statement.words.size(); ++i) {
      const Token& word = statement.words[i];
      // The split is at the first `=`, so a value may itself contain one.
      const auto equals = word.text.find('=');
      if (equals == std::string::npos) {
        positional_.push_back(word);
        continue;
      }
      const std::string key = word.text.substr(0, equals);
      const std::string value = word.text.substr(equals + 1);
      // A repeated key is an error even when both values agree, so neither one silently wins.
      if (values_.contains(key)) Fail(word.line, key, "is given twice");
      if (key == "notes") {
        if (!value.empty()) notes_.push_back({value, word.line});
        // The words after `notes=` are taken as they stand and not searched for keys. Any other
        // field must therefore be written before it: a `db=-3` after the notes would be read as a
        // note and fail.
        notes_.insert(notes_.end(), statement.words.begin() + static_cast<long>(i) + 1,
                      statement.words.end());
        // The key is stored beside the notes so that Has finds it and RejectUnused reports a
        // `notes=` on a statement that never reads notes.
        values_[key] = {value, word.line};
        break;
      }
      values_[key] = {value, word.line};
    }
  }

  // Always throws. Being marked noreturn lets Choice and IndexByName end in a call to it without
  // returning a value.
  [[noreturn]] void Fail(int line, const std::string& field, const std::string& problem) const {
    throw RecipeError(file_, line, field, problem);
  }

  [[nodiscard]] int Line() const { return keyword_.line; }
  [[nodiscard]] const std::vector<Token>& Positional() const { return positional_; }
  // Marks the notes as used, like Take. The reference points into this object and is valid only as
  // long as it lives.
  const std::vector<Token>& TakeNotes() {
    used_.push_back("notes");
    return notes_;
  }
  [[nodiscard]] bool Has(const std::string& key) const { return values_.contains(key); }

  // Records the key as read, which is what RejectUnused checks; the value stays in the map and can
  // be taken again. Has alone does not count as reading, so a reader that tests a key must also
  // take it.
  std::optional<Token> Take(const std::string& key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    used_.push_back(key);
    return found->second;
  }

  // The fallback is returned without a range check; only a written value is held to the limits.
  double Number(const std::string& key, double fallback, double low, double high) {
    const auto token = Take(key);
    return token ? ToNumber(*token, key, low, high) : fallback;
  }

  // Accepts a plain number or one fraction: `3/4` gives 0.75. The limits are inclusive and apply
  // to the quotient, not to its two parts. `1/2/3` fails, because everything after the first slash
  // must be one number.
  double ToNumber(const Token& token, const std::string& key, double low, double high) const {
    double value = 0;
    const std::string& text = token.text;
    const auto slash = text.find('/');
    if (slash != std::string::npos) {
      const double top = Parse(token, key, text.substr(0, slash));
      const double bottom = Parse(token, key, text.substr(slash + 1));
      if (bottom == 0) Fail(token.line, key, "divides by zero");
      value = top / bottom;
    } else {
      value = Parse(token, key, text);
    }
    if (value < low || value > high) {
      Fail(token.line, key, fmt::format("{} is outside {} to {}", text, low, high));
    }
    return value;
  }

  // `800>200` glides, while a plain `800` fills both ends, so that Glides() is false. Either side
  // may be a fraction, and each is checked against the limits by itself.
  Ramp RampOf(const std::string& key, Ramp fallback, double low, double high) {
    const auto token = Take(key);
    if (!token) return fallback;
    const auto arrow = token->text.find('>');
    if (arrow == std::string::npos) {
      const double value = ToNumber(*token, key, low, high);
      return {value, value};
    }
    return {ToNumber({token->text.substr(0, arrow), token->line}, key, low, high),
            ToNumber({token->text.substr(arrow + 1), token->line}, key, low, high)};
  }

  template <typename E, std::size_t N>
  E Choice(const std::string& key, E fallback, const std::array<std::pair<std::string_view, E>, N>& names) {
    const auto token = Take(key);
    if (!token) return fallback;
    for (const auto& [name, value] : names) {
      if (token->text == name) return value;
    }
    // On a mismatch the error lists the accepted names, built from the same table that was
    // searched, so the message cannot fall out of step with it.
    std::string known;
    for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    Fail(token->line, key, fmt::format("'{}' is not one of {}", token->text, known));
  }

  // Every field must have been read by someone: a misspelt one is an error, not a silent default.
  void RejectUnused(bool takesNames) const {
    // Must run after the statement's reader has finished, since a key counts as unknown simply
    // because nobody took it.
    for (const auto& [key, token] : values_) {
      if (std::find(used_.begin(), used_.end(), key) == used_.end()) {
        Fail(token.line, key, fmt::format("is not a field of '{}'", keyword_.text));
      }
    }
    if (!takesNames && !positional_.empty()) {
      Fail(positional_.front().line, positional_.front().text, "is not a field=value");
    }
  }

 private:
  double Parse(const Token& token, const std::string& key, const std::string& text) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: `12ms` stops at the `m` and is refused. The finite check
    // is needed because from_chars also accepts `inf` and `nan`.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
      Fail(token.line, key, fmt::format("'{}' is not a number", token.text));
    }
    return value;
  }

  std::string file_;
  Token keyword_;
  std::map<std::string, Token> values_;
  std::vector<std::string> used_;
  std::vector<Token> positional_;
  std::vector<Token> notes_;
};

constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{{{"sine", Wave::Sine},
                                                                   {"triangle", Wave::Triangle},
                                                                   {"square", Wave::Square},
                                                                   {"saw", Wave::Saw},
                                                                   {"noise", Wave::Noise}}};
// FilterKind::None has no name here; a tone goes unfiltered by leaving the field out.
constexpr std::array<std::pair<std::string_view, FilterKind>, 3> kFilters{
    {{"lp", FilterKind::LowPass}, {"hp", FilterKind::HighPass}, {"bp", FilterKind::BandPass}}};
// Kind::Music is left out because it comes from the `music` header, not from a `kind` field.
constexpr std::array<std::pair<std::string_view, Kind>, 6> kEffectKinds{{{"ui", Kind::Ui},
                                                                         {"tick", Kind::Tick},
                                                                         {"hit", Kind::Hit},
                                                                         {"reward", Kind::Reward},
                                                                         {"skill", Kind::Skill},
                                                                         {"big", Kind::Big}}};

constexpr double kMaxHz = 20000;
constexpr double kMaxSeconds = 600;

// The tone passed in supplies the fallbacks, so fields that are not written keep its values. The
// lower limits matter to the renderer: attack, decay and release are divisors in its envelope, and
// the starts of `freq` and `cutoff` are divisors in its glide, so none of them may reach 0.
// `index` may, because it moves linearly.
Tone ReadTone(Fields& fields, Tone tone) {
  tone.wave = fields.Choice("wave", tone.wave, kWaves);
  tone.freq = fields.RampOf("freq", tone.freq, 1, kMaxHz);
  tone.bendSemitones = fields.Number("bend", tone.bendSemitones, -48, 48);
  tone.rampSeconds = fields.Number("ramp", tone.rampSeconds, 0, kMaxSeconds);
  tone.width = fields.Number("width", tone.width, 0.05, 0.95);
  tone.attack = fields.Number("attack", tone.attack, 0.0005, kMaxSeconds);
  tone.decay = fields.Number("decay", tone.decay, 0.001, kMaxSeconds);
  tone.sustain = fields.Number("sustain", tone.sustain, 0, 1);
  tone.release = fields.Number("release", tone.release, 0.002, kMaxSeconds);
  tone.detuneCents = fields.Number("detune", tone.detuneCents, 0, 100);
  // Fractions are cut, so 2.5 gives 2. The minimum of 1 is needed because the renderer divides by
  // this count to find an oscillator's pitch.
  tone.unison = static_cast<int>(fields.Number("unison", tone.unison, 1, 8));
  tone.vibratoCents = fields.Number("vibrato", tone.vibratoCents, 0, 200);
  tone.vibratoHz = fields.Number("vibhz", tone.vibratoHz, 0.1, 50);
  tone.fmRatio = fields.Number("fm", tone.fmRatio, 0, 16);
  tone.fmIndex = fields.RampOf("index", tone.fmIndex, 0, 20);
  tone.filter = fields.Choice("filter", tone.filter, kFilters);
  tone.cutoff = fields.RampOf("cutoff", tone.cutoff, 20, kMaxHz);
  tone.resonance = fields.Number("q", tone.resonance, 0.5, 20);
  tone.lowCutHz = fields.Number("lowcut", tone.lowCutHz, 0, kMaxHz);
  tone.highCutHz = fields.Number("highcut", tone.highCutHz, 0, kMaxHz);
  tone.drive = fields.Number("drive", tone.drive, 0, 20);
  tone.gainDb = fields.Number("db", tone.gainDb, -60, 12);
  tone.pan = fields.Number("pan", tone.pan, -1, 1);
  return tone;
}

// Note 69 gives 440 Hz and 81, twelve semitones up, gives 880. The argument is a double so that a
// fractional transpose works.
double MidiToHz(double midi) { return kHzA4 * std::pow(2.0, (midi - kMidiA4) / 12.0); }

// The semitone of a note letter with its accidentals, counted from C; -1 when it is not a note.
int PitchClass(std::string_view name, std::size_t& used) {
  // Indexed from the letter A, but the values count from C: A is 9, B is 11, C is 0.
  static constexpr std::array<int, 7> kFromA{9, 11, 0, 2, 4, 5, 7};
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
  int semitone = kFromA[static_cast<std::size_t>(name[0] - 'A')];
  used = 1;
  // Accidentals add up: `F#` is 5 + 1 = 6 and `Bb` is 11 - 1 = 10. `used` ends just past them,
  // where the caller goes on with an octave or a chord suffix. It is left untouched when the
  // letter is not valid, so callers set it to 0 first.
  while (used < name.size() && (name[used] == '#' || name[used] == 'b')) {
    semitone += name[used] == '#' ? 1 : -1;
    ++used;
  }
  return semitone;
}

const std::map<std::string, std::vector<int>, std::less<>>& ChordShapes() {
  // Keys are what follows the root in a chord symbol, and an empty one is the major triad. Values
  // are semitones above the root and may pass the octave: 14 is a whole tone above it. The
  // transparent comparison lets ReadPitches search with a string_view.
  static const std::map<std::string, std::vector<int>, std::less<>> shapes{
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},           {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},      {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},       {"dim", {0, 3, 6}},         {"add9", {0, 4, 7, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"5", {0, 7, 12}},          {"aug", {0, 4, 8}},
      {"madd9", {0, 3, 7, 14}},  {"6", {0, 4, 7, 9}},        {"m6", {0, 3, 7, 9}},
      {"9", {0, 4, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}}};
  return shapes;
}

// Reads the pitches of one note word: `C4`, `F#3+A3+C#4`, or a chord symbol `[Am7]` voiced from `octave`.
std::vector<double> ReadPitches(const Fields& fields, const Token& word, std::string_view text, int octave,
                                double transpose) {
  std::vector<double> pitches;
  // Throws through Fields::Fail, so the code after a call to it may rely on the check, such as the
  // use of `shape` below. The message quotes the whole word, with any accent marks.
  const auto fail = [&] { fields.Fail(word.line, "notes", fmt::format("'{}' is not a note", word.text)); };
  if (text.starts_with('[')) {
    if (!text.ends_with(']')) fail();
    const std::string_view symbol = text.substr(1, text.size() - 2);
    std::size_t used = 0;
    const int root = PitchClass(symbol, used);
    const auto shape = ChordShapes().find(symbol.substr(used));
    // `[Am7]` with octave 4 has root 9 and suffix `m7`, which gives the notes 69, 72, 76 and 79
    // before the transpose; the first is 440 Hz.
    if (root < 0 || shape == ChordShapes().end()) fail();
    for (const int interval : shape->second)
      pitches.push_back(MidiToHz(12 * (octave + 1) + root + interval + transpose));
    return pitches;
  }
  std::size_t start = 0;
  // The `<=` gives a trailing `+` one more round with an empty name, so `C4+` is refused rather
  // than read as `C4`. After a complete last note, `start` is one past the size and the loop ends.
  while (start <= text.size()) {
    const std::size_t plus = std::min(text.find('+', start), text.size());
    const std::string_view name = text.substr(start, plus - start);
    std::size_t used = 0;
    const int semitone = PitchClass(name, used);
    int noteOctave = 0;
    // The octave is required and must run to the end of the name, so `C` and `C4x` both fail. `C4`
    // becomes 12 * 5 + 0 = 60.
    const auto [end, error] = std::from_chars(name.data() + used, name.data() + name.size(), noteOctave);
    if (semitone < 0 || error != std::errc() || end != name.data() + name.size()) fail();
    pitches.push_back(MidiToHz(12 * (noteOctave + 1) + semitone + transpose));
    start = plus + 1;
  }
  return pitches;
}

// Reads a note row into events measured in steps. `.` rests, `-` holds the last note a step longer, `|`
// marks a bar for the reader, `x` strikes the tone at its own pitch; `!` accents a note and `?` softens it.
std::vector<NoteEvent> ReadNotes(Fields& fields, int octave, double transpose, int& steps) {
  std::vector<NoteEvent> events;
  // Counts rests and held steps as well as notes. `C4 - . x` gives a note at 0 of length 2, a
  // strike at 3 of length 1, and 4 steps.
  steps = 0;
  for (const Token& word : fields.TakeNotes()) {
    std::string_view text = word.text;
    if (text == "|") continue;
    if (text == ".") {
      ++steps;
      continue;
    }
    if (text == "-") {
      // The last note can be held only if it ends exactly at the current step. Both sides are
      // whole numbers here, so the exact comparison holds; callers scale lengths only after this
      // function returns.
      if (events.empty() || events.back().start + events.back().length != steps) {
        fields.Fail(word.line, "notes", "'-' holds a note, but a rest or nothing came before it");
      }
      events.back().length += 1;
      ++steps;
      continue;
    }
    NoteEvent event;
    event.start = steps;
    event.length = 1;
    // Marks are stripped before the word is read, so `x!` is still a strike. They add up: `C4!!`
    // is 8 dB louder, and `C4!?` is 4 - 9 = -5 dB.
    while (text.ends_with('!') || text.ends_with('?')) {
      event.gainDb += text.ends_with('!') ? kAccentDb : kGhostDb;
      text.remove_suffix(1);
    }
    // A strike leaves `pitches` empty, which RenderNote takes as the sign to use the tone's own
    // `freq`. `octave` affects chord symbols only, as single notes carry their own.
    if (text != "x") event.pitches = ReadPitches(fields, word, text, octave, transpose);
    events.push_back(std::move(event));
    ++steps;
  }
  return events;
}

void ReadVoice(Fields& fields, Recipe& recipe) {
  Voice voice;
  voice.tone = ReadTone(fields, voice.tone);
  voice.at = fields.Number("at", 0, 0, kMaxSeconds);
  // `hold` stays empty when it is not written, which differs from a hold of 0: GateSeconds works
  // out a gate only for an empty one.
  if (fields.Has("hold")) voice.hold = fields.Number("hold", 0, 0, kMaxSeconds);
  // Taken whether or not there are notes, so RejectUnused accepts `every` and `transpose` on a
  // voice without them.
  const double every = fields.Number("every", 0.1, 0.001, kMaxSeconds);
  const double transpose = fields.Number("transpose", 0, -48, 48);
  if (fields.Has("notes")) {
    int steps = 0;
    voice.notes = ReadNotes(fields, 4, transpose, steps);
    // Turns steps into seconds: with `every=0.1`, a two-step note at step 3 starts at 0.3 s and
    // lasts 0.2 s.
    for (NoteEvent& note : voice.notes) {
      note.start *= every;
      note.length *= every;
    }
  }
  recipe.voices.push_back(std::move(voice));
}

Effect ReadEffect(Fields& fields, EffectType type) {
  Effect effect;
  effect.type = type;
  // Only the fields of the given type are taken, so a `size` on an echo or a `time` on a reverb
  // ends up as an unknown field.
  if (type == EffectType::Echo) {
    effect.timeSeconds = fields.Number("time", effect.timeSeconds, 0.01, 4);
    effect.feedback = fields.Number("feedback", effect.feedback, 0, 0.95);
  } else {
    effect.size = fields.Number("size", effect.size, 0, 1);
  }
  effect.mix = fields.Number("mix", effect.mix, 0, 1);
  effect.damp = fields.Number("damp", effect.damp, 0, 1);
  return effect;
}

// Finds only items read so far, so a name has to be defined above the line that uses it. The index
// stays valid because the parser only appends to these lists.
template <typename T>
int IndexByName(const std::vector<T>& items, const Fields& fields, const Token& name, const char* what) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name.text) return static_cast<int>(i);
  }
  fields.Fail(name.line, what, fmt::format("no {} is called '{}'", what, name.text));
}

std::string NameOf(const Fields& fields, const char* what) {
  if (fields.Positional().size() != 1)
    fields.Fail(fields.Line(), "name", fmt::format("a {} needs one name", what));
  return fields.Positional().front().text;
}

// Keeps names unique within one list, so that IndexByName has a single match. An instrument and a
// pattern may still share a name.
template <typename T>
void CheckNewName(const std::vector<T>& items, const Fields& fields, const std::string& name) {
  for (const T& item : items) {
    if (item.name == name) fields.Fail(fields.Line(), "name", fmt::format("'{}' is defined twice", name));
  }
}

void ReadInstrument(Fields& fields, Song& song) {
  Instrument instrument;
  instrument.name = NameOf(fields, "instrument");
  CheckNewName(song.instruments, fields, instrument.name);
  instrument.tone = ReadTone(fields, instrument.tone);
  song.instruments.push_back(std::move(instrument));
}

void ReadPattern(Fields& fields, Song& song) {
  Pattern pattern;
  pattern.name = NameOf(fields, "pattern");
  CheckNewName(song.patterns, fields, pattern.name);
  const auto instrument = fields.Take("inst");
  if (!instrument) fields.Fail(fields.Line(), "inst", "a pattern needs an instrument");
  pattern.instrument = IndexByName(song.instruments, fields, *instrument, "inst");
  pattern.stepBeats = fields.Number("step", 0.5, 1.0 / 64, 16);
  pattern.humanize = fields.Number("human", 0, 0, 1);
  const int octave = static_cast<int>(fields.Number("oct", 3, 0, 8));
  const double transpose = fields.Number("transpose", 0, -48, 48);
  const double gainDb = fields.Number("db", 0, -60, 12);
  const double legato = fields.Number("legato", 0.9, 0.05, 4);
  if (!fields.Has("notes")) fields.Fail(fields.Line(), "notes", "a pattern needs notes");
  pattern.events = ReadNotes(fields, octave, transpose, pattern.steps);
  // A row with nothing but bar marks has no steps and is refused; a row of rests has steps and
  // passes.
  if (pattern.steps == 0) fields.Fail(fields.Line(), "notes", "the row is empty");
  // Applied after the row is read, because holding a note relies on whole-step lengths. With the
  // default legato of 0.9 a two-step note lasts 1.8 steps, and a value above 1 lets a note run
  // into the next. Times stay in steps here, unlike in a voice.
  for (NoteEvent& event : pattern.events) {
    event.gainDb += gainDb;
    event.length *= legato;
  }
  song.patterns.push_back(std::move(pattern));
}

void ReadSection(Fields& fields, Song& song) {
  // The first word is the section's own name and the rest are patterns, hence the minimum of two.
  if (fields.Positional().size() < 2) {
    fields.Fail(fields.Line(), "pattern", "a section needs a name and at least one pattern");
  }
  Section section;
  section.name = fields.Positional().front().text;
  CheckNewName(song.sections, fields, section.name);
  for (std::size_t i = 1; i < fields.Positional().size(); ++i) {
    section.patterns.push_back(IndexByName(song.patterns, fields, fields.Positional()[i], "pattern"));
  }
  song.sections.push_back(std::move(section));
}

void ReadOrder(Fields& fields, Song& song) {
  if (fields.Positional().empty()) fields.Fail(fields.Line(), "section", "the song plays no section");
  // Names may repeat, which plays a section again, and a second `song` line adds to the order
  // instead of replacing it.
  for (const Token& name : fields.Positional()) {
    song.order.push_back(IndexByName(song.sections, fields, name, "section"));
  }
}

void ReadHeader(Fields& fields, Recipe& recipe, bool music) {
  recipe.kindLine = fields.Line();
  if (music) {
    recipe.kind = Kind::Music;
    // Creating the song is what marks the recipe as music: ParseRecipe tests for it to decide
    // which later statements are allowed.
    recipe.song.emplace();
    recipe.song->tempo = fields.Number("tempo", 90, 20, 300);
  } else {
    if (!fields.Has("kind")) fields.Fail(fields.Line(), "kind", "a sound needs a kind");
    // The fallback is never used, because a missing `kind` has already failed above.
    recipe.kind = fields.Choice("kind", Kind::Ui, kEffectKinds);
    recipe.lengthSeconds = fields.Number("length", 0, 0, kMaxSeconds);
  }
  // A double holds every 32-bit integer exactly, so seeds up to the limit of 4294967295 survive
  // the conversion.
  recipe.seed = static_cast<std::uint32_t>(fields.Number("seed", 1, 0, 4294967295.0));
}

}  // namespace

RecipeError::RecipeError(std::string file, int line, std::string field, const std::string& problem)
    : std::runtime_error(fmt::format("{}:{}: {}: {}", file, line, field, problem)),
      file_(std::move(file)),
      line_(line),
      field_(std::move(field)) {}

Recipe ParseRecipe(std::string_view text, const std::string& file) {
  Recipe recipe;
  recipe.file = file;
  const std::vector<Statement> statements = SplitStatements(text);
  if (statements.empty()) throw RecipeError(file, 1, "sound", "the recipe is empty");
  for (std::size_t i = 0; i < statements.size(); ++i) {
    Fields fields(file, statements[i]);
    const std::string& keyword = statements[i].keyword.text;
    const bool header = keyword == "sound" || keyword == "music";
    // One test covers both mistakes: a first statement that is not a header, and a header further
    // down.
    if ((i == 0) != header) {
      fields.Fail(fields.Line(), keyword, "a recipe starts with one 'sound' or 'music' line");
    }
    // Still false while the header itself is read, as ReadHeader creates the song; the header
    // branch therefore comes first and does not look at it.
    const bool music = recipe.song.has_value();
    if (header) {
      ReadHeader(fields, recipe, keyword == "music");
    } else if (keyword == "voice" && !music) {
      ReadVoice(fields, recipe);
    } else if (keyword == "instrument" && music) {
      ReadInstrument(fields, *recipe.song);
    } else if (keyword == "pattern" && music) {
      ReadPattern(fields, *recipe.song);
    } else if (keyword == "section" && music) {
      ReadSection(fields, *recipe.song);
    } else if (keyword == "song" && music) {
      ReadOrder(fields, *recipe.song);
    } else if (keyword == "echo" || keyword == "reverb") {
      recipe.effects.push_back(ReadEffect(fields, keyword == "echo" ? EffectType::Echo : EffectType::Reverb));
    } else {
      fields.Fail(
          fields.Line(), keyword,
          fmt::format("'{}' is not a statement of a {}", keyword, music ? "music recipe" : "sound recipe"));
    }
    // Only these four statements take bare words as names; in the others, a word without `=` is an
    // error.
    fields.RejectUnused(keyword == "instrument" || keyword == "pattern" || keyword == "section" ||
                        keyword == "song");
  }
  // Can be checked only once all statements are read. The error points to the last statement,
  // since there is no line to blame for something absent.
  if (recipe.song && recipe.song->order.empty()) {
    throw RecipeError(file, statements.back().keyword.line, "song", "the music has no 'song' line");
  }
  if (!recipe.song && recipe.voices.empty()) {
    throw RecipeError(file, statements.back().keyword.line, "voice", "the sound has no voice");
  }
  return recipe;
}

Recipe LoadRecipe(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path.string(), 0, "file", "cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseRecipe(text.str(), path.string());
}

}  // namespace lf::sound
