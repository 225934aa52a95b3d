#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// What all settings share: each class has one config, at Settings/<class name>.
class SettingsBase : public Asset {
protected:
    /// Empty when there is no such file.
    static Ref<SettingsBase> Load(std::string_view className);
};

/// A config of which there is one: `class RankSettings : public Settings<RankSettings>`.
template <class T>
class Settings : public SettingsBase {
public:
    /// Loaded on first use and kept for the run; empty while its file is missing.
    static Ref<T> data() {
        Ref<T>& cached = Run::Get<Cache>().settings;
        if (!cached) cached = Load(TypeName<T>).template As<T>();
        return cached;
    }

    /// For the Check of whatever reads these settings: their absence is then a data error at start.
    static Ref<T> Require(const Checker& check) {
        check.That(bool(data()), "this needs Settings/" + std::string(TypeName<T>) + ".yaml, of that type");
        return data();
    }

private:
    struct Cache {
        Ref<T> settings;
    };
};

}  // namespace Vormex
