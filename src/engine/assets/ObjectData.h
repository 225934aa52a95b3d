#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/DataFiles.h"

namespace Engine {

/// A scene object as the data describes it, with the templates it uses laid underneath.
struct ObjectData {
    std::string name;
    DataOrigin origin;
    /// `position`, `rotation`, `scale` and `active`, as far as they are given.
    std::map<std::string, DataNode> properties;
    /// Each a map of fields whose key is the component's class.
    std::vector<DataNode> components;
    std::vector<DataNode> binds;
    std::vector<ObjectData> children;
};

/// Works out what `template`, `remove` and overriding children and components come to.
class TemplateExpander {
public:
    explicit TemplateExpander(DataFiles& files) : _files(files) {}

    ObjectData ExpandFile(const std::string& path, const DataOrigin& from);
    ObjectData Expand(const DataNode& node);

private:
    void Apply(const DataNode& node, ObjectData& object);
    void ApplyChildren(const DataNode& list, ObjectData& object);

    DataFiles& _files;
    std::vector<std::string> _filesBeingExpanded;
    /// Where the object being expanded starts, which is blamed when it and the templates it holds grow too large.
    DataOrigin _outermost;
};

}  // namespace Engine
