/*
 * Declares the fields of the loading bars' settings and limits what their data may hold.
 */
#include "framework/loading/LoadingSettings.h"

#include "framework/configs/Tuning.h"

namespace Vormex {
namespace {

// Amounts are percentages because the bar's value is printed with a percent sign: half a bar is
// 50, not 0.5.
constexpr double FullBar = 100;

}  // namespace

REGISTER_TYPE(LoadingSettings);

void LoadingSettings::Describe(Fields& fields) {
    fields.Required("postLoadingScreen", postLoadingScreen);
    fields.Required("postLoadingDuration", postLoadingDuration).Within(0, Tuning::LongestWait);
    fields.Required("postLoadingAmount", postLoadingAmount).Within(0, FullBar);
    fields.Required("preLoadingScreen", preLoadingScreen);
    fields.Required("preLoadingDuration", preLoadingDuration).Within(0, Tuning::LongestWait);
    fields.Required("preLoadingAmount", preLoadingAmount).Within(0, FullBar);
}

}  // namespace Vormex
