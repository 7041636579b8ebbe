// Fetches cross-promotion's pictures (icons and promoted apps' pictures) over HTTP, one at a
// time in the order they were asked for, and keeps each as a file in <data dir>/cache named by
// the MD5 of its address. A picture on disk is never fetched again, in this run or a later one.
//
//   AssetDownloader* d = AssetDownloader::Instance();
//   std::string path = d->GetCachedAssetFilePath(url);      // empty: not cached
//   if (path.empty()) d->StartDownload(url, [](const std::string& local) { ... });
//
// A file is only ever there whole and as a picture: the answer's bytes are checked to decode
// (on the picture thread) and then written under a temporary name and renamed into place. A
// failed, cut-off, over-size or non-picture answer is logged, its callback never runs, nothing
// is kept, and the next run asks again. Callbacks run on the main thread, in request order.
// Without a cache folder to keep them in (none, or a plain file named "cache"), pictures are not
// asked for at all: one warning says so for the run.
//
// A file already cached is only handed out once it still decodes (UseCached): one that no
// longer does is removed and fetched again.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/services/picture.h"

namespace hexfit {

struct HttpResponse;
class PictureJob;

class AssetDownloader : public Singleton<AssetDownloader> {
  HEXFIT_COMPONENT(AssetDownloader)
 public:
  using Callback = std::function<void(const std::string& path)>;
  struct Task {
    std::string url;
    Callback callback;
    int mostSide = kMostPictureSide;  // a picture with a larger side is not kept
  };

  std::deque<Task> taskList;  // waiting, oldest first
  bool isRunning = false;     // a request is out
  Task currentTask;

  void StartDownload(const std::string& url, Callback callback, int mostSide = kMostPictureSide);
  // The cached file of `url`, handed to `callback` once it is found to decode (on the picture
  // thread); one that does not is removed, logged, and fetched again as StartDownload does.
  void UseCached(const std::string& url, Callback callback, int mostSide = kMostPictureSide);
  bool IsAssetCached(const std::string& url);
  // The cache file of `url` when it is there; empty otherwise.
  std::string GetCachedAssetFilePath(const std::string& url);
  // Sends the next request unless one is out.
  void DownloadAsset();
  void OnDownlaodCompleted(const std::string& url, const HttpResponse& resp);
  // Pictures asked for and not yet kept or refused: waiting, out, or being checked.
  size_t Pending() const { return taskList.size() + (isRunning ? 1 : 0) + storing_.size(); }

  // Where the file of `url` is (or would be) kept; empty without a data folder.
  std::string CachePathOf(const std::string& url);
  // Answers still being checked and written.
  size_t storing() const { return storing_.size(); }

  void Awake() override;
  void Update() override;

 private:
  struct Storing {
    Task task;
    std::string path;
    std::shared_ptr<PictureJob> job;
    bool cached = false;  // a file already there being checked, not an answer being stored
  };
  std::vector<Storing> storing_;
  bool toldCannotKeep_ = false;

  // Whether the cache folder is there (made when missing); said once a run when it cannot be.
  bool CanKeep();
};

}  // namespace hexfit
