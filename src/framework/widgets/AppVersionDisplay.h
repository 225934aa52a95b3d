#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "framework/Framework.h"

namespace Vormex {

/// Writes the application's version into the label on its object.
class AppVersionDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnCreate() override;

private:
    std::string _prefix = "v";
    std::string _suffix;
    OnSelf<Text> _txt{this};
};

}  // namespace Vormex
