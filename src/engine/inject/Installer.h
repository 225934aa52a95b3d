#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A component that binds services in the context it stands in: a scene, or the project's template.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// An installer that is a configuration asset; an AssetInstallers component brings it into a context.
class InstallerAsset : public Asset {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Runs a list of installer assets in its context.
class AssetInstallers : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    std::vector<Ref<InstallerAsset>> _installers;
};

}  // namespace Engine
