#pragma once

#include "engine/ui/Text.h"
#include "framework/Framework.h"

namespace Vormex {

/// A number that counts its way to each new value.
class TextCounter : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCount(int count);

    TheSignal<> onChangeStarted;
    TheSignal<> onChangeCompleted;

protected:
    void OnCreate() override { ShowCount(_startAmount); }

private:
    void ShowCount(int count);

    Ref<Text> _targetText;
    int _startAmount = 0;
    float _animationDuration = 0;
    int _count = 0;
};

}  // namespace Vormex
