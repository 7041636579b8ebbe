#include "model/promotion/asset_downloader.h"

#include <filesystem>
#include <system_error>

#include "foundation/utils.h"
#include "model/promotion/promotion_pictures.h"
#include "platform/engine/context.h"
#include "platform/services/data_folder.h"
#include "platform/services/files.h"
#include "platform/services/http_client.h"
#include "platform/services/log.h"
#include "platform/services/picture_worker.h"

namespace hexfit {
namespace {

// What a log line may quote of a server's answer.
constexpr size_t kQuotedBody = 200;

bool IsCacheName(const std::string& name) {
  return name.size() == 32 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

void AssetDownloader::Awake() {
  // Temporary files of writes a closed or killed game never finished: never taken for a
  // picture (their names are not a digest), but not worth keeping either.
  const std::string folder = context().dataFolder.empty()
                                 ? std::string()
                                 : CacheFolder(context().dataFolder).string();
  if (folder.empty()) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 32 && IsCacheName(name.substr(0, 32)) &&
        name.compare(32, 5, ".tmp-") == 0) {
      std::error_code ignored;
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

std::string AssetDownloader::CachePathOf(const std::string& url) {
  if (context().dataFolder.empty()) return "";
  return (CacheFolder(context().dataFolder) / Utils::Md5Sum(url)).string();
}

bool AssetDownloader::IsAssetCached(const std::string& url) {
  const std::string path = CachePathOf(url);
  return !path.empty() && Utils::isFileExists(path);
}

std::string AssetDownloader::GetCachedAssetFilePath(const std::string& url) {
  return IsAssetCached(url) ? CachePathOf(url) : std::string();
}

bool AssetDownloader::CanKeep() {
  const std::filesystem::path& data = context().dataFolder;
  std::string why = "there is no data folder to keep them in";
  if (!data.empty()) {
    const std::string made = MakeFolder(CacheFolder(data));
    if (made.empty()) return true;
    why = "the cache folder " + CacheFolder(data).string() + " is not usable (" + made + ")";
  }
  // Once a run: a plain file named "cache" would otherwise cost a line for every picture.
  if (!toldCannotKeep_) {
    toldCannotKeep_ = true;
    LogWarning("AssetDownloader: promotion pictures are not downloaded in this run: " + why);
  }
  return false;
}

void AssetDownloader::StartDownload(const std::string& url, Callback callback, int mostSide) {
  // A picture that cannot be kept is never shown: fetching it would only spend the network.
  if (!CanKeep()) return;
  taskList.push_back({url, std::move(callback), mostSide});
  DownloadAsset();
}

void AssetDownloader::UseCached(const std::string& url, Callback callback, int mostSide) {
  const std::string path = CachePathOf(url);
  storing_.push_back({{url, std::move(callback), mostSide},
                      path,
                      PromotionPictureWorker(context()).Decode(path, mostSide),
                      true});
}

void AssetDownloader::DownloadAsset() {
  if (isRunning || taskList.empty()) return;
  isRunning = true;
  currentTask = std::move(taskList.front());
  taskList.pop_front();
  const std::string url = currentTask.url;
  LogInfo("AssetDownloader start download: " + OneLine(url));
  context().http().Get(url, [self = Live<AssetDownloader>(this), url](const HttpResponse& resp) {
    // The manager may be gone by the time the answer is handed over (the world closing).
    if (self) self->OnDownlaodCompleted(url, resp);
  });
}

void AssetDownloader::OnDownlaodCompleted(const std::string& url, const HttpResponse& resp) {
  // A transfer cut off after its headers has a status, but is no answer.
  const bool answered = resp.completed;
  LogInfo(std::string("AssetDownloader state: ") + (answered ? "Finished" : "Error") +
          (answered ? "" : " (" + OneLine(resp.error) + ")"));
  Task task = std::move(currentTask);
  currentTask = {};
  if (answered) {
    if ((resp.status >= 200 && resp.status <= 299) || resp.status == 304) {
      const std::string path = CachePathOf(url);
      std::string why;
      if (path.empty()) {
        why = "there is no data folder to keep it in";
      } else if (std::string made = MakeFolder(std::filesystem::path(path).parent_path());
                 !made.empty()) {
        why = "the cache folder cannot be made: " + made;
      }
      if (why.empty()) {
        const int mostSide = task.mostSide;
        storing_.push_back({std::move(task), path,
                            PromotionPictureWorker(context()).Store(resp.body, path, mostSide)});
      } else {
        LogWarning("AssetDownloader: " + OneLine(url) + " is not kept: " + why);
      }
    } else {
      std::string body = resp.Text().substr(0, kQuotedBody);
      LogWarning("Request finished Successfully, but the server sent an error. Status Code: " +
                 std::to_string(resp.status) + "-" + OneLine(resp.error) +
                 " Message: " + OneLine(body));
    }
  }
  isRunning = false;
  DownloadAsset();
}

void AssetDownloader::Update() {
  // The checks finish in the order they were given, so callbacks keep the order of requests.
  while (!storing_.empty() && storing_.front().job->IsDone()) {
    Storing done = std::move(storing_.front());
    storing_.erase(storing_.begin());
    if (!done.job->picture && done.cached) {
      LogWarning("AssetDownloader: the cached " + OneLine(done.task.url) + " no longer decodes (" +
                 done.job->error + "); it is fetched again");
      std::error_code ignored;
      std::filesystem::remove(done.path, ignored);
      ForgetPromotionPicture(context(), done.path);
      taskList.push_back(std::move(done.task));
      DownloadAsset();
      continue;
    }
    if (!done.job->picture) {
      LogWarning("AssetDownloader: " + OneLine(done.task.url) + " is not kept: " +
                 done.job->error);
      continue;
    }
    // Only the check's answer was wanted; the pixels are decoded again when shown.
    done.job->picture.reset();
    if (done.task.callback) done.task.callback(done.path);
  }
}

}  // namespace hexfit
