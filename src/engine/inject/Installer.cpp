/*
 * Reads a required list of installer assets from data and runs them on the given container in the
 * order they are listed.
 */
#include "engine/inject/Installer.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {

REGISTER_TYPE(AssetInstallers);

void AssetInstallers::Describe(Fields& fields) {
    fields.Required("installers", _installers);
}

void AssetInstallers::InstallBindings(Container& container) {
    for (const Ref<InstallerAsset>& installer : _installers) installer->InstallBindings(container);
}

}  // namespace Engine
