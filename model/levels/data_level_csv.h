// The level catalogue: the 28 chapter files and the 25 rotate files, read into memory during
// start-up (six slices, one per loading step) and handed out one level at a time as a grid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "model/levels/define.h"

namespace hexfit {

class DataLevelCsv : public Singleton<DataLevelCsv> {
  HEXFIT_COMPONENT(DataLevelCsv)
 public:
  // File names under "Level/": chapter ids 1..25, then the daily sets 26..28.
  std::string conf1 = "1_3_5", conf2 = "2_5_6", conf3 = "3_3_6", conf4 = "4_3_6", conf5 = "5_6_7",
              conf6 = "6_7_8", conf7 = "7_8_9", conf8 = "8_9_10", conf9 = "9_6_10",
              conf10 = "10_7_10", conf11 = "11_7_10", conf12 = "12_5", conf13 = "13_6",
              conf14 = "14_7", conf15 = "15_6_7", conf16 = "16_7_8", conf17 = "17_5_9",
              conf18 = "18_5_9", conf19 = "19_8_9", conf20 = "20_9_10", conf21 = "21_10_11",
              conf22 = "22_8_11", conf23 = "23_8_11", conf24 = "24_6_11", conf25 = "25_6_12",
              conf26 = "26_dailylv1", conf27 = "27_dailylv2", conf28 = "28_dailylv3";
  std::string rconf1 = "r_1_3_5", rconf2 = "r_2_5_6", rconf3 = "r_3_3_6", rconf4 = "r_4_3_6",
              rconf5 = "r_5_6_7", rconf6 = "r_6_7_8", rconf7 = "r_7_8_9", rconf8 = "r_8_9_10",
              rconf9 = "r_9_6_10", rconf10 = "r_10_7_10", rconf11 = "r_11_7_10", rconf12 = "r_12_5",
              rconf13 = "r_13_6", rconf14 = "r_14_7", rconf15 = "r_15_6_7", rconf16 = "r_16_7_8",
              rconf17 = "r_17_5_9", rconf18 = "r_18_5_9", rconf19 = "r_19_8_9",
              rconf20 = "r_20_9_10", rconf21 = "r_21_10_11", rconf22 = "r_22_8_11",
              rconf23 = "r_23_8_11", rconf24 = "r_24_6_11", rconf25 = "r_25_6_12";

  // Entry k holds the level lines of chapter k + 1, in load order. They only grow.
  std::vector<std::vector<std::string>> allLevelData;
  std::vector<std::vector<std::string>> allRotateLevelData;

  void InitPartOne();    // conf1 … conf10
  void InitPartTwo();    // conf11 … conf20
  void InitPartThree();  // conf21 … conf25, rconf1 … rconf5
  void InitPartFour();   // rconf6 … rconf15
  void InitPartFive();   // rconf16 … rconf25
  void InitPartSix();    // conf26 … conf28
  // All six parts at once, as the loading scene leaves them (tools and tests that skip it).
  void InitAll();
  void InitData(const std::string& dataName);
  void InitRotateData(const std::string& dataName);

  // The grid of level `level` of chapter `chapter` (both from 1); empty, with an error line,
  // when the chapter is not loaded, the level is not there or the line does not parse.
  // Chapter kEditorChapter answers the level editor's grid instead, in both variants.
  LevelGrid GetLevelData(int chapter, int level);
  LevelGrid GetRotateLevelData(int chapter, int level);

  // The level editor hands the play screen its grid through a chapter no file can have: the
  // play screen asks for its levels by chapter, and a test play is then asked for like any
  // other. Negative, so no mode record left at its defaults (id 0) is ever taken for one.
  static constexpr int kEditorChapter = -1;
  void SetEditorLevel(LevelGrid grid);

  // Reads one level line ("-1;3;3,2;2;0"); false for anything that is not integers in that form.
  static bool ParseLevelLine(std::string_view line, LevelGrid& out);

 private:
  // Loads one file as the next chapter of `target`; false (an empty chapter added) when the
  // file is missing.
  bool Load(const std::string& dataName, std::vector<std::vector<std::string>>& target);
  LevelGrid Get(const std::vector<std::vector<std::string>>& from, int chapter, int level);
  LevelGrid EditorLevel() const;
  LevelGrid editorLevel_;
};

}  // namespace hexfit
