/*
 * Forwards the game's requests to the page's JavaScript functions, declared with C linkage so they
 * link by their plain names. It keeps no state; integer answers become flags or counts.
 */
#include "platform/web/web_page.h"

extern "C" {
int hexfit_storage_ready();
void hexfit_request_sync();
int hexfit_open_address(const char* address);
void hexfit_leave_page();
int hexfit_take_back_presses();
void hexfit_stage_size(double* width, double* height, double* ratio);
void hexfit_page_started();
int hexfit_sound_allowed();
}

namespace hexfit::web {

bool StorageReady() {
  return hexfit_storage_ready() != 0;
}

void RequestStorageSync() {
  hexfit_request_sync();
}

bool OpenAddress(const std::string& url) {
  return hexfit_open_address(url.c_str()) != 0;
}

void LeavePage() {
  hexfit_leave_page();
}

int TakeBackPresses() {
  return hexfit_take_back_presses();
}

StageSize Stage() {
  StageSize size;
  // The page writes all three values through these pointers during the call, so the local struct
  // is complete on return.
  hexfit_stage_size(&size.width, &size.height, &size.pixelRatio);
  return size;
}

void PageStarted() {
  hexfit_page_started();
}

bool SoundAllowed() {
  return hexfit_sound_allowed() != 0;
}

}  // namespace hexfit::web
