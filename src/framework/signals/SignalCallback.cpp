/*
 * Releases and joins groups of subscription handles.
 */
#include "framework/signals/SignalCallback.h"

#include <utility>

namespace Vormex {

void Listeners::Off() {
    // The list is emptied before the first Off, so a repeated call finds nothing.
    for (const SignalHandle& handle : std::exchange(_handles, {})) {
        if (handle) handle->Off();
    }
}

Listeners operator+(Listeners first, const Listeners& second) {
    first._handles.insert(first._handles.end(), second._handles.begin(), second._handles.end());
    return first;
}

}  // namespace Vormex
