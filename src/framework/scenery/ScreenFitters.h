#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Framework.h"

namespace Vormex {

/// Has the image on its object cover its parent, whatever the shape of the screen.
class EnvelopAspectRatioFitter : public Component {
public:
    void Check(const Checker& check) override;

protected:
    void OnFirstFrame() override;
};

/// Keeps a panel clear of the screen's notch and rounded corners.
class ScreenSafeAreaCanvasAdapter : public Component {
public:
    void Describe(Fields& fields) override;

    /// May be empty. It is stretched over what lies above the safe area.
    Ref<RectTransform> unsafeAreaFillingOutImage;
    Ref<RectTransform> safePanel;

protected:
    void OnFirstFrame() override;

private:
    bool _applyBottomY = true;
};

}  // namespace Vormex
