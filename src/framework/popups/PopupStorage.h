#pragma once

#include <string_view>
#include <vector>

#include "engine/inject/Installer.h"
#include "framework/popups/BasePopup.h"

namespace Vormex {

/// The popups of one scene, in the order they registered, to be found by id or by class.
class PopupStorage : public Service {
public:
    void Add(Ref<BasePopup> popup) { _popups.push_back(popup); }
    const std::vector<Ref<BasePopup>>& popups() const { return _popups; }

    /// The first popup with that id, or empty.
    Ref<BasePopup> Get(std::string_view id) const;
    bool TryGet(std::string_view id, Ref<BasePopup>& popup) const;

    /// The first popup that is a T, or empty.
    template <class T>
    Ref<T> Get() const {
        for (const Ref<BasePopup>& popup : _popups) {
            if (const Ref<T> match = popup.As<T>()) return match;
        }
        return {};
    }

    template <class T>
    bool TryGet(Ref<T>& popup) const {
        popup = Get<T>();
        return static_cast<bool>(popup);
    }

    TheSignal<Ref<BasePopup>> onShow;
    /// Only an instant hide raises this.
    TheSignal<Ref<BasePopup>> onHide;

private:
    std::vector<Ref<BasePopup>> _popups;
};

/// The scene's popup of class T, found in its registry on use: `PopupOf<SettingsPopUp> _settingsPopUp{this};`. The
/// check at start refuses a scene where this lookup would find none.
template <class T>
class PopupOf {
public:
    explicit PopupOf(InjectionTarget* owner) : _storage(owner), _sought(owner, &FoundIn) {}

    /// Empty when no such popup has registered.
    Ref<T> Get() const { return In(*_storage); }

private:
    static Ref<T> In(const PopupStorage& storage) { return storage.Get<T>(); }
    static bool FoundIn(const Container& context) {
        const Ref<PopupStorage> storage = context.Resolve<PopupStorage>();
        return storage && In(*storage);
    }

    Injected<PopupStorage> _storage;
    SoughtThrough<T> _sought;
};

/// Binds the scene's popup registry.
class PopupInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<PopupStorage>(); }
};

}  // namespace Vormex
