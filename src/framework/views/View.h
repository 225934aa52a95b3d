#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// One part of a view, which knows how it comes and goes.
class ViewFragment : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Shows and hides every fragment on and below its object, inactive ones too.
class View : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();

    bool isShowed = false;
};

/// A fragment that switches its object, or its whole tree, on and off.
class ChangeActiveViewFragment : public ViewFragment {
public:
    void Describe(Fields& fields) override;

    void Show() override { Switch(true); }
    void Hide() override { Switch(false); }

private:
    void Switch(bool active);

    bool _self = true;
    bool _child = false;
};

}  // namespace Vormex
