#pragma once

namespace vantrell {

/// The version that players see.
inline constexpr float gameversion = 0.392f;
/// The build number, which the backend may find too old.
inline constexpr int hahahaha = 101;

}  // namespace vantrell
