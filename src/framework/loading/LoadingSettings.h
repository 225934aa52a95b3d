#pragma once

#include "framework/configs/Settings.h"
#include "framework/loading/LoadingScreen.h"

namespace Vormex {

/// The two loading screens, how many seconds each bar fills, and at what percentage it ends.
class LoadingSettings : public Settings<LoadingSettings> {
public:
    void Describe(Fields& fields) override;

    Ref<PostLoadingScreen> postLoadingScreen;
    float postLoadingDuration = 0;
    float postLoadingAmount = 0;
    Ref<PreLoadingScreen> preLoadingScreen;
    float preLoadingDuration = 0;
    float preLoadingAmount = 0;
};

}  // namespace Vormex
