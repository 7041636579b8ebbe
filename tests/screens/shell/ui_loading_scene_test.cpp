/*
 * Runs the loading scene frame by frame, recording the percentage text next to the number of
 * chapters read so far, until the main scene becomes active. The two records are then checked for
 * the opening steps, the frame by which the catalogue is complete, the last value shown and what
 * remains after the switch.
 */
#include "screens/shell/ui_loading_scene.h"

#include <gtest/gtest.h>

#include "layout/image_set.h"
#include "layout/scenes.h"
#include "model/levels/data_level_csv.h"
#include "platform/engine/scene_manager.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using LoadingSceneTest = testing::World;

TEST_F(LoadingSceneTest, CountsUpOneStepAFrameThenHandsOverToTheMainScene) {
  LoadUiImageSet(ctx.resources());
  RegisterGameScenes(ctx);
  ctx.sceneManager().LoadScene(kLoadingScene);
  std::vector<std::string> shown;
  std::vector<size_t> chapters;
  // The limit of 30 frames ends the loop if the switch does not come, so the scene name check
  // below fails instead of the test hanging.
  for (int i = 0; i < 30 && ctx.sceneManager().activeSceneName() != kMainScene; ++i) {
    Frames(1);
    if (GameObject* t = ctx.FindPath("LoadingCanvas/uiLoading")) {
      shown.push_back(t->GetComponent<Text>()->text);
      DataLevelCsv* levels = DataLevelCsv::Instance();
      // Normal and rotate chapters are added up: 28 and 25 make the 53 expected at the seventh
      // sample.
      chapters.push_back(levels->allLevelData.size() + levels->allRotateLevelData.size());
    }
  }
  ASSERT_GE(shown.size(), 8u) << ::testing::PrintToString(shown);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 7),
            (std::vector<std::string>{"10%", "20%", "30%", "40%", "50%", "60%", "70%"}));
  // The six slices ran in six consecutive frames: every chapter is read before the switch.
  EXPECT_EQ(chapters[6], 53u);
  EXPECT_EQ(shown.back(), "100%");
  for (const std::string& s : shown) {
    int v = std::stoi(s);
    EXPECT_FALSE(v > 96 && v < 100) << s;
  }
  EXPECT_EQ(ctx.sceneManager().activeSceneName(), kMainScene);
  Frames(1);
  EXPECT_NE(ctx.FindPath("Canvas"), nullptr);
  EXPECT_EQ(ctx.FindPath("LoadingCanvas"), nullptr);
  // The catalogue is a manager: it lives on past the switch.
  EXPECT_EQ(DataLevelCsv::Instance()->allLevelData.size(), 28u);
}

}  // namespace
}  // namespace hexfit
