#pragma once

#include "Options.h"

namespace Preview {

/// Loads the subject as the run's first scene. What is not a scene is stood on a floor in front of a camera.
void LoadSubject(const Options& options);

}  // namespace Preview
