#include "framework/loading/LoadingSettings.h"

namespace Vormex {
namespace {

constexpr double FullBar = 100;

}  // namespace

REGISTER_TYPE(LoadingSettings);

void LoadingSettings::Describe(Fields& fields) {
    fields.Required("postLoadingScreen", postLoadingScreen);
    fields.Required("postLoadingDuration", postLoadingDuration).AtLeast(0);
    fields.Required("postLoadingAmount", postLoadingAmount).Within(0, FullBar);
    fields.Required("preLoadingScreen", preLoadingScreen);
    fields.Required("preLoadingDuration", preLoadingDuration).AtLeast(0);
    fields.Required("preLoadingAmount", preLoadingAmount).Within(0, FullBar);
}

}  // namespace Vormex
