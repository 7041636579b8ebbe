// One hexagonal cell. The same behaviour serves the board (a place of the level's shape) and
// the pieces (a cell of a piece), told apart by mType. A cell knows its piece number and place,
// how it is drawn (outline, lock, colour, a hovering piece's shadow, the pulsing hint), its
// circular hit area, which free board cell it lies over while its piece is dragged, and the
// fall-away of the win.
#pragma once

#include <string>

#include "model/levels/define.h"
#include "platform/engine/component.h"
#include "platform/engine/resources.h"

namespace hexfit {

class CircleHitArea;
class HitArea;
class Image;
class TweenPath;
class TweenRotation;
class UIBlockContainer;

class UIBlock : public Behaviour {
  HEXFIT_COMPONENT(UIBlock)
 public:
  static constexpr const char* kTemplate = "Prefabs/UIBlock";
  // Hit radii in the cell's own units.
  static constexpr float kCreatedRadius = 41;
  static constexpr float kBoardRestRadius = 2;
  static constexpr float kPieceRestRadius = 0;
  static constexpr float kEnlargedRadius = 45;
  // The white outline copy is a little larger than the cell, so it shows as a rim.
  static constexpr float kCloneWidth = 106;
  static constexpr float kCloneHeight = 96;

  Define::BlockType mType = Define::BlockType::board;
  TweenPath* mAniFall = nullptr;
  TweenRotation* mAniRotate = nullptr;
  int id = 0;
  int columnIndex = 0;
  int rowIndex = 0;
  Define::BlockState mState = Define::BlockState::unFilled;
  const Sprite* mSprit = nullptr;
  GameObject* uiBlockBgBelow = nullptr;
  GameObject* uiBlockBgCenter = nullptr;
  UIBlock* matchBlock = nullptr;
  UIBlockContainer* uiBlockContainer = nullptr;
  GameObject* mCloneBg = nullptr;
  bool mTip = false;
  bool canRotate = false;
  int leftOrRight = 0;
  float horizontalPresent = 0;
  float verticalPresent = 0;
  // The drawing and the hit area of the template; bound by the layout.
  Image* mImage = nullptr;
  CircleHitArea* mCollider = nullptr;

  // A new cell from the template under `parent`, at local position zero.
  static UIBlock* Create(GameObject& parent, const std::string& name, float localscale);
  // The colour image of a piece number (the lock for 0); nullptr above 12 and below 0.
  static const char* ColorImageName(int id);

  void SetBlockState(Define::BlockType type, int id, int columnindex, int rowindex);
  void ShowColorImg(bool isfilled, float alpha);
  void ShowBlackImg();
  void ShowWinBlackImg();
  void ShowMatchShadowImg(const Sprite* sprit);
  void ShowMatchImg(const Sprite* sprit);
  void CloneBorderBg();
  void EnlargeCollider();
  void ShrinkCollider();
  void SetColliderRadius(float radius);
  void RotateAndFall();
  void RotateBack(float rotation);

  void Awake() override;
  void LateUpdate() override;
  void OnOverlapStay(HitArea& other) override;
  void OnOverlapExit(HitArea& other) override;
  void OnPress() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Show(const Sprite* sprite, float r, float g, float b, float a);
};

// Whether the player's finger (or, on a slate, the primary mouse button) is down this frame.
bool PlayInputDown(Context& context);

}  // namespace hexfit
