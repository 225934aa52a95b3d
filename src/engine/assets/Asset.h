#pragma once

#include <string>

#include "engine/assets/DataNode.h"
#include "engine/assets/Described.h"
#include "engine/core/Object.h"

namespace Engine {

/// Shared data that is loaded once and kept for the run: a config, a material, a sprite.
class Asset : public Object, public Described {
public:
    /// As data files refer to it; empty for an asset written in place.
    const std::string& Path() const { return _path; }
    /// Where its data starts, so that a check of another asset can blame this one.
    const DataOrigin& Origin() const { return _origin; }

protected:
    /// Its own fields are set. Assets it refers to may still be loading when they refer back to it.
    virtual void OnLoaded() {}

private:
    friend class Assets;

    std::string _path;
    DataOrigin _origin;
};

/// An asset that is a file of its own format, known by its ending.
class FileAsset : public Asset {
public:
    /// Throws a std::exception that says what is wrong with the bytes.
    virtual void Read(std::string bytes) = 0;
};

}  // namespace Engine
