#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "core/button_base.h"
#include "core/numbers/named_enum.h"
#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The items a tooltip can describe.
LF_NAMED_ENUM(PreviewItemType, int32_t, (Gem, 0), (Coin, 1), (ExpShard, 2), (Emerald, 3), (SunStone, 4),
              (EvilHuntKey, 5), (GoldRushKey, 6), (EvilLairKey, 7), (GiantDemonKey, 8), (VantrethCorp, 9),
              (TraitStone, 10), (CommonMasteryPoint, 11), (PromotionMasteryPoint, 12), (MineCube, 13),
              (RelicStone, 14), (MasterDungeonKey, 15), (ElementalEnergy, 16), (Amethyst, 17), (Bomb, 18),
              (Drill, 19), (Pickaxe, 20), (Skipinterstitialads, 21), (Autoblessing, 22), (WoodenChest, 23),
              (GreenChest, 24), (KingsChest, 25), (HeroPiece, 26), (Skiprewardedads, 27), (PiecesVashrel, 28),
              (PiecesTorvik, 29), (PiecesPellune, 30), (PiecesBrakka, 31), (PiecesMoskarn, 32),
              (PieceHeroRandom, 33))

// Where a tooltip board of `board` size stands beside an icon at `icon` on a screen of `screen` size, all
// in canvas units: its centre 60 above the icon (below when it would leave the top), kept 40 from the sides.
glm::vec2 PreviewBoardCentre(glm::vec2 icon, glm::vec2 board, glm::vec2 screen);

// The tooltip of an item: its icon, name and description beside the tapped icon. The next press anywhere,
// on the board too, closes it at once.
class PopupPreviewItem : public Popup {
 public:
  static constexpr std::string_view nameForm = "textName_";
  static constexpr std::string_view desForm = "textDes_";

  Ref<ui::Label> txtName;
  Ref<ui::Label> txtDes;
  Ref<ui::Image> iconItem;
  Ref<ui::RectTransform> rectBoard;
  // The tapped icon's place, in canvas units.
  glm::vec3 iconPos{0};

  void SetUp(PreviewItemType type, glm::vec3 position);
  // Own texts; no picture hides the icon.
  void SetUp(std::string_view name, std::string_view description, glm::vec3 position,
             std::string_view sprite = {});

  void OnInit() override {}
  void OnEnable() override;
  Task Show() override;
  void OnShowDone() override;
  void OnClosePopup() override;
  void Build(Node& root);

 private:
  Routine CloseOnPress();
};

// An item icon that opens its tooltip on a completed tap.
class TriggerPreviewItem : public ButtonBase {
 public:
  PreviewItemType type{};
  void SetType(PreviewItemType kind) { type = kind; }
  void OpenPopupPreview();
  void OnCreate() override;
  void OnEnable() override;
};

// A bubble that pops in over a calendar reward and goes at the next touch. Game time; main thread.
class PreviewGift : public Behaviour {
 public:
  static constexpr float kPopSeconds = 0.5f;
  void SetActive(bool on);
  bool shown() const { return shown_; }
  void OnDisable() override;

 private:
  Routine HideOnTouch();
  bool shown_ = false;
};

}  // namespace lf
