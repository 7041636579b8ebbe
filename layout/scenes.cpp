/*
 * Registers a builder function for each of the two scenes, which fills the root object it is
 * handed. The loading builder lays out a canvas with a progress bar and a text, then hands the
 * bar's fill and the text to the UILoadingScene on that canvas; the other passes its root on to
 * BuildMainScene.
 */
#include "layout/scenes.h"

#include "layout/main_scene.h"
#include "layout/widgets.h"
#include "layout/wordmark.h"
#include "platform/engine/context.h"
#include "platform/engine/scene_manager.h"
#include "screens/shell/ui_loading_scene.h"

namespace hexfit {
namespace {

void BuildLoadingScene(GameObject& root) {
  GameObject& canvas = ui::MakeCanvas(root, "LoadingCanvas");
  ui::AddImage(canvas, "Background", "background", {0, 0}, {720, 1280});
  // The bar sits right under the name, with the percentage under it: one group in the middle.
  ui::AddWordmark(canvas, "Title", {0, 170});
  ui::AddImage(canvas, "ProgressBg", "progress_bar_bg", {0, -90}, {420, 34});
  // Eight units smaller than the track both ways, which leaves a rim of 4 all round.
  Image& fill = ui::AddImage(canvas, "ProgressFill", "progress_bar_fill", {0, -90}, {412, 26});
  fill.type = Image::Type::FilledHorizontal;
  // Starts empty, so no full bar shows before any progress is set.
  fill.fillAmount = 0;
  auto& loading = canvas.AddComponent<UILoadingScene>();
  loading.uiLoading = &ui::AddText(canvas, "uiLoading", "", {0, -144}, {300, 44}, ui::kTypeBody,
                                   ui::kLine, TextAlign::MiddleCenter, true);
  loading.uiProgressFill = &fill;
}

void BuildGameMainScene(GameObject& root) {
  BuildMainScene(root);
}

}  // namespace

void RegisterGameScenes(Context& context) {
  context.sceneManager().RegisterScene(kLoadingScene, {BuildLoadingScene});
  context.sceneManager().RegisterScene(kMainScene, {BuildGameMainScene});
}

}  // namespace hexfit
