// Writes pictures of the game's look into a folder: the interface kit's sample page, and contact sheets.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <iostream>

#include "engine/anim/rig_library.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_runner.h"
#include "tools/gallery/icon_sheets.h"
#include "tools/gallery/kit_page.h"
#include "tools/gallery/rig_sheets.h"
#include "tools/gallery/sheet_writer.h"

// Draws every sheet with the game's own renderer, offscreen; 0 when all were written without an error.
// `zoom` is pixels per canvas unit.
int DrawSheets(const std::filesystem::path& out, const std::filesystem::path& data, int zoom) {
  lf::AppOptions options;
  options.dataDir = data;
  options.window = false;
  options.offscreen = true;
  options.size = glm::ivec2{1080, 1920} * zoom;
  lf::Application app(options);
  app.runtime().scenes().Register("KitPage", lf::gallery::BuildKitPage);
  app.runtime().scenes().Load("KitPage");
  app.frames().Frame(1.0f / 60.0f, false);
  lf::render::Graphics::Get().RequestScreenshot(out / "kit.png");
  app.frames().Frame(1.0f / 60.0f, true);
  std::cout << "wrote " << (out / "kit.png").string() << "\n";

  lf::gallery::SheetWriter writer(app, out);
  const std::filesystem::path assets = lf::RigLibrary::Shared().AssetFolder();
  try {
    lf::gallery::WriteIconSheets(writer, assets);
    lf::gallery::WriteRigSheets(writer, assets);
    lf::gallery::WriteClipStrips(writer, assets);
    const int loose = lf::gallery::WriteLooseBones(assets, out / "loose-bones.txt");
    std::cout << loose << " bones slide from their joints during clips: see "
              << (out / "loose-bones.txt").string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  std::cout << "wrote " << writer.pagesWritten() << " contact sheets into " << out.string() << "\n";
  return lf::log::ErrorCount() == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  CLI::App cli{"Writes the game's contact sheets"};
  std::filesystem::path out = "build/gallery";
  cli.add_option("--out", out, "folder for the pictures");
  int zoom = 1;
  cli.add_option("--zoom", zoom, "pixels per canvas unit, to look closer")->check(CLI::Range(1, 4));
  CLI11_PARSE(cli, argc, argv);
  std::filesystem::create_directories(out);
  // A save folder of this run's own: the sheets read no save, and another run may be drawing at once.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("lanternfall-gallery-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);

  const int code = DrawSheets(out, data, zoom);
  std::filesystem::remove_all(data);
  return code;
}
