#pragma once

#include <functional>
#include <string>

namespace vantrell {

/// A source of rewarded videos. `HouseSpots` is the game's own; a network's library would stand
/// behind the same operations.
class Advertising {
 public:
  enum class Notice {
    kLoadSuccess,
    kLoadError,
    kPlayStart,
    kClicked,
    kClosed,
    kPlayEnd,
    kPlayError
  };

  struct Report {
    std::string placement;
    std::string text;        // an error, or the reward information
    bool completed = false;  // of a closed video: it was watched to its end
  };

  /// May be called on any thread.
  using Listener = std::function<void(const Report&)>;

  virtual ~Advertising() = default;

  virtual void Listen(Notice notice, Listener listener) = 0;
  virtual void Initialize(const std::string& appId, const std::string& appKey) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  /// The outcome arrives later, as a notice.
  virtual void Load(const std::string& placement) = 0;
  /// `kClosed` arrives when the player leaves the video.
  virtual void Play(const std::string& placement) = 0;
};

}  // namespace vantrell
