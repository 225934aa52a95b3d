#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    /// The last part of its path: "hall" for "configs/levels/hall", "vigor" for "configs/talents/talents#vigor".
    std::string_view Name() const;
    /// Where the data gives the field, or one item of a list; where its data starts when it does not.
    const DataOrigin& OriginOf(std::string_view field, std::size_t item = NoItem) const;

    static constexpr auto NoItem = static_cast<std::size_t>(-1);

protected:
    /// Its own fields are set. Assets it refers to may still be loading when they refer back to it.
    virtual void OnLoaded() {}

private:
    friend class Assets;

    /// Where each entry of its data stands, and each item of an entry that is a list.
    struct EntryOrigin {
        std::string key;
        DataOrigin origin;
        std::vector<DataOrigin> items;
    };

    std::string _path;
    DataOrigin _origin;
    std::vector<EntryOrigin> _entryOrigins;
};

/// An asset that is a file of its own format, known by its ending.
class FileAsset : public Asset {
public:
    /// Throws a std::exception that says what is wrong with the bytes.
    virtual void Read(std::string bytes) = 0;
};

}  // namespace Engine
