/*
 * Keeps the promotion server's base address in the context and builds the folder addresses from
 * it. SetServer passes a non-empty address through NormalizeServer before storing it, so the
 * stored base is either empty or ends with "/". Server reads it back from the current context, and
 * the folder methods append to it through Under.
 */
#include "model/promotion/self_ad_define.h"

#include "platform/engine/context.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

struct PromotionServer {
  std::string base;
};

std::string Under(const char* folder) {
  const std::string base = SelfAdDefine::Server();
  // Without a base the answer is empty, not a bare relative folder such as "remote_config/conf/".
  return base.empty() ? std::string() : base + folder;
}

}  // namespace

std::optional<std::string> SelfAdDefine::NormalizeServer(std::string_view url, std::string& error) {
  std::string base(url);
  const size_t scheme = base.find("://");
  const std::string name = scheme == std::string::npos ? std::string() : base.substr(0, scheme);
  if (name != "http" && name != "https") {
    error = "the promotion server must be an http:// or https:// address";
    return std::nullopt;
  }
  const size_t hostStart = scheme + 3;
  const size_t hostEnd = base.find('/', hostStart);
  if (hostEnd == hostStart || hostStart >= base.size()) {
    error = "the promotion server's address has no host";
    return std::nullopt;
  }
  for (char c : base) {
    // The cast keeps bytes from 0x80 up from comparing as negative and being refused as control
    // characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
      error = "the promotion server's address has a space or a control character";
      return std::nullopt;
    }
  }
  // The folders are put after it as they are, so a query or a fragment would swallow them.
  if (base.find_first_of("?#") != std::string::npos) {
    error = "the promotion server's address must not have a query or a fragment";
    return std::nullopt;
  }
  if (base.back() != '/') base.push_back('/');
  return base;
}

bool SelfAdDefine::SetServer(Context& context, std::string_view url) {
  PromotionServer& server = context.Global<PromotionServer>();
  if (url.empty()) {
    server.base.clear();
    return true;
  }
  std::string error;
  std::optional<std::string> base = NormalizeServer(url, error);
  // A refused address leaves the earlier base in force.
  if (!base) {
    LogError("Cross-promotion: \"" + OneLine(url) + "\" is not used: " + error);
    return false;
  }
  server.base = *base;
  LogInfo("Cross-promotion: configuration server " + server.base);
  return true;
}

std::string SelfAdDefine::Server() {
  if (!Context::HasCurrent()) return "";
  return Context::Current().Global<PromotionServer>().base;
}

std::string SelfAdDefine::conf_url() {
  return Under("remote_config/conf/");
}

std::string SelfAdDefine::icon_url() {
  return Under("remote_config/icon/");
}

std::string SelfAdDefine::pic_url() {
  return Under("remote_config/pic/");
}

}  // namespace hexfit
