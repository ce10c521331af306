#pragma once

#include <string>
#include <string_view>

// What other players wrote, as rich text that cannot reach beyond itself.
namespace vantrell {

/// Drawn as it stands, and on one line: it cannot pose as the line of somebody else.
std::string OneLine(std::string_view text);

/// Keeps the colours, each closed again, and drops the sizes.
std::string OwnColours(std::string_view text);

/// The same on one line: it cannot push a dialog's buttons off the screen.
std::string Heading(std::string_view text);

}  // namespace vantrell
