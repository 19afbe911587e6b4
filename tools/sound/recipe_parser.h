#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "recipe.h"

namespace lf::sound {

// A recipe that cannot be read. The message names the file, the line and the field at fault.
class RecipeError : public std::runtime_error {
 public:
  RecipeError(std::string file, int line, std::string field, const std::string& problem);

  [[nodiscard]] const std::string& File() const { return file_; }
  [[nodiscard]] int Line() const { return line_; }
  [[nodiscard]] const std::string& Field() const { return field_; }

 private:
  std::string file_;
  int line_;
  std::string field_;
};

// Reads a recipe from its text; `file` is the name that errors report. Throws RecipeError.
Recipe ParseRecipe(std::string_view text, const std::string& file);

// Reads the recipe stored at `path`. Throws RecipeError, also when the file cannot be opened.
Recipe LoadRecipe(const std::filesystem::path& path);

}  // namespace lf::sound
