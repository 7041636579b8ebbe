#include "model/promotion/promotion_pictures.h"

#include <map>
#include <memory>
#include <optional>

#include "foundation/utils.h"
#include "platform/engine/context.h"
#include "platform/engine/graphic.h"
#include "platform/engine/resources.h"
#include "platform/services/data_folder.h"
#include "platform/services/log.h"
#include "platform/services/picture_worker.h"

namespace hexfit {
namespace {

struct PromotionPictures {
  std::unique_ptr<PictureWorker> worker;
  // By file: images hold plain sprite pointers, so a sprite lives as long as the world.
  std::map<std::string, std::unique_ptr<Sprite>> sprites;
};

bool InCache(const Context& context, const std::filesystem::path& file) {
  if (context.dataFolder.empty()) return false;
  return file.parent_path() == CacheFolder(context.dataFolder);
}

}  // namespace

PictureWorker& PromotionPictureWorker(Context& context) {
  PromotionPictures& pictures = context.Global<PromotionPictures>();
  if (!pictures.worker) pictures.worker = std::make_unique<PictureWorker>();
  return *pictures.worker;
}

Routine LoadPromotionPicture(Image* image, std::string file, PictureLoad& result) {
  result = {};
  if (!image) co_return;
  Context& ctx = image->context();
  const Live<Image> shown(image);
  const std::string path = Utils::LocalPathOf(file);
  PromotionPictures& pictures = ctx.Global<PromotionPictures>();
  auto known = pictures.sprites.find(path);
  if (known == pictures.sprites.end()) {
    std::shared_ptr<PictureJob> job = PromotionPictureWorker(ctx).Decode(path);
    while (!job->IsDone()) co_await NextFrame();
    if (!job->picture) {
      result.error = job->error;
      LogWarning("Cross-promotion: the picture " + OneLine(path) + " is not shown: " + job->error);
      std::error_code ignored;
      if (InCache(ctx, path) && std::filesystem::remove(path, ignored)) {
        LogWarning("Cross-promotion: removed it from the cache; the next run fetches it again");
      }
      co_return;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = path.substr(path.rfind('/') + 1);
    sprite->width = job->picture->width;
    sprite->height = job->picture->height;
    sprite->texture =
        Texture::Make(job->picture->width, job->picture->height, std::move(job->picture->rgba));
    known = pictures.sprites.emplace(path, std::move(sprite)).first;
  }
  if (!shown) co_return;  // the image went while we waited
  image->sprite = known->second.get();
  // Shown as it is, whatever colour stood in for it before it came.
  image->color = Color::White();
  result.ok = true;
}

}  // namespace hexfit
