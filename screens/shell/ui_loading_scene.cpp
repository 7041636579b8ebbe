/*
 * Runs start-up as one routine that Start launches: six catalogue steps, then the record managers,
 * then the main scene. The routine yields between the steps and while the scene loads, so the
 * percentage set by Show can be drawn in between.
 */
#include "screens/shell/ui_loading_scene.h"

#include "model/levels/data_level_csv.h"
#include "model/progression/record_managers.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/services/log.h"

namespace hexfit {

void UILoadingScene::Start() {
  StartRoutine(Loading());
}

void UILoadingScene::Show(int percent) {
  if (uiLoading) uiLoading->text = std::to_string(percent) + "%";
  if (uiProgressFill) uiProgressFill->fillAmount = percent / 100.0f;
}

Routine UILoadingScene::Loading() {
  Show(10);
  void (DataLevelCsv::*steps[])() = {&DataLevelCsv::InitPartOne,   &DataLevelCsv::InitPartTwo,
                                     &DataLevelCsv::InitPartThree, &DataLevelCsv::InitPartFour,
                                     &DataLevelCsv::InitPartFive,  &DataLevelCsv::InitPartSix};
  // Each step's figure is shown after it has run, 20 for the first up to 70 for the sixth, where
  // the scene load takes over.
  int percent = 20;
  for (auto step : steps) {
    co_await NextFrame();
    if (DataLevelCsv* levels = DataLevelCsv::Instance()) (levels->*step)();
    Show(percent);
    percent += 10;
  }
  co_await NextFrame();
  StartRecordManagers();
  auto op = context().sceneManager().LoadSceneAsync(kMainScene);
  // Holds the loaded scene back until the loop below has set the display to 100.
  op->allowSceneActivation = false;
  while (true) {
    float p = op->progress;
    LogInfo("result.progress: " + LogNumber(p) + ", progress: " + LogNumber(p * 100 * 0.3));
    if (p < 0.9f) {
      // A progress of 0.5 gives 70 + 15 = 85; from 0.9 on the display goes straight to 100.
      Show(70 + static_cast<int>(p * 100 * 0.3f));
      co_await EndOfFrame();
      continue;
    }
    Show(100);
    op->allowSceneActivation = true;
    LogInfo("Load MainScene Complete!");
    co_return;
  }
}

void UILoadingScene::RemapReferences(const ReferenceMap& map) {
  map.Fix(uiLoading);
  map.Fix(uiProgressFill);
}

}  // namespace hexfit
