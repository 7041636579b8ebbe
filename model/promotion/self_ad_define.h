// Where cross-promotion finds its content: the configuration server's base address (a setting:
// --promo-server URL on the command line, "promo_server" in a device profile) and the three
// folders under it.
//
//   B + "remote_config/conf/" + package name + ".conf"   the configuration
//   B + "remote_config/icon/" + icon name                an icon
//   B + "remote_config/pic/"  + picture name             a promoted app's picture
//
// B includes its scheme and ends with "/". The setting belongs to the run (the context), so a
// fresh world starts without one: nothing is then fetched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hexfit {

class Context;

class SelfAdDefine {
 public:
  // An address fit to be the base: http:// or https:// with a host, no spaces or control
  // characters, given a final "/" when it lacks one. Nothing, with the reason in `error`,
  // otherwise.
  static std::optional<std::string> NormalizeServer(std::string_view url, std::string& error);

  // Sets the base for this run (empty: none); false, logged, for an address that is not one.
  static bool SetServer(Context& context, std::string_view url);
  // The base of the current run; empty when none was set.
  static std::string Server();

  // The three folders of the current base (each empty when there is none).
  static std::string conf_url();
  static std::string icon_url();
  static std::string pic_url();
};

}  // namespace hexfit
