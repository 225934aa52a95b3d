#pragma once

#include <string_view>

#include "engine/assets/DataNode.h"

namespace Engine {

/// Given to Check: refuses the data, naming the file and line of the component or asset being checked.
class Checker {
public:
    explicit Checker(DataOrigin origin) : _origin(std::move(origin)) {}

    void That(bool holds, std::string_view otherwise) const {
        if (!holds) _origin.Fail(otherwise);
    }

private:
    DataOrigin _origin;
};

}  // namespace Engine
