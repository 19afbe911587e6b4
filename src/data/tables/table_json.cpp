/*
 * Moves the game tables between memory and a folder of JSON files. Files and Fields are handed
 * either a reader or a writer with the same call shape, so the listing of files and fields looks
 * alike in both directions. A folder object opens or creates a file and passes the body a Reader
 * or Writer for the root object; from there the C++ type of a field picks the conversion, and
 * records and lists recurse. Reading stops with a TableError at the first problem it finds.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/numbers/large_number_json.h"
#include "data/tables/table_fields.h"

namespace lf {
namespace {

using nlohmann::json;

// Where a value sits while a table is read: the file and the path of rows down to it.
struct Place {
  std::string file;
  std::string row;  // "gears[3].uniqueSkills[0]"; empty at the top of the file

  std::string Child(const std::string& field, size_t index) const {
    // At the top of the file the row is empty, so no dot goes in front: "gears" with 3 gives
    // "gears[3]".
    return fmt::format("{}{}{}[{}]", row, row.empty() ? "" : ".", field, index);
  }
};

template <class T>
std::string KindName() {
  // bool counts as integral in C++, so it is tested before the whole numbers.
  if constexpr (std::is_same_v<T, bool>)
    return "true or false";
  else if constexpr (std::is_integral_v<T>)
    return "a whole number";
  else if constexpr (std::is_floating_point_v<T>)
    return "a number";
  else if constexpr (std::is_same_v<T, std::string>)
    return "a text";
  else
    return "a record";
}

// Reads the fields of one JSON object into a record, failing with the file, row and field.
class Reader {
 public:
  Reader(const json& object, Place place) : object_(object), place_(std::move(place)) {}

  template <class T>
  void operator()(const char* field, T& value) {
    // Only the listed fields are looked up; other keys in the object are passed over without an
    // error.
    const auto found = object_.find(field);
    if (found == object_.end()) Fail(field, "is missing");
    Read(field, *found, value, place_.row);
  }

 private:
  [[noreturn]] void Fail(const std::string& field, const std::string& problem,
                         const std::string& row = "") const {
    throw TableError(place_.file, row.empty() ? place_.row : row, field, problem);
  }

  template <class T>
  void Read(const std::string& field, const json& node, T& value, const std::string& row) {
    // The order of the branches matters. std::string also has push_back, so it must be caught
    // before the list branch, and whatever fits no earlier branch is taken to be a record with its
    // own Fields.
    if constexpr (std::is_same_v<T, LargeNumber>) {
      try {
        value = node.get<LargeNumber>();
      } catch (const std::exception& e) {
        Fail(field, fmt::format("{} is not a large number ({})", node.dump(), e.what()), row);
      }
    } else if constexpr (NamedEnum<T>) {
      const auto member = node.is_string() ? FromString<T>(node.get<std::string>()) : std::nullopt;
      if (!member) Fail(field, fmt::format("{} is not a member name", node.dump()), row);
      value = *member;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      // An integer is accepted for a floating-point field, but 2.0 is refused for a whole number,
      // since the JSON library keeps it as a float.
      const bool fits = std::is_same_v<T, bool>       ? node.is_boolean()
                        : std::is_integral_v<T>       ? node.is_number_integer()
                        : std::is_floating_point_v<T> ? node.is_number()
                                                      : node.is_string();
      if (!fits) Fail(field, fmt::format("{} is not {}", node.dump(), KindName<T>()), row);
      value = node.get<T>();
    } else if constexpr (requires { value.push_back(std::declval<typename T::value_type>()); }) {
      if (!node.is_array()) Fail(field, "is not a list", row);
      value.clear();
      for (size_t i = 0; i < node.size(); ++i) {
        typename T::value_type element{};
        // The index joins the path before the element is read, so a bad third entry of "gears" is
        // told as row "gears[2]".
        const std::string elementRow = Place{place_.file, row}.Child(field, i);
        Read(field, node[i], element, elementRow);
        value.push_back(std::move(element));
      }
    } else if constexpr (requires { typename T::key_type; }) {
      if (!node.is_object()) Fail(field, "is not a record", row);
      value.clear();
      for (const auto& [name, element] : node.items()) {
        const auto key = FromString<typename T::key_type>(name);
        if (!key) Fail(name, "is not a member name", row);
        Read(name, element, value[*key], row);
      }
    } else {
      if (!node.is_object()) Fail(field, "is not a record", row);
      // A record in a list already has its index in `row`; one held directly in a field keeps its
      // parent's row.
      Reader nested(node, Place{place_.file, row});
      Fields(nested, value);
    }
  }

  // Borrowed: the parsed JSON must outlive the reader, as `root` does in FolderReader::File.
  const json& object_;
  Place place_;
};

// Writes a record's fields into a JSON object in their listed order.
class Writer {
 public:
  explicit Writer(nlohmann::ordered_json& object) : object_(object) {}

  template <class T>
  void operator()(const char* field, T& value) {
    object_[field] = Write(value);
  }

 private:
  template <class T>
  static nlohmann::ordered_json Write(T& value) {
    if constexpr (std::is_same_v<T, LargeNumber>) {
      return value.ToExactString();
    } else if constexpr (NamedEnum<T>) {
      return std::string(ToString(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (requires { value.push_back(std::declval<typename T::value_type>()); }) {
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (auto& element : value) list.push_back(Write(element));
      return list;
    } else if constexpr (requires { typename T::key_type; }) {
      nlohmann::ordered_json object = nlohmann::ordered_json::object();
      for (auto& [key, element] : value) object[std::string(ToString(key))] = Write(element);
      return object;
    } else {
      nlohmann::ordered_json object = nlohmann::ordered_json::object();
      Writer nested(object);
      Fields(nested, value);
      return object;
    }
  }

  nlohmann::ordered_json& object_;
};

class FolderReader {
 public:
  explicit FolderReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  template <class Body>
  void File(const char* name, Body&& body) {
    std::ifstream stream(folder_ / name);
    if (!stream) throw TableError(name, "", "", "cannot be opened");
    json root;
    try {
      root = json::parse(stream);
    } catch (const json::parse_error& e) {
      throw TableError(name, "", "", fmt::format("is not JSON: {}", e.what()));
    }
    // Without this check a list at the top would be reported as a missing field, because find on
    // anything but an object returns end().
    if (!root.is_object()) throw TableError(name, "", "", "is not a JSON object");
    Reader reader(root, Place{name, ""});
    body(reader);
  }

 private:
  std::filesystem::path folder_;
};

class FolderWriter {
 public:
  explicit FolderWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}

  template <class Body>
  void File(const char* name, Body&& body) {
    // The whole document is built before the file is opened, because opening empties it: an
    // exception from the body leaves the old file as it was.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    Writer writer(root);
    body(writer);
    std::ofstream stream(folder_ / name);
    stream << Compact(root) << '\n';
    // A failed open marks the stream and the output leaves that mark set, so one test covers both.
    if (!stream) throw std::runtime_error(fmt::format("cannot write {}", (folder_ / name).string()));
  }

 private:
  // One row a line: readable in a diff, and short enough to commit.
  static std::string Compact(const nlohmann::ordered_json& root) {
    std::ostringstream out;
    out << "{";
    bool first = true;
    for (const auto& [key, value] : root.items()) {
      out << (first ? "\n" : ",\n") << "  " << nlohmann::ordered_json(key).dump() << ": ";
      first = false;
      // The first element decides for the list: records or lists go one to a line, while plain
      // values such as [2,3,5] stay on the line of their key.
      if (value.is_array() && !value.empty() && value.front().is_structured()) {
        out << "[";
        for (size_t i = 0; i < value.size(); ++i) out << (i ? ",\n    " : "\n    ") << value[i].dump();
        out << "\n  ]";
      } else {
        out << value.dump();
      }
    }
    out << "\n}";
    return out.str();
  }

  std::filesystem::path folder_;
};

}  // namespace

// The base class is built first, so the message is put together from the strings before they are
// moved into the fields. Row "gears[3]" and field "uniqueSkills" give: row gears[3], field
// "uniqueSkills": is not a list, with the file name in front.
TableError::TableError(std::string file, std::string row, std::string field, const std::string& problem)
    : std::runtime_error(fmt::format("{}{}{}: {}", file, row.empty() ? "" : ", row " + row,
                                     field.empty() ? "" : ", field \"" + field + "\"", problem)),
      file_(std::move(file)),
      row_(std::move(row)),
      field_(std::move(field)) {}

GameTables ReadGameTables(const std::filesystem::path& folder) {
  GameTables tables;
  FolderReader reader(folder);
  Files(reader, tables);
  // Runs once every file has been read; an exception on the way skips it, and no half-read tables
  // are returned.
  PrepareGameTables(tables);
  return tables;
}

void WriteGameTables(const GameTables& tables, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  FolderWriter writer(folder);
  // The field lists take records by reference, as reading needs; writing works on a copy.
  GameTables copy = tables;
  Files(writer, copy);
}

std::filesystem::path DefaultTablesFolder() { return std::filesystem::path(LF_ASSET_DIR) / "tables"; }

}  // namespace lf
