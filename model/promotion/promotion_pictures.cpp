#include "model/promotion/promotion_pictures.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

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
  // Decodes under way, by file: whoever asks meanwhile waits for the same one.
  std::map<std::string, std::shared_ptr<PictureJob>> pending;
  // Sprites of files that changed since; images may still show them.
  std::vector<std::unique_ptr<Sprite>> retired;
};

bool InCache(const Context& context, const std::filesystem::path& file) {
  if (context.dataFolder.empty()) return false;
  return file.parent_path() == CacheFolder(context.dataFolder);
}

std::unique_ptr<Sprite> SpriteOf(const std::string& path, Picture& picture) {
  auto sprite = std::make_unique<Sprite>();
  sprite->name = path.substr(path.rfind('/') + 1);
  sprite->width = picture.width;
  sprite->height = picture.height;
  sprite->texture = Texture::Make(picture.width, picture.height, std::move(picture.rgba));
  return sprite;
}

// The decode of `path` is done: its sprite is made, or the failure said (and a broken cached
// file removed), by the first of its waiters to see it.
void Finish(Context& ctx, PromotionPictures& pictures, const std::string& path,
            const std::shared_ptr<PictureJob>& job) {
  auto pending = pictures.pending.find(path);
  if (pending == pictures.pending.end() || pending->second != job) return;
  pictures.pending.erase(pending);
  if (job->picture) {
    LogInfo("Cross-promotion: decoded " + OneLine(path) + " (" +
            std::to_string(job->picture->width) + " x " + std::to_string(job->picture->height) +
            ")");
    pictures.sprites[path] = SpriteOf(path, *job->picture);
    job->picture.reset();
    return;
  }
  LogWarning("Cross-promotion: the picture " + OneLine(path) + " is not shown: " + job->error);
  std::error_code ignored;
  if (InCache(ctx, path) && std::filesystem::remove(path, ignored)) {
    LogWarning("Cross-promotion: removed it from the cache, so that it is fetched again");
  }
}

}  // namespace

PictureWorker& PromotionPictureWorker(Context& context) {
  PromotionPictures& pictures = context.Global<PromotionPictures>();
  if (!pictures.worker) pictures.worker = std::make_unique<PictureWorker>();
  return *pictures.worker;
}

Routine LoadPromotionPicture(Image* image, std::string file, PictureLoad& result, int mostSide) {
  result = {};
  if (!image) co_return;
  Context& ctx = image->context();
  const Live<Image> shown(image);
  const std::string path = Utils::LocalPathOf(file);
  PromotionPictures& pictures = ctx.Global<PromotionPictures>();
  if (!pictures.sprites.contains(path)) {
    std::shared_ptr<PictureJob>& pending = pictures.pending[path];
    if (!pending) pending = PromotionPictureWorker(ctx).Decode(path, mostSide);
    const std::shared_ptr<PictureJob> job = pending;
    while (!job->IsDone()) co_await NextFrame();
    Finish(ctx, pictures, path, job);
    if (!pictures.sprites.contains(path)) {
      result.error = job->error.empty() ? "the picture changed while it was read" : job->error;
      co_return;
    }
  }
  const Sprite* sprite = pictures.sprites[path].get();
  if (sprite->width > mostSide || sprite->height > mostSide) {
    result.error = "a picture of " + std::to_string(sprite->width) + " x " +
                   std::to_string(sprite->height) + " pixels is larger than the game takes";
    LogWarning("Cross-promotion: the picture " + OneLine(path) + " is not shown: " + result.error);
    co_return;
  }
  if (!shown) co_return;  // the image went while we waited
  image->sprite = sprite;
  // Shown as it is, whatever colour stood in for it before it came.
  image->color = Color::White();
  result.ok = true;
}

void ForgetPromotionPicture(Context& context, const std::string& file) {
  PromotionPictures& pictures = context.Global<PromotionPictures>();
  const std::string path = Utils::LocalPathOf(file);
  pictures.pending.erase(path);
  auto known = pictures.sprites.find(path);
  if (known == pictures.sprites.end()) return;
  pictures.retired.push_back(std::move(known->second));
  pictures.sprites.erase(known);
}

PromotionPicturesKept KeptPromotionPictures(Context& context) {
  PromotionPictures& pictures = context.Global<PromotionPictures>();
  PromotionPicturesKept kept;
  auto count = [&kept](const Sprite& sprite) {
    ++kept.pictures;
    if (sprite.texture) kept.bytes += sprite.texture->rgba.size();
  };
  for (const auto& sprite : pictures.retired) count(*sprite);
  for (const auto& [path, sprite] : pictures.sprites) count(*sprite);
  return kept;
}

}  // namespace hexfit
