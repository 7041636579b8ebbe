// The managers that keep the player's records and that a start touches before the home shows,
// made together in the order the start first touches them (DataGameAchievement,
// DataGameProgress, DataSetting, DataGameUser, DataGameGifts), inside one transaction: a first
// start's default records then reach the disk in one commit instead of one commit each, and a
// later start, which only reads them, writes nothing. Those already made are left as they are.
#pragma once

namespace hexfit {

void StartRecordManagers();

}  // namespace hexfit
