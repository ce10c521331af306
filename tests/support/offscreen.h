#pragma once

namespace vantrell {

/// Has Qt draw in software without a display. Call it before making the application.
void UseOffscreenQt();

/// Makes the off-screen application if there is none yet. It lasts as long as the process.
void StartOffscreenQt();

}  // namespace vantrell
