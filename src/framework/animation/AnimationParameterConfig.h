#pragma once

#include <string>

#include "framework/Framework.h"

namespace Vormex {

/// The name of an animator parameter, for data to share.
class AnimationParameterConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string parameter;
};

}  // namespace Vormex
